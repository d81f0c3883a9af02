// The daily dialogs' way to the shell's entry buttons: with a hook missing each call does the safe
// nothing, and whoever waits on the daily button's pulse still goes on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "support/LogRecorder.h"
#include "tasks/ui/EntryButtonHooks.h"

namespace {

// Checks the static hooks of EntryButtonHooks both ways: filled with lambdas, where a wrapper call
// must reach its hook, and set to null, where the calls must pass quietly. The hooks are
// process-wide state, so the fixture copies all five before a test and puts them back after it.
// That matters because the first test installs lambdas that capture its own locals by reference;
// left in place, they would dangle once it returns.
struct EntryButtonHooksTest : ::testing::Test {
    void SetUp() override {
        // Filled by position: the values must stand in the order in which Saved declares its
        // members. The last three share one type, so swapping them would still compile and then
        // restore the wrong hooks.
        saved = {EntryButtonHooks::dailyButtonWorldPos, EntryButtonHooks::dailyButtonAnimation,
                 EntryButtonHooks::refreshDailyGoalIcon, EntryButtonHooks::refreshDailySignIcon,
                 EntryButtonHooks::refreshChallengeNewTag};
    }
    void TearDown() override {
        EntryButtonHooks::dailyButtonWorldPos = saved.worldPos;
        EntryButtonHooks::dailyButtonAnimation = saved.animation;
        EntryButtonHooks::refreshDailyGoalIcon = saved.goal;
        EntryButtonHooks::refreshDailySignIcon = saved.sign;
        EntryButtonHooks::refreshChallengeNewTag = saved.challenge;
    }
    struct Saved {
        std::function<std::optional<engine::Vector3>()> worldPos;
        std::function<void(float, std::function<void()>)> animation;
        std::function<void()> goal, sign, challenge;
    } saved;
};

}  // namespace

TEST_F(EntryButtonHooksTest, CallsReachTheInstalledHooks) {
    int goal = 0, sign = 0, challenge = 0;
    float pulsedTo = 0;
    EntryButtonHooks::dailyButtonWorldPos = [] { return std::optional<engine::Vector3>(engine::Vector3{1, 2, 3}); };
    EntryButtonHooks::dailyButtonAnimation = [&](float endScale, std::function<void()> callBack) {
        pulsedTo = endScale;
        callBack();
    };
    EntryButtonHooks::refreshDailyGoalIcon = [&] { ++goal; };
    EntryButtonHooks::refreshDailySignIcon = [&] { ++sign; };
    EntryButtonHooks::refreshChallengeNewTag = [&] { ++challenge; };

    const auto pos = EntryButtonHooks::DailyButtonWorldPos();
    ASSERT_TRUE(pos.has_value());
    EXPECT_FLOAT_EQ(pos->y, 2);
    int waited = 0;
    EntryButtonHooks::DailyButtonAnimation(1.4f, [&] { ++waited; });
    EXPECT_FLOAT_EQ(pulsedTo, 1.4f);
    EXPECT_EQ(waited, 1);
    EntryButtonHooks::RefreshDailyGoalIcon();
    EntryButtonHooks::RefreshDailySignIcon();
    EntryButtonHooks::RefreshChallengeNewTag();
    EXPECT_EQ(goal, 1);
    EXPECT_EQ(sign, 1);
    EXPECT_EQ(challenge, 1);
}

TEST_F(EntryButtonHooksTest, UnsetHooksDoNothingButTheWaiterStillGoesOn) {
    EntryButtonHooks::dailyButtonWorldPos = nullptr;
    EntryButtonHooks::dailyButtonAnimation = nullptr;
    EntryButtonHooks::refreshDailyGoalIcon = nullptr;
    EntryButtonHooks::refreshDailySignIcon = nullptr;
    EntryButtonHooks::refreshChallengeNewTag = nullptr;
    test_support::LogRecorder recorder;
    int waited = 0;
    // The second round repeats every miss: 12 calls in all, against at most 5 error logs.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(EntryButtonHooks::DailyButtonWorldPos().has_value());
        EntryButtonHooks::DailyButtonAnimation(1.4f, [&] { ++waited; });
        // With the hook missing, a null callback must be tolerated too.
        EntryButtonHooks::DailyButtonAnimation(1.4f, nullptr);
        EntryButtonHooks::RefreshDailyGoalIcon();
        EntryButtonHooks::RefreshDailySignIcon();
        EntryButtonHooks::RefreshChallengeNewTag();
    }
    // One callback per round; the null one adds nothing.
    EXPECT_EQ(waited, 2);
    // Five hooks, each reported once at most however often it is missed.
    EXPECT_LE(recorder.Count(engine::LogType::Error), 5);
}
