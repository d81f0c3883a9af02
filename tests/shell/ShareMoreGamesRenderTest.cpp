// The share-for-coins dialog and the more-games page (three made-up games with the art's icons)
// drawn offscreen in portrait and in landscape over the dialog harness's page; the PNGs are kept for a
// reviewer. Each covers the page, keeps its buttons on the screen, and the page shows every icon.
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "DialogFixture.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "platform/crosspromotion/MoreGameCell.h"
#include "platform/crosspromotion/MoreGamePage.h"
#include "platform/facebook/UIFBMessengerInviteDialog.h"
#include "shell/DialogHarness.h"

namespace {

using dialogtest::DialogTest;
namespace fs = std::filesystem;

// The name ends up both in the PNG file names and in the test's suffix, so it must be unique among
// the values and hold only letters, digits and underscores, as GoogleTest asks.
struct Screen {
    const char* name;
    int w, h;
};

// Made-up games whose icons the art generator draws.
void WriteMadeUpGames() {
    // The icon addresses are plain paths to local PNGs, so the first game gets
    // art/ui/moregame_clubs.png under the streaming assets and the package
    // com.example.moregame_clubs.
    const fs::path art = fs::path(engine::Application::streamingAssetsPath()) / "art" / "ui";
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const char* games[][2] = {{"Club Patience", "moregame_clubs"}, {"Heart Hearts", "moregame_hearts"},
                              {"Diamond Mine", "moregame_diamonds"}};
    for (auto& g : games)
        list.push_back({{"name", g[0]}, {"package", std::string("com.example.") + g[1]},
                        {"c_native_img_url", (art / (std::string(g[1]) + ".png")).string()}});
    // An ofstream does not create missing folders, so without this the list would silently not be
    // written.
    fs::create_directories(fs::path(android::Simulator::MoreGamesPath()).parent_path());
    // The temporary stream is closed at the end of this statement, so the whole list is on disk
    // before SetUp loads the scene.
    std::ofstream(android::Simulator::MoreGamesPath()) << list.dump();
}

class ShareMoreGamesRender : public DialogTest, public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        WriteMadeUpGames();
        // The screen and the renderer take the same size, so the bounds in OnScreen and the pixels
        // read in Draw belong to one picture.
        engine::Screen::SetSize(GetParam().w, GetParam().h);
        out = std::make_unique<engine::SoftwareRenderer>(GetParam().w, GetParam().h);
        DialogHarness::Register();
        engine::SceneManager::LoadScene(DialogHarness::kSceneName);
        Frame();
        Frame();
    }
    void TearDown() override {
        // The list lies outside this object, so it is removed here to keep the made-up games from
        // later tests; a file already gone is no error.
        fs::remove(android::Simulator::MoreGamesPath());
        DialogTest::TearDown();
    }
    // Draws the screen and keeps it; the share of pixels left of the harness page's green.
    float Draw(const std::string& file) {
        engine::UISystem::S().Render(*out, engine::Color::black());
        EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath(file + "_" + GetParam().name + ".png")));
        // Every eighth pixel each way is sampled: 1080 x 1920 gives 135 x 240 = 32400 samples, so
        // the 0.03 limit of the test lets fewer than 972 be green.
        int green = 0, n = 0;
        for (int y = 0; y < GetParam().h; y += 8)
            for (int x = 0; x < GetParam().w; x += 8, ++n) {
                const engine::Color32 p = out->GetPixel(x, y);
                // Counts red 1 to 25 with green 52 to 76; blue is not looked at.
                green += std::abs(p.g - 64) <= 12 && std::abs(p.r - 13) <= 12;
            }
        return static_cast<float>(green) / static_cast<float>(n);
    }
    // Tests the transform's position alone, not the extent of its rectangle; a point exactly on an
    // edge counts as outside.
    static bool OnScreen(engine::Transform* t) {
        if (!t) return false;
        const engine::Vector3 p = t->position();
        return p.x > 0 && p.y > 0 && p.x < engine::Screen::width() && p.y < engine::Screen::height();
    }
    std::unique_ptr<engine::SoftwareRenderer> out;
};

TEST_P(ShareMoreGamesRender, TheShareDialogAndTheMoreGamesPageWithItsIcons) {
    ASSERT_TRUE(DialogHarness::OpenByLabel("Share"));
    for (int f = 0; f < 3; ++f) Frame();
    auto* share = Opened<UIFBMessengerInviteDialog>(UIDialogName::FBMessengerInviteDialog);
    ASSERT_NE(share, nullptr);
    EXPECT_LT(Draw("share_for_coins"), 0.03f);
    EXPECT_TRUE(OnScreen(share->m_shareButton->transform()));
    EXPECT_TRUE(OnScreen(share->m_closeButton->transform()));
    // Closed before the second half, so that the later picture measures the cover of the games
    // page alone.
    UIMgr::S().CloseUIDialog(UIDialogName::FBMessengerInviteDialog);
    Frame();

    ASSERT_TRUE(DialogHarness::OpenByLabel("More Games"));
    // Until the last cell has popped in.
    for (int f = 0; f < 90; ++f) Frame();
    auto* page = Opened<MoreGamePage>(UIDialogName::MoreGameDialog);
    ASSERT_NE(page, nullptr);
    // Fatal on a wrong count, since the loop below would pass without checking anything on an
    // empty page.
    ASSERT_EQ(page->cells().size(), 3u);
    EXPECT_LT(Draw("more_games"), 0.03f);
    for (auto& cell : page->cells()) {
        auto* c = cell->GetComponent<MoreGameCell>();
        EXPECT_TRUE(c->m_imageIcon->gameObject()->activeInHierarchy()) << c->itemData().Name.value_or("");
        EXPECT_NE(c->spriteIcon(), nullptr);
        EXPECT_TRUE(OnScreen(c->m_buttonFree->transform()));
    }
    EXPECT_TRUE(OnScreen(page->m_buttonClose->transform()));
}

// Runs the test once per orientation, giving pictures such as more_games_portrait.png and
// more_games_landscape.png.
INSTANTIATE_TEST_SUITE_P(Screens, ShareMoreGamesRender,
                         ::testing::Values(Screen{"portrait", 1080, 1920}, Screen{"landscape", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
