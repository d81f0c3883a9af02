// The theme bag in the built game's real window, on an X server of the test's own, with a prepared
// profile: the game page's theme entry slides the bag up, the second background is chosen (the
// table and the bag's themed header change), a card of the first sold face is bought and its show
// plays over the bag, and the menu's trophy entry opens the ladder with the levels above the
// player's dark. A screenshot of each step is kept in the test output. Skipped, saying why, where
// Xvfb, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/theme/Theme.h"
#include "support/GameWindow.h"
#include "tasks/TaskDailySign.h"
#include "tasks/framework/TasksMgr.h"

namespace {

using Shot = std::shared_ptr<engine::Texture2D>;
using Match = std::function<bool(engine::Color32)>;

struct Box {
    int x0, y0, x1, y1;
};

int Count(const engine::Texture2D& s, Box b, const Match& match) {
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) n += match(s.GetPixel(x, y));
    return n;
}

Match Near(int r, int g, int b, int tolerance = 24) {
    return [=](engine::Color32 p) {
        return std::abs(p.r - r) < tolerance && std::abs(p.g - g) < tolerance && std::abs(p.b - b) < tolerance;
    };
}

// Window pixels (540 x 960) of the parts the test taps and reads.
constexpr int kThemeX = 54, kThemeY = 772;          // the tool bar's theme entry
constexpr int kMenuX = 54, kBarY = 922;             // the tool bar's menu button
constexpr Box kHeader{100, 190, 440, 215};          // the bag's title band (themed Main)
constexpr Box kPanel{80, 700, 460, 860};            // the bag panel's cream below its grid
constexpr int kSecondX = 270, kSecondY = 380;       // the second item of a grid page
constexpr int kFacesTabX = 270, kTabY = 275;        // the card-face page's tab
constexpr int kPriceX = 270, kPriceY = 637;         // the price button of the face being unlocked
constexpr Box kMiddle{230, 430, 310, 530};          // where the shown card stands
constexpr int kMaskX = 40, kMaskY = 120;            // the dimmed surround above the bag
constexpr int kTrophyX = 47, kTrophyY = 45;         // the menu's top bar trophy
constexpr Box kLadderHeader{120, 135, 420, 155};
constexpr Box kTopTrophy{90, 200, 210, 300};        // the trophy of the ladder's first row in sight

bool BagUp(const engine::Texture2D& s) { return Count(s, kPanel, Near(255, 248, 236, 14)) > 380 * 160 * 8 / 10; }

class ThemeBagWindowTest : public test_support::GameWindowTest {
protected:
    ThemeBagWindowTest() : GameWindowTest("spider_bag_window_", "bag_window_") {
        waitByClock = true;
        toolSeconds = 20;
    }
    void TearDown() override {
        Close();
        if (!data.empty()) UseStore(ownData);
        GameWindowTest::TearDown();
    }
};

