// The bundles the build packs from generated pictures: the loading logo and the level trophies.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/storage/AssetBundle.h"
#include "foundation/data/Player.h"

namespace fs = std::filesystem;

namespace {

// Reads from the folder the build filled, not from a test's own streaming-assets folder, so these
// tests need the bundles to be built first. The callers check the result before using it.
std::shared_ptr<engine::AssetBundle> BuildBundle(const std::string& name) {
    return engine::AssetBundle::LoadFromFile((fs::path(SPIDER_BUILD_STREAMING_DIR) / name).string());
}

// Some pixels show: a picture that is not wholly transparent.
bool Shows(const engine::Sprite& s) {
    // One pixel with alpha above 200 is enough. A picture with nothing but fainter pixels counts
    // as not shown.
    const auto& t = *s.texture();
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            if (t.GetPixel(x, y).a > 200) return true;
    return false;
}

// Copies the raw pixels, four bytes each, into a string so that a set can compare whole pictures.
// The width is widened before multiplying, so the size is worked out in size_t.
std::string Pixels(const engine::Sprite& s) {
    const auto& t = *s.texture();
    return {reinterpret_cast<const char*>(t.data()), static_cast<size_t>(t.width()) * t.height() * 4};
}

}  // namespace

TEST(GeneratedBundlesTest, TheLoadingLogoBundleHoldsTheTitleIcon) {
    auto bundle = BuildBundle("loadinglogo");
    ASSERT_TRUE(bundle);
    auto logo = bundle->LoadAsset<engine::Sprite>("titleicon");
    ASSERT_TRUE(logo);
    EXPECT_TRUE(Shows(*logo));
}

TEST(GeneratedBundlesTest, EveryTrophyPictureOfAnyLevelIsDrawnAndEachDiffers) {
    auto bundle = BuildBundle(Player::kTrophyBundle);
    ASSERT_TRUE(bundle);
    // Levels 1 to 1000 reach every name; the largest level names nothing new but must not fail.
    std::set<std::string> names;
    for (int level = 1; level <= 1000; ++level)
        for (const auto& n : {Player::TrophyIconName(level), Player::TrophyBaseName(level), Player::TrophyTitleName(level)})
            names.insert(n);
    // The names go through the set filled above: a name for the largest level that levels 1 to
    // 1000 did not give fails here, before any picture is loaded.
    for (const auto& n : {Player::TrophyIconName(INT_MAX), Player::TrophyBaseName(INT_MAX), Player::TrophyTitleName(INT_MAX)})
        EXPECT_TRUE(names.count(n)) << n;
    // 56 different names in all. The set drops the many repeats over the 1000 levels, and a name
    // shared by two of the three kinds would make the sum too small.
    EXPECT_EQ(names.size(), 4u + 36u + 16u);
    std::set<std::string> looks;
    for (const auto& n : names) {
        auto s = bundle->LoadAsset<engine::Sprite>(n);
        ASSERT_TRUE(s) << n;
        EXPECT_TRUE(Shows(*s)) << n;
        // The insert reports false when an earlier name already had the same pixels.
        EXPECT_TRUE(looks.insert(Pixels(*s)).second) << n << " looks like another trophy picture";
    }
    EXPECT_EQ(bundle->GetAllAssetNames().size(), names.size()) << "no picture that no level asks for";
}
