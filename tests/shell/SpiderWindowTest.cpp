// The built spider executable in a real window, on an X server of the test's own: it starts on a
// temporary data folder, a click on the stock deals a row (two screenshots differ over the columns),
// and a close request ends it cleanly with its store written. The screenshots are kept in the test
// output. Skipped, saying why, where Xvfb, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/GameWindow.h"

namespace {

namespace fs = std::filesystem;

class SpiderWindowTest : public test_support::GameWindowTest {
protected:
    SpiderWindowTest() : GameWindowTest("spider_window_test_", "spider_window_") { waitByClock = true; }
    // Pixels that differ between the two pictures inside the band of the columns.
    static int ColumnsChanged(const engine::Texture2D& a, const engine::Texture2D& b) {
        return Changed(a, b, kHeight / 6, kHeight * 3 / 4);
    }
    // The suit guide's green Try now button, the dialog centred in the room above the banner's strip.
    static bool TryNowShown(const engine::Texture2D& s) {
        int green = 0;
        const int lift = BannerStrip(s) / 2;
        for (int y = 670 - lift; y < 700 - lift; y += 2)
            for (int x = 320; x < 430; x += 2) {
                const auto c = s.GetPixel(x, y);
                green += std::abs(c.r - 41) < 25 && std::abs(c.g - 148) < 25 && std::abs(c.b - 82) < 25;
            }
        return green > 500;
    }
};

TEST_F(SpiderWindowTest, StartsDealsARowOnAStockClickAndClosesCleanly) {
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    // The first run's logo wait, the scenes and the opening deal.
    auto before = WaitForTable("dealt");
    ASSERT_TRUE(before) << "no table with its opening deal";
    ASSERT_EQ(before->width(), kWidth);

    // The stock sits at the right end of the row above the columns: (1020, 320) of 1080 x 1920 units.
    ASSERT_EQ(TapPixel(505, 160), 0);
    auto after = WaitForSettled("after_stock", [&](const engine::Texture2D& s) { return ColumnsChanged(*before, s) > 500; });
    EXPECT_TRUE(after) << "a row of ten cards landed on the columns";

    // A close request (what the window's close button sends) ends the game between frames.
    const auto status = Close();
    ASSERT_TRUE(status) << "the game did not end by itself";
    EXPECT_EQ(*status, 0);
    bool stored = false;
    for (auto& entry : fs::directory_iterator(data)) stored = stored || fs::file_size(entry.path()) > 0;
    EXPECT_TRUE(stored) << "the store was written on the way out";
}

// The store of the test's data folder, opened in this process for a moment: a profile prepared
// before the game starts, or read after it ended.
template <class F>
void WithGameStore(const fs::path& data, F f) {
    const char* old = std::getenv("SPIDER_DATA_DIR");
    const std::string kept = old ? old : "";
    engine::PlayerPrefs::CloseForTests();
    setenv("SPIDER_DATA_DIR", data.c_str(), 1);
    f();
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::CloseForTests();
    if (old) setenv("SPIDER_DATA_DIR", kept.c_str(), 1);
    else unsetenv("SPIDER_DATA_DIR");
}

// A player after the third win whose suit guide offers two suits at launch: "Try now" switches to
// two suits and deals; the store then says so.
TEST_F(SpiderWindowTest, TheSuitGuideOffersTwoSuitsAfterTheThirdWinAndTryNowDealsThem) {
    WithGameStore(data, [] {
        engine::PlayerPrefs::SetInt("Player_totalWinCount", 3);
        engine::PlayerPrefs::SetInt("Task_18_Step", 0);
        // Settled for this version: no update bonus ahead of the guide.
        engine::PlayerPrefs::SetString("Task_2_LastVersion", engine::Application::version());
    });
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    auto offer = WaitForSettled("suit_guide_offer", TryNowShown);
    ASSERT_TRUE(offer) << "no suit guide with its Try now";
    // Try now: (210, -410) from the centre of 1080 x 1920 units, at half size.
    ASSERT_EQ(TapPixel(375, 685 - BannerStrip(*offer) / 2), 0);
    auto dealt = WaitForSettled("suit_guide_two_suits", [&](const engine::Texture2D& s) {
        return !TryNowShown(s) && CardFaces(s) > 2000 && ColumnsChanged(*offer, s) > 500;
    });
    EXPECT_TRUE(dealt) << "the dialog went and a new deal came";
    Close();
    int step = 0, suit = 0;
    WithGameStore(data, [&] {
        step = engine::PlayerPrefs::GetInt("Task_18_Step", -9);
        suit = engine::PlayerPrefs::GetInt("Setting_suit", -9);
    });
    EXPECT_EQ(step, 3);
    EXPECT_EQ(suit, 1);
}

}  // namespace
