// The deferred banners: offered every 0.1 s of scaled time while running and none is up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "foundation/ui/NotificationMgr.h"

namespace {

// A step that adds up to 0.1 s exactly in floats: two frames.
constexpr double kDt = 0.0625;

// Steps the banner manager frame by frame and records which banners it asks about and which it
// shows. Queue registers a checker and a shower that write to the fixture's lists; the shower also
// keeps the callback with which a test later reports the banner finished. The manager is a
// singleton, so it is reset before and after each test, and it offers nothing until a test sets it
// running. With frames of 0.0625 s, the second frame is the first to pass the 0.1 s interval.
class NotificationMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerLoop::ResetForTests();
        Mgr().Reset();
    }
    void TearDown() override {
        // The queued lambdas hold a pointer to this fixture, and the manager outlives it, so they
        // must be gone before the fixture is destroyed.
        Mgr().Reset();
        engine::PlayerLoop::ResetForTests();
    }
    static NotificationMgr& Mgr() { return NotificationMgr::S(); }
    // One frame as the game manager runs it.
    static void Frame(double dt = kDt) {
        // Time advances first, so Update already sees this frame's step.
        engine::PlayerLoop::Tick(dt);
        Mgr().Update();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // A banner whose checker answers `allow` and whose shower keeps the finished action.
    void Queue(NotificationID id, bool* allow, const std::string& label) {
        // The checker reads allow through the pointer each time it is asked, so a test can change
        // the answer while the banner is queued; the bool must live as long as the banner can be
        // asked about.
        Mgr().SetNotification(
            id,
            [this, allow, label] {
                asked.push_back(label);
                return *allow;
            },
            [this, label](std::function<void()> done) {
                shown.push_back(label);
                // Overwritten by each banner shown, so a test that needs an earlier callback has
                // to copy it.
                finish = std::move(done);
            });
    }

    std::vector<std::string> asked, shown;
    std::function<void()> finish;
};

TEST_F(NotificationMgrTest, NothingIsOfferedWhileNotRunning) {
    bool allow = true;
    Queue(NotificationID::DailyGoals, &allow, "goals");
    // Fifty frames are 3.125 s, time for some thirty offers if the manager were running.
    Frames(50);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(NotificationMgrTest, FirstRunningFrameAfterResetOffersAtOnce) {
    bool allow = true;
    Queue(NotificationID::DailyGoals, &allow, "goals");
    Mgr().set_isRunning(true);
    Frame();
    EXPECT_EQ(shown, (std::vector<std::string>{"goals"}));
    // A banner leaves the queue when it is shown, not when it reports that it is finished.
    EXPECT_EQ(Mgr().queuedCount(), 0);
    EXPECT_TRUE(Mgr().isShowing());
}

TEST_F(NotificationMgrTest, RefusedBannerIsAskedAgainEveryTenthOfASecondAndHoldsBackTheOthers) {
    bool goals = false, challenge = true;
    Queue(NotificationID::DailyGoals, &goals, "goals");
    Queue(NotificationID::Challenge, &challenge, "challenge");
    Mgr().set_isRunning(true);
    Frame();  // at once after the reset
    EXPECT_EQ(asked.size(), 1u);
    Frame();  // 0.0625 s: not yet
    EXPECT_EQ(asked.size(), 1u);
    Frame();  // 0.125 s
    EXPECT_EQ(asked, (std::vector<std::string>{"goals", "goals"}));
    EXPECT_TRUE(shown.empty());
    goals = true;
    // The last question came at 0.125 s and restarted the interval, so the changed answer is
    // noticed two frames later.
    Frames(2);
    EXPECT_EQ(shown, (std::vector<std::string>{"goals"}));
}

TEST_F(NotificationMgrTest, NextBannerWaitsForTheFinishedReportThenATenthOfASecond) {
    bool allow = true;
    Queue(NotificationID::DailyGoals, &allow, "goals");
    Queue(NotificationID::Challenge, &allow, "challenge");
    Mgr().set_isRunning(true);
    Frame();
    Frames(20);  // the first is up: nothing more is offered
    EXPECT_EQ(asked, (std::vector<std::string>{"goals"}));
    finish();
    // The 20 frames spent on screen do not count towards the pause. It starts with the report:
    // 0.0625 s after it is too early, 0.125 s is enough.
    Frame();
    EXPECT_EQ(shown.size(), 1u);
    Frame();
    EXPECT_EQ(shown, (std::vector<std::string>{"goals", "challenge"}));
}

TEST_F(NotificationMgrTest, OffersStandStillWhileTheTimeScaleIsZero) {
    bool allow = false;
    Queue(NotificationID::DailyGoals, &allow, "goals");
    Mgr().set_isRunning(true);
    Frame();
    engine::Time::set_timeScale(0);
    // At scale 0 these frames add no scaled time. Had they counted, 1.25 s would have brought
    // several more questions.
    Frames(20);
    EXPECT_EQ(asked.size(), 1u);
    engine::Time::set_timeScale(1);
    Frames(2);
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(NotificationMgrTest, SecondRegistrationOfAnIdKeepsTheFirst) {
    bool allow = true;
    Queue(NotificationID::DailyGoals, &allow, "first");
    Queue(NotificationID::DailyGoals, &allow, "second");
    EXPECT_EQ(Mgr().queuedCount(), 1);
    Mgr().set_isRunning(true);
    Frame();
    EXPECT_EQ(shown, (std::vector<std::string>{"first"}));
}

TEST_F(NotificationMgrTest, CancelRemovesAQueuedBannerButNotOneOnScreen) {
    bool allow = true;
    Queue(NotificationID::Challenge, &allow, "challenge");
    Queue(NotificationID::DailyGoals, &allow, "goals");
    // Challenge was registered first and would be shown first, so seeing goals proves that it was
    // removed.
    Mgr().CancelNotification(NotificationID::Challenge);
    Mgr().set_isRunning(true);
    Frame();
    EXPECT_EQ(shown, (std::vector<std::string>{"goals"}));
    Mgr().CancelNotification(NotificationID::DailyGoals);
    EXPECT_TRUE(Mgr().isShowing());
    finish();
    EXPECT_FALSE(Mgr().isShowing());
}

TEST_F(NotificationMgrTest, StoppingKeepsTheQueueAndResetEmptiesIt) {
    bool allow = false;
    // A refusing checker keeps the banner in the queue through the running frame, so there is
    // something left to count after the stop.
    Queue(NotificationID::DailyGoals, &allow, "goals");
    Mgr().set_isRunning(true);
    Frame();
    Mgr().OnApplicationQuit();
    EXPECT_FALSE(Mgr().isRunning());
    EXPECT_EQ(Mgr().queuedCount(), 1);
    Mgr().Reset();
    EXPECT_EQ(Mgr().queuedCount(), 0);
}

TEST_F(NotificationMgrTest, FinishedReportFromBeforeAResetDoesNotReleaseTheNextBanner) {
    bool allow = true;
    Queue(NotificationID::DailyGoals, &allow, "old");
    Mgr().set_isRunning(true);
    Frame();
    // Copied because showing the next banner overwrites finish.
    std::function<void()> stale = finish;
    Mgr().Reset();
    Queue(NotificationID::Challenge, &allow, "new");
    Queue(NotificationID::DailyGoals, &allow, "after");
    Mgr().set_isRunning(true);
    Frame();
    EXPECT_EQ(shown.back(), "new");
    // The old callback must not mark the new banner as finished, or the one queued behind it could
    // be offered while the new one is still on screen.
    stale();
    EXPECT_TRUE(Mgr().isShowing());
}

}  // namespace
