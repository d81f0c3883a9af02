// The challenge calendar in a real window, on an X server of the test's own: the built game's dialog
// harness opens it, a click on its Medals button opens the medal room. The screenshots are kept in
// the test output. Skipped, saying why, where Xvfb, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/GameWindow.h"

namespace {

class ChallengeWindowTest : public test_support::GameWindowTest {
protected:
    ChallengeWindowTest() : GameWindowTest("challenge_window_test_", "challenge_window_") { waitByClock = true; }
    static bool Near(engine::Color32 p, int r, int g, int b) {
        return std::abs(p.r - r) < 14 && std::abs(p.g - g) < 14 && std::abs(p.b - b) < 14;
    }
    // The calendar's green Play button on its cream panel.
    static bool CalendarShown(const engine::Texture2D& s) {
        return Near(s.GetPixel(385, 795), 41, 148, 82) && Near(s.GetPixel(30, 500), 247, 242, 230);
    }
};

TEST_F(ChallengeWindowTest, TheCalendarOpensTheMedalRoom) {
    Launch({"--dialogs", "--open", "Challenge"});
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    auto calendar = WaitForSettled("calendar", CalendarShown);
    ASSERT_TRUE(calendar) << "no calendar";
    ASSERT_EQ(calendar->width(), kWidth);

    // The Medals button sits at (-400, 670) from the panel's centre, in 1080 x 1920 units.
    ASSERT_EQ(TapPixel(70, 145), 0);
    auto room = WaitForSettled("medal_room", [&](const engine::Texture2D& s) { return Changed(*calendar, s) > 5000; });
    EXPECT_TRUE(room) << "the medal room covers the calendar";
}

}  // namespace
