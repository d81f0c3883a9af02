// The challenge calendar in a real window, on an X server of the test's own: the built game's dialog
// harness opens it, a click on its Medals button opens the medal room. The screenshots are kept in
// the test output. Skipped, saying why, where Xvfb, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include "support/GameWindow.h"

namespace {

using test_support::Sleep;

class ChallengeWindowTest : public test_support::GameWindowTest {
protected:
    ChallengeWindowTest() : GameWindowTest("challenge_window_test_", "challenge_window_") {}
};

TEST_F(ChallengeWindowTest, TheCalendarOpensTheMedalRoom) {
    Launch({"--dialogs", "--open", "Challenge"});
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    Sleep(3);
    auto calendar = Screenshot("calendar");
    ASSERT_TRUE(calendar) << "no screenshot";
    ASSERT_EQ(calendar->width(), kWidth);

    // The Medals button sits at (-400, 670) from the panel's centre, in 1080 x 1920 units.
    ASSERT_EQ(Click(70, 145), 0);
    Sleep(1.5);
    auto room = Screenshot("medal_room");
    ASSERT_TRUE(room);
    EXPECT_GT(Changed(*calendar, *room), 5000) << "the medal room covers the calendar";
}

}  // namespace