TEST_F(ThemeBagWindowTest, TheBagChangesTheTableBuysACardWithItsShowAndTheLadderShows) {
    Prepare([] {
        WritePastGuidesProfile();
        Player& player = DataMgr::S().player();
        player.set_coins(1000);
        player.set_totalExp(player.GetLevelNeededTotalExp(3));
        // The second background owned, not new: no theme guide over the bag.
        PlayerPrefsMgr::SetString("Theme_Background", "0-2;1-1", true);
        PlayerPrefsMgr::SetInt("Theme_lastThemePageIndex", 0, true);
        // Signed in today, so the day's bonus does not open over the table.
        TasksMgr::SetTaskSettingInt(TaskID::DailySign, TaskDailySign::kAwardDayName, 1, false, true);
        TasksMgr::SetTaskSettingString(TaskID::DailySign, TaskDailySign::kAwardTimeName,
                                       std::to_string(engine::Clock::NowSeconds()), false, true);
    });
    Launch();
    if (HasFatalFailure()) return;
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    Shot table = WaitForTable("0_table");
    ASSERT_TRUE(table) << "no table";

    // The tool bar's theme entry slides the in-game bag up, on its stored page.
    Shot bag = TapUntil(kThemeX, kThemeY, "1_bag", BagUp, 4, 4);
    ASSERT_TRUE(bag) << "the theme entry did not open the bag";
    bag = WaitForSettled("1_bag", BagUp);
    ASSERT_TRUE(bag);
    const Match green = Near(0x1E, 0x6B, 0x3A), blue = Near(0x1B, 0x3F, 0x73);
    EXPECT_GT(Count(*bag, kHeader, green), 2000) << "the header in the green table's colour";

    // The second background: the header takes the blue table's colour at once.
    Shot chosen = TapUntil(kSecondX, kSecondY, "2_background_chosen",
                           [&](const engine::Texture2D& s) { return Count(s, kHeader, blue) > 2000; }, 3, 4);
    ASSERT_TRUE(chosen) << "the themed header did not change";

    // A card of the first sold face: the screen dims, the card stands in the middle, and the show
    // ends back on the bag.
    Shot faces = TapUntil(kFacesTabX, kTabY, "3_card_faces", [&](const engine::Texture2D& s) {
        return Count(s, {220, 620, 320, 655}, Near(0xF0, 0x8A, 0x1C, 60)) > 300;  // the orange price button
    }, 3, 4);
    ASSERT_TRUE(faces) << "the card-face page with its price button";
    ASSERT_EQ(TapPixel(kPriceX, kPriceY), 0);
    Shot shown = WaitFor("4_show", [&](const engine::Texture2D& s) {
        // The face's light paper (the view's shade greys it a little) against the dimmed bag.
        return Count(s, kMiddle, [](engine::Color32 p) { return p.r > 150 && p.g > 150 && p.b > 150; }) > 2000 &&
               Count(s, kPanel, [](engine::Color32 p) { return p.r < 110; }) > 380 * 160 * 8 / 10;  // the cream dimmed
    }, kDeadline, 0.2);
    ASSERT_TRUE(shown) << "the new card did not come to the middle over the dimmed screen";
    // The mask has cleared from the bag's header again.
    Shot after = WaitForSettled("5_show_ended", [&](const engine::Texture2D& s) { return Count(s, kHeader, blue) > 2000; });
    ASSERT_TRUE(after) << "the show did not end on the bag";

    // The bag slides away; the table is the blue one.
    Shot closed = TapUntil(kMaskX, kMaskY, "6_bag_closed", [](const engine::Texture2D& s) { return !BagUp(s); }, 3, 4);
    ASSERT_TRUE(closed) << "the bag did not close";
    closed = WaitForSettled("6_bag_closed", [](const engine::Texture2D&) { return true; });
    ASSERT_TRUE(closed);
    const Box felt{0, 450, 30, 550};
    EXPECT_GT(Count(*table, felt, Near(33, 113, 70, 30)), 30 * 100 * 8 / 10) << "the green felt at first";
    EXPECT_LT(Count(*closed, felt, Near(33, 113, 70, 30)), 30 * 100 / 10) << "the felt is no longer green";

    // The menu's trophy opens the ladder, scrolled to its foot for a player of level 3: the rows
    // above the player's show the dark silhouette.
    auto menuUp = [](const engine::Texture2D& s) { return Count(s, {0, 500, 15, 950}, Near(247, 242, 230, 16)) > 15 * 450 * 9 / 10; };
    Shot menu = TapUntil(kMenuX, kBarY, "7_menu", menuUp, 8, 4);
    ASSERT_TRUE(menu) << "the menu did not open";
    menu = WaitForSettled("7_menu", menuUp, kDeadline, 500, 950);
    ASSERT_TRUE(menu) << "the menu did not come to rest";
    Shot ladder = TapUntil(kTrophyX, kTrophyY, "8_trophies", [&](const engine::Texture2D& s) {
        return Count(s, kLadderHeader, blue) > 3000;
    }, 4, 4);
    ASSERT_TRUE(ladder) << "the trophy ladder did not open";
    ladder = WaitForSettled("8_trophies", [](const engine::Texture2D&) { return true; });
    ASSERT_TRUE(ladder);
    EXPECT_GT(Count(*ladder, kTopTrophy, [](engine::Color32 p) { return p.r + p.g + p.b < 60; }), 1500)
        << "a locked level above the player's is drawn dark";
    ASSERT_TRUE(Close()) << "the game did not end by itself";

    Read([] {
        Theme& theme = DataMgr::S().theme();
        EXPECT_EQ(theme.GetSelectedBackground()->index, 1);
        EXPECT_EQ(theme.GetAllCardFaces()[1]->unlockedNums, 1);
        EXPECT_EQ(DataMgr::S().player().coins(), 980);
    });
}

}  // namespace
