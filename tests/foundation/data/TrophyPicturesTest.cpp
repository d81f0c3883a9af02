// The trophy pictures of a level, taken through the player record from a bundle the real packer made.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/BundleFolder.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/ResMgr.h"

namespace {

// The resource manager, player loop, prefs and player record are shared by the whole test process,
// so both ends of a test clear them. Nothing stored earlier reaches this test, and nothing it
// stores or loads reaches the next.
struct TrophyPicturesTest : bundletest::BundleFolder {
    void SetUp() override {
        BundleFolder::SetUp();
        ResMgr::S().ResetForTests();  // an earlier test's tables must not stand in for this one's
        engine::PlayerLoop::ResetForTests();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        PlayerPrefsMgr::ResetForTests();
    }
    void TearDown() override {
        DataMgr::S().Reset();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::Save();
        PlayerPrefsMgr::ResetForTests();
        BundleFolder::TearDown();
        ResMgr::S().ResetForTests();  // later tests open the game's own bundles again
        engine::PlayerLoop::ResetForTests();
    }

    // A PNG whose width tells the pictures apart.
    std::string Png(int width) {
        // Two pictures of the same width would share one file name and one look, so callers must
        // hand out a different width for each picture.
        engine::Texture2D t(width, 2);
        const auto file = sources / ("w" + std::to_string(width) + ".png");
        EXPECT_TRUE(t.SavePNG(file.string()));
        const auto bytes = bundletest::ReadBytes(file);
        return {bytes.begin(), bytes.end()};
    }
};

// A null sprite gives 0, which matches no packed picture because their widths start at 1.
int Width(const std::shared_ptr<engine::Sprite>& s) { return s ? s->texture()->width() : 0; }

}  // namespace

TEST_F(TrophyPicturesTest, TheGettersTakeTheNamedPicturesFromTheTrophyBundle) {
    Player& player = DataMgr::S().player();
    player.SetLevelTable({100, 300, 600});
    // The largest possible experience asks for the top level, so the list also covers the upper
    // end.
    const int highest = player.GetLevelOfExp(INT_MAX);
    const int levels[] = {1, 7, 217, 1000, highest};
    {
        // Nothing is packed yet, so the getters have to give null. The same getters must succeed
        // further down, which also shows that a failed load does not stick.
        bundletest::LogCapture log;
        for (int level : levels) {
            EXPECT_FALSE(player.GetTrophyIconByLevel(level)) << level;
            EXPECT_FALSE(player.GetTrophyBaseByLevel(level)) << level;
            EXPECT_FALSE(player.GetTrophyTitleByLevel(level)) << level;
        }
        EXPECT_GT(log.Errors(), 0) << "a missing bundle is reported";
    }

    // Every picture these levels name, each of its own width; level 1000's base left out.
    std::map<std::string, int> widths;
    // The size is read before the insert, so new names get 1, 2, 3 and so on. A name shared by two
    // levels keeps its first width and uses up no number.
    for (int level : levels)
        for (const auto& name : {Player::TrophyIconName(level), Player::TrophyBaseName(level), Player::TrophyTitleName(level)})
            widths.emplace(name, static_cast<int>(widths.size()) + 1);
    widths.erase(Player::TrophyBaseName(1000));
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& [name, w] : widths) files.emplace_back(name + ".png", Png(w));
    ASSERT_EQ(Pack(Player::kTrophyBundle, files), 0);

    // An ASSERT inside a lambda leaves the lambda alone: a missing picture is not dereferenced,
    // and the loop still checks the others.
    auto expect = [&](const std::shared_ptr<engine::Sprite>& got, const std::string& name, int level) {
        ASSERT_TRUE(got) << name << " for level " << level;
        EXPECT_EQ(got->name(), name) << level;
        EXPECT_EQ(Width(got), widths.at(name)) << name << " for level " << level;
    };
    for (int level : levels) {
        expect(player.GetTrophyIconByLevel(level), Player::TrophyIconName(level), level);
        expect(player.GetTrophyTitleByLevel(level), Player::TrophyTitleName(level), level);
        if (level != 1000) expect(player.GetTrophyBaseByLevel(level), Player::TrophyBaseName(level), level);
    }
    EXPECT_FALSE(player.GetTrophyBaseByLevel(1000)) << "a picture the bundle lacks";
}
