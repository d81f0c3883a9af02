// The play controls in the built game's real window, on an X server of the test's own, tried as a
// player with one win, the wand met and 100 coins: hint, a row and its undo, the wand (through the
// stand-in video), the menu's New Game, then the settings' hand and card size. A screenshot of each
// step is kept in the test output. Skipped, saying why, where Xvfb, xdotool or ImageMagick's import
// cannot run.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "support/GameWindow.h"

namespace {

using test_support::Sleep;

// The tool bar's buttons, in window pixels (half the 1080 x 1920 reference).
constexpr int kBarY = 922, kMenuX = 54, kSettingsX = 162, kWandX = 270, kHintX = 378, kUndoX = 486;

class PlayControlsWindowTest : public test_support::GameWindowTest {
protected:
    PlayControlsWindowTest() : GameWindowTest("spider_controls_window_", "controls_window_") {}
    void TearDown() override {
        GameWindowTest::TearDown();
        UseStore(OwnData());
    }

    std::string OwnData() const { return ownData.value_or(""); }
    // Points this process's store at a data folder.
    static void UseStore(const std::string& folder) {
        engine::PlayerPrefs::CloseForTests();
        if (!folder.empty()) setenv("SPIDER_DATA_DIR", folder.c_str(), 1);
    }
    void PrepareProfile() {
        UseStore(data.string());
        WritePastGuidesProfile();
        UseStore(OwnData());
    }
    void Launch() {
        GameWindowTest::Launch();
        UseStore(OwnData());
    }
    void Click(int x, int y) { ASSERT_EQ(GameWindowTest::Click(x, y), 0); }
    static int Columns(const engine::Texture2D& a, const engine::Texture2D& b) { return Changed(a, b, 200, 720); }
};

TEST_F(PlayControlsWindowTest, HintUndoWandMenuAndSettingsWorkInTheWindow) {
    PrepareProfile();
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    Sleep(7);  // the scenes, the opening deal, the bars
    auto dealt = Screenshot("1_dealt");
    ASSERT_TRUE(dealt);

    // Hint: the hint-step panel over the bar, a card showing the way.
    Click(kHintX, kBarY);
    Sleep(0.4);
    auto hint = Screenshot("2_hint");
    ASSERT_TRUE(hint);
    EXPECT_GT(Changed(*dealt, *hint, 830, 890), 200) << "the hint-step panel shows";

    // A row from the stock (a tap also ends the hint), then undo takes it back.
    Click(505, 160);
    Sleep(2.5);
    auto row = Screenshot("3_row");
    ASSERT_TRUE(row);
    const int rowChange = Columns(*dealt, *row);
    EXPECT_GT(rowChange, 500);
    Click(kUndoX, kBarY);
    Sleep(2);
    auto undone = Screenshot("4_undo");
    ASSERT_TRUE(undone);
    EXPECT_LT(Columns(*dealt, *undone), rowChange / 4) << "the row went back to the stock";

    // The wand: straight to the stand-in video, whose close pays; the dialog then offers only Use.
    Click(kWandX, kBarY);
    Sleep(1.5);
    auto video = Screenshot("5_wand_video");
    Sleep(5);
    Click(270, 690);  // the stand-in's close button
    Sleep(1);
    auto dialog = Screenshot("6_wand_dialog");
    ASSERT_TRUE(video && dialog);
    EXPECT_GT(Changed(*undone, *dialog, 300, 700), 2000) << "the wand dialog is up";
    Click(270, 630);  // Use
    Sleep(0.4);
    Screenshot("7_wand_flying");
    Sleep(3);
    auto wand = Screenshot("8_wand_done");
    ASSERT_TRUE(wand);
    EXPECT_GT(Columns(*undone, *wand), 500) << "the wand moved cards";

    // Menu, then New Game: a fresh deal.
    Click(kMenuX, kBarY);
    Sleep(1);
    auto menu = Screenshot("9_menu");
    ASSERT_TRUE(menu);
    EXPECT_GT(Changed(*wand, *menu, 600, 940), 2000) << "the menu rose from the bottom";
    Click(150, 800);  // New Game
    Sleep(5);
    auto fresh = Screenshot("10_new_game");
    ASSERT_TRUE(fresh);
    EXPECT_GT(Columns(*wand, *fresh), 500) << "a new deal";

    // Settings: right hand off puts the stock on the left; normal cards.
    Click(kSettingsX, kBarY);
    Sleep(3);  // the first opening's scroll hint
    auto settings = Screenshot("11_settings");
    ASSERT_TRUE(settings);
    Click(435, 551);  // right-handed switch
    Sleep(0.5);
    Click(160, 308);  // normal card size
    Sleep(0.5);
    Screenshot("12_settings_changed");
    Click(485, 110);  // close
    Sleep(1.5);
    auto laidOut = Screenshot("13_hand_and_size");
    ASSERT_TRUE(laidOut);
    EXPECT_GT(Changed(*fresh, *laidOut, 125, 195), 1000) << "stock and collection changed sides";

    ASSERT_TRUE(Close()) << "the game did not end by itself";

    // What the player's store says afterwards: the video paid for the wand, the options stayed.
    UseStore(data.string());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player_coins", -1), 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Setting_handMode", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Setting_fontSize", -1), 0);
    UseStore(OwnData());
}

}  // namespace
