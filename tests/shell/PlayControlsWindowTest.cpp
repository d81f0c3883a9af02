// The play controls in the built game's real window, on an X server of the test's own, tried as a
// player with one win, the wand met and 100 coins: hint, a row and its undo, the wand (through the
// stand-in video), the menu's New Game, then the settings' hand and card size. A screenshot of each
// step is kept in the test output. Skipped, saying why, where Xvfb, xdotool or ImageMagick's import
// cannot run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "support/GameWindow.h"

namespace {

// The tool bar's buttons, in window pixels (half the 1080 x 1920 reference).
constexpr int kBarY = 922, kMenuX = 54, kSettingsX = 162, kWandX = 270, kHintX = 378, kUndoX = 486;

class PlayControlsWindowTest : public test_support::GameWindowTest {
protected:
    PlayControlsWindowTest() : GameWindowTest("spider_controls_window_", "controls_window_") { waitByClock = true; }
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
    // A press held for a few frames, as a finger would.
    void Tap(int x, int y) { ASSERT_EQ(TapPixel(x, y), 0); }
    // The template's green, 41 148 82.
    static bool Green(engine::Color32 c) { return std::abs(c.r - 41) < 30 && std::abs(c.g - 148) < 30 && std::abs(c.b - 82) < 30; }
    // The wand dialog's green Use button.
    static bool UseShown(const engine::Texture2D& s) {
        int green = 0;
        for (int y = 610; y < 650; y += 2)
            for (int x = 170; x < 370; x += 2) green += Green(s.GetPixel(x, y));
        return green > 1500;
    }
    static int Columns(const engine::Texture2D& a, const engine::Texture2D& b) { return Changed(a, b, 200, 720); }
};

TEST_F(PlayControlsWindowTest, HintUndoWandMenuAndSettingsWorkInTheWindow) {
    PrepareProfile();
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    // The scenes, the opening deal, the bars.
    auto dealt = WaitForTable("1_dealt");
    ASSERT_TRUE(dealt) << "no table with its opening deal";

    // Hint: the hint-step panel over the bar, a card showing the way.
    // Tapped again where a loaded machine's frame swallowed the press or the panel went unseen.
    auto hint = TapUntil(kHintX, kBarY, "2_hint", [&](const engine::Texture2D& s) { return Changed(*dealt, s, 830, 890) > 200; }, 6, 10);
    ASSERT_TRUE(hint) << "the hint-step panel shows";

    // A row from the stock (a tap also ends the hint), then undo takes it back.
    Tap(505, 160);
    auto row = WaitForSettled("3_row", [&](const engine::Texture2D& s) { return Columns(*dealt, s) > 500; });
    ASSERT_TRUE(row) << "a row from the stock";
    const int rowChange = Columns(*dealt, *row);
    Tap(kUndoX, kBarY);
    auto undone = WaitForSettled("4_undo", [&](const engine::Texture2D& s) { return Columns(*dealt, s) < rowChange / 4; });
    ASSERT_TRUE(undone) << "the row went back to the stock";

    // The wand: straight to the stand-in video, whose close pays; the dialog then offers only Use.
    Tap(kWandX, kBarY);
    auto video = WaitFor("5_wand_video", [&](const engine::Texture2D& s) { return Changed(*undone, s) > 20000; }, kDeadline);
    ASSERT_TRUE(video) << "the stand-in video plays";
    // The stand-in's close button shows once the video has played; tapped until the dialog is up.
    auto dialog = TapUntil(270, 690, "6_wand_dialog", UseShown, 12, 5);
    ASSERT_TRUE(dialog) << "the wand dialog is up";
    Tap(270, 630);  // Use
    ASSERT_TRUE(WaitFor("7_wand_flying", [](const engine::Texture2D& s) { return !UseShown(s); }, kDeadline)) << "Use closes the dialog";
    auto wand = WaitForSettled("8_wand_done", [&](const engine::Texture2D& s) { return Columns(*undone, s) > 500; });
    ASSERT_TRUE(wand) << "the wand moved cards";

    // Menu, then New Game: a fresh deal.
    // The wand's run can still be on its way to the collection, and the table takes no tap meanwhile.
    const auto menuUp = [](const engine::Texture2D& s) {
        const auto cream = [](engine::Color32 c) { return c.r > 235 && c.g > 230 && c.b > 215; };
        return cream(s.GetPixel(10, 700)) && cream(s.GetPixel(530, 500)) && cream(s.GetPixel(10, 940));
    };
    ASSERT_TRUE(TapUntil(kMenuX, kBarY, "9_menu", menuUp, 6, 5)) << "the menu rose from the bottom";
    auto menu = WaitForSettled("9_menu", menuUp);
    ASSERT_TRUE(menu) << "the menu rose from the bottom";
    Tap(150, 800);  // New Game
    auto fresh = WaitForSettled("10_new_game", [&](const engine::Texture2D& s) {
        return Changed(*menu, s, 600, 940) > 2000 && BarShown(s) && CardFaces(s) > 2000 && Columns(*wand, s) > 500;
    });
    ASSERT_TRUE(fresh) << "a new deal";

    // Settings: right hand off puts the stock on the left; normal cards.
    Tap(kSettingsX, kBarY);
    // The first opening's scroll hint has played when the page stands still at its top, the
    // right-handed switch on under where it is tapped.
    auto settings = WaitForSettled("11_settings", [&](const engine::Texture2D& s) {
        return Changed(*fresh, s) > 20000 && Green(s.GetPixel(420, 545));
    });
    ASSERT_TRUE(settings) << "the settings page";
    // Right-handed switch, then normal card size; a tap lost on a loaded machine is tapped again.
    ASSERT_TRUE(TapUntil(435, 551, "12_settings_hand", [](const engine::Texture2D& s) { return !Green(s.GetPixel(420, 545)); }, 4, 8))
        << "the right-handed switch turned off";
    ASSERT_TRUE(TapUntil(160, 308, "12_settings_changed", [](const engine::Texture2D& s) { return Green(s.GetPixel(130, 300)); }, 4, 8))
        << "normal card size chosen";
    Tap(485, 110);  // close
    auto laidOut = WaitForSettled("13_hand_and_size", [&](const engine::Texture2D& s) {
        return BarShown(s) && Changed(*fresh, s, 125, 195) > 1000;
    });
    ASSERT_TRUE(laidOut) << "stock and collection changed sides";

    ASSERT_TRUE(Close()) << "the game did not end by itself";

    // What the player's store says afterwards: the video paid for the wand, the options stayed.
    UseStore(data.string());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Player_coins", -1), 100);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Setting_handMode", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Setting_fontSize", -1), 0);
    UseStore(OwnData());
}

}  // namespace
