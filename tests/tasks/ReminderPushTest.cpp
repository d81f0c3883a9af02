// The idle, evening and noon reminders: what each schedules for which moment and text, how the
// deliveries are counted, and the switches.
#include <climits>
#include <string>

#include "PushTestSupport.h"
#include "foundation/data/Player.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/push/ZuPush.h"
#include "tasks/TaskIdlePush.h"
#include "tasks/TaskNightPush.h"
#include "tasks/TaskNoonPush.h"

namespace {

using push_test::PushFixture;

// Adds to the shared push fixture short accessors for the three reminder tasks and for their
// stored settings, so a test can drive a task directly and then look at what was scheduled and
// what was stored.
class ReminderTest : public PushFixture {
protected:
    void TearDown() override {
        // The hook is static and outlives the test; left set, it would feed this test's claimed
        // count into the next one.
        TaskNightPush::finishedAndClaimedCountForTests = nullptr;
        PushFixture::TearDown();
    }
    static TaskIdlePush& Idle() { return *TaskIdlePush::S(); }
    static TaskNightPush& Night() { return *TaskNightPush::S(); }
    static TaskNoonPush& Noon() { return *TaskNoonPush::S(); }
    // The default of -99 keeps a missing key apart from a stored 0, so a check against 0 also
    // proves that the key was written.
    static int Setting(int task, const char* name) {
        return PlayerPrefsMgr::GetInt("Task_" + std::to_string(task) + "_" + name, -99);
    }
    static void Claimed(int n) {
        // Captures n by value, because the hook runs long after this helper has returned.
        TaskNightPush::finishedAndClaimedCountForTests = [n] { return n; };
    }
    // Overloads the accessor above: with a number it gives the formatted evening text to compare
    // with, without one it gives the task.
    static std::string Night(int textNumber) {
        return ZuPush::FormatPushStr(Loc::Get("DailyNightPush" + std::to_string(textNumber)));
    }
};

TEST_F(ReminderTest, TheFirstDepartureSchedulesTheIdleReminderAndTheReturnCountsIt) {
    At(2024, 5, 10, 14, 0, 0);
    Idle().OnEnterBackground();
    EXPECT_EQ(Due(11200), Local(2024, 5, 10, 14, 3, 0));
    EXPECT_EQ(Pending(11200)->seconds, 180);
    EXPECT_EQ(Body(11200), ZuPush::FormatPushStr(Text("IdlePush1")));
    // With nothing stored, one departure already brings the count to 2, as if it had begun at 1.
    // That is why the very first trip schedules a reminder.
    EXPECT_EQ(Setting(12, "PauseTimes"), 2);
    EXPECT_EQ(Setting(12, "PushAppearTime"), Local(2024, 5, 10, 14, 3, 0));
    EXPECT_FALSE(PlayerPrefsMgr::backupKeyMap().count("Task_12_PauseTimes"));

    At(2024, 5, 10, 14, 10, 0);
    // The return at 14:10 lies after the due time of 14:03, so the reminder counts as delivered:
    // the text index moves from 0 to 1, and the departure count and the appear time go back to 0.
    Idle().OnEnterForeground();
    EXPECT_EQ(Pending(11200), nullptr);
    EXPECT_EQ(Setting(12, "PauseTimes"), 0);
    EXPECT_EQ(Setting(12, "PushStrIndex"), 1);
    EXPECT_EQ(Setting(12, "PushAppearTime"), 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ZuPush_AwakenStatus11200"), 1);

    // The count restarted at 0: the next reminder needs two more trips, with the next text.
    At(2024, 5, 10, 15, 0, 0);
    // From a stored 0 this trip gives 1, which schedules nothing; the trip at 15:10 gives 2 and
    // uses text number index + 1, here 2.
    Idle().OnEnterBackground();
    EXPECT_EQ(Pending(11200), nullptr);
    At(2024, 5, 10, 15, 5, 0);
    Idle().OnEnterForeground();
    At(2024, 5, 10, 15, 10, 0);
    Idle().OnEnterBackground();
    EXPECT_EQ(Body(11200), ZuPush::FormatPushStr(Text("IdlePush2")));
}

// A departure count at the top of its range stops there, so the reminder keeps firing.
TEST_F(ReminderTest, ADepartureCountAtTheTopStaysThereAndStillSchedules) {
    // A plain increment of INT_MAX would overflow a signed int, so the last row has to stay where
    // it is and still schedule.
    struct Case {
        int stored, after;
    } cases[] = {{INT_MAX - 2, INT_MAX - 1}, {INT_MAX - 1, INT_MAX}, {INT_MAX, INT_MAX}};
    int hour = 14;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefsMgr::SetInt("Task_12_PauseTimes", c.stored, false);
        // Clears the appear time that the row before left behind, so each row starts with no
        // reminder outstanding.
        PlayerPrefsMgr::SetInt("Task_12_PushAppearTime", 0, false);
        At(2024, 5, 10, hour++, 0, 0);
        Idle().OnEnterBackground();
        EXPECT_EQ(Setting(12, "PauseTimes"), c.after);
        // The clock line has already advanced hour, so the row's own hour is hour - 1: the first
        // row runs at 14 and is due at 14:03.
        EXPECT_EQ(Due(11200), Local(2024, 5, 10, hour - 1, 3, 0));
    }
}

TEST_F(ReminderTest, TheIdleReminderIsMovedIntoTheDaytime) {
    // Each due time starts as departure plus 180 seconds. 20:02:30 gives 20:05:30, which is still
    // allowed; 20:10 gives 20:13, too late, and moves to 8:05 the next morning. 7:00 moves to 8:05
    // the same day, while 23:59 has already crossed midnight and lands on the 11th.
    struct Case { int h, m, s; int64_t due; } cases[] = {
        {20, 2, 30, Local(2024, 5, 10, 20, 5, 30)}, {20, 10, 0, Local(2024, 5, 11, 8, 5)},
        {7, 0, 0, Local(2024, 5, 10, 8, 5)},        {23, 59, 0, Local(2024, 5, 11, 8, 5)},
        {8, 2, 0, Local(2024, 5, 10, 8, 5)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m));
        PlayerPrefsMgr::SetInt("Task_12_PauseTimes", 1, false);
        // The rows jump back and forth in time, so the stamp of the row before must not take part
        // in the check for trips close together.
        PlayerPrefsMgr::SetInt("Task_12_PauseTimeStamp", 0, false);
        At(2024, 5, 10, c.h, c.m, c.s);
        Idle().OnAppQuit();
        EXPECT_EQ(Due(11200), c.due);
    }
}

TEST_F(ReminderTest, TripsCloseTogetherCountOnceAndTheGamesOwnPausesScheduleNothing) {
    At(2024, 5, 10, 14, 0, 0);
    // An explicit 0 is needed: with the key missing, the first trip would already schedule.
    PlayerPrefsMgr::SetInt("Task_12_PauseTimes", 0, false);
    Idle().OnEnterBackground();
    At(Local(2024, 5, 10, 14, 0, 1));
    Idle().OnEnterBackground();
    EXPECT_EQ(Setting(12, "PauseTimes"), 1);
    EXPECT_EQ(Pending(11200), nullptr);

    // The flag is static and shared with other tests, so it is put back to false by hand at the
    // end.
    PnJni::sIsPausedByApp = true;  // an ad or a purchase sent the player away
    At(2024, 5, 10, 14, 5, 0);
    Idle().OnEnterBackground();
    EXPECT_EQ(Pending(11200), nullptr);
    EXPECT_EQ(Setting(12, "PauseTimes"), 1);
    Idle().OnAppQuit();  // quitting schedules whatever the flag
    // The ignored pause left the count at 1; quitting brings it to 2, and 14:05 plus 180 seconds
    // is 14:08.
    EXPECT_EQ(Due(11200), Local(2024, 5, 10, 14, 8, 0));
    PnJni::sIsPausedByApp = false;
}

TEST_F(ReminderTest, AStampAheadOfTheClockDoesNotBlockTheNextReminder) {
    At(2024, 5, 10, 14, 0, 0);
    // The stamp lies a day ahead, so the time since the last trip comes out negative. Taken simply
    // as less than 2 seconds, it would swallow this departure.
    PlayerPrefsMgr::SetInt("Task_12_PauseTimeStamp", static_cast<int>(Local(2024, 5, 11, 14)), false);
    PlayerPrefsMgr::SetInt("Task_12_PauseTimes", 1, false);
    Idle().OnEnterBackground();
    EXPECT_EQ(Due(11200), Local(2024, 5, 10, 14, 3, 0));
}

TEST_F(ReminderTest, StoredSecondsWrapPast2038AndTheTextIndexReadsModuloFive) {
    // 2040: stored seconds are negative 32-bit numbers, compared by wrapping.
    At(2040, 6, 1, 14, 0, 0);
    // 7 modulo 5 is 2, which selects text 3. After the delivery the stored index is 3, counted on
    // from the reduced value and not from 7.
    PlayerPrefsMgr::SetInt("Task_12_PushStrIndex", 7, false);
    Idle().OnEnterBackground();
    EXPECT_EQ(Due(11200), Local(2040, 6, 1, 14, 3, 0));
    EXPECT_EQ(Body(11200), ZuPush::FormatPushStr(Text("IdlePush3")));
    At(2040, 6, 1, 14, 0, 1);
    Idle().OnEnterBackground();
    EXPECT_EQ(Setting(12, "PauseTimes"), 2);  // within 2 s: once
    At(2040, 6, 1, 14, 10, 0);
    Idle().OnEnterForeground();
    EXPECT_EQ(Setting(12, "PauseTimes"), 0);
    EXPECT_EQ(Setting(12, "PushStrIndex"), 3);
}

TEST_F(ReminderTest, CommonSwitchOffCancelsTheIdleAndSeriesButNotTheGoalsReminder) {
    At(2024, 5, 10, 14, 0, 0);
    Claimed(1);
    DataMgr::S().player().set_dailyWinCount(2);
    Idle().OnEnterBackground();
    Night().OnEnterBackground();
    Noon().OnEnterBackground();
    // One idle reminder, one goals reminder, 30 evenings, one next-day noon and four Saturdays.
    // The claimed count and the wins set above are what bring in the goals and next-day reminders.
    EXPECT_EQ(android::Simulator::S().notifications.size(), 1u + 1 + 30 + 1 + 4);
    ZuPush::set_commonPushIsOpen(false);
    Idle().OnRefreshPush();
    Night().OnRefreshPush();
    Noon().OnRefreshPush();
    ASSERT_EQ(android::Simulator::S().notifications.size(), 1u);
    EXPECT_EQ(Due(11400), Local(2024, 5, 10, 19, 35));
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ZuPush_AwakenStatus11200"), 1);
    // 11629 is the last of the 30 evenings, so this shows that cancelling walks the whole series.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ZuPush_AwakenStatus11629"), 1);
    ZuPush::set_commonPushIsOpen(true);
    ZuPush::set_basePushIsOpen(false);
    Night().OnRefreshPush();
    EXPECT_TRUE(android::Simulator::S().notifications.empty());
}

TEST_F(ReminderTest, TheGoalsReminderComesOnlyBeforeItsTimeWithSomeGoalsClaimed) {
    // The goals reminder needs an hour before 19:35 and one or two of the three goals claimed.
    // When it is scheduled, the 19:50 series skips that evening and starts on the 11th; at 20:00
    // both times have passed, so the series starts on the 11th as well.
    struct Case { const char* name; int hour; int claimed; bool goals; int firstDay; } cases[] = {
        {"one_claimed_at_18", 18, 1, true, 11}, {"two_claimed_at_18", 18, 2, true, 11},
        {"one_claimed_at_20", 20, 1, false, 11}, {"none_at_18", 18, 0, false, 10}, {"all_at_18", 18, 3, false, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        android::Simulator::S().notifications.clear();
        At(2024, 5, 10, c.hour);
        Claimed(c.claimed);
        Night().OnEnterBackground();
        EXPECT_EQ(Due(11400), c.goals ? Local(2024, 5, 10, 19, 35) : -1);
        if (c.goals) {
            EXPECT_EQ(Body(11400), ZuPush::FormatPushStr(Text("DailyTaskPush")));
        }
        for (int k = 0; k < 30; ++k) EXPECT_EQ(Due(11600 + k), Local(2024, 5, c.firstDay, 19, 50) + k * 86400) << k;
        EXPECT_EQ(Body(11600), Night(1));
        EXPECT_EQ(Body(11629), Night(30));
    }
}

TEST_F(ReminderTest, DeliveredNightsMoveTheTextsOnAndTheSeriesKeepsItsWallClockTime) {
    engine::Clock::SetTimeZoneForTests("Europe/Berlin");
    At(2026, 3, 27, 12);
    PlayerPrefsMgr::SetInt("Task_14_NightPushStrIndex", 28, false);
    Night().OnEnterBackground();
    // Each date is built from the calendar, not by adding 86400 seconds: the clocks go forward on
    // 29 March 2026, so the step from the 28th to the 29th is 23 hours.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Due(11600 + k), Local(2026, 3, 27 + k, 19, 50)) << k;
    // Index 28 gives text 29; two nights later the number would be 31 and wraps to 1.
    EXPECT_EQ(Body(11600), Night(29));
    EXPECT_EQ(Body(11602), Night(1));
    // Three came due while away (the third on the night of the change).
    At(2026, 3, 29, 21);
    Night().OnEnterForeground();
    // 28 plus three deliveries is 31, which wraps to 1 modulo 30.
    EXPECT_EQ(Setting(14, "NightPushStrIndex"), 1);
    Night().OnEnterBackground();
    EXPECT_EQ(Due(11600), Local(2026, 3, 30, 19, 50));
    EXPECT_EQ(Body(11600), Night(2));
    // A restored index out of range reads modulo 30.
    PlayerPrefsMgr::SetInt("Task_14_NightPushStrIndex", 61, false);
    Night().OnAppQuit();
    EXPECT_EQ(Body(11600), Night(2));
}

TEST_F(ReminderTest, TheNextDayNoonReminderComesOnceAndSaturdaysAreNotRemindedTwice) {
    // Friday 10 May 2024, with wins today.
    DataMgr::S().player().set_dailyWinCount(3);
    At(2024, 5, 10, 18);
    Noon().OnEnterBackground();
    EXPECT_EQ(Due(11500), Local(2024, 5, 11, 12, 35));
    EXPECT_EQ(Body(11500), ZuPush::ReplaceAll(ZuPush::FormatPushStr(Text("NextNoonPush")), "#YesterdayRounds#", "3"));
    // The next-day reminder already falls on Saturday the 11th, so the weekly series begins on the
    // 18th; otherwise two reminders would come at the same minute.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Due(11700 + k), Local(2024, 5, 18, 12, 35) + k * 7 * 86400) << k;
    EXPECT_EQ(Body(11700), ZuPush::FormatPushStr(Text("SatNoonPush1")));

    // Delivered on Saturday: never again; the Saturday series starts the following Saturday.
    At(2024, 5, 11, 13);
    Noon().OnEnterForeground();
    EXPECT_EQ(Setting(13, "NextNoonIsPushed"), 1);
    Noon().OnEnterBackground();
    EXPECT_EQ(Pending(11500), nullptr);
    EXPECT_EQ(Due(11700), Local(2024, 5, 18, 12, 35));

    // A Friday without the next-day reminder: the next day's Saturday.
    At(2024, 5, 17, 18);
    Noon().OnEnterBackground();
    EXPECT_EQ(Due(11700), Local(2024, 5, 18, 12, 35));
    // Two Saturdays came due: the texts move on by two.
    At(2024, 5, 25, 13);
    Noon().OnEnterForeground();
    EXPECT_EQ(Setting(13, "SatNoonPushStrIndex"), 2);
    Noon().OnEnterBackground();
    EXPECT_EQ(Body(11700), ZuPush::FormatPushStr(Text("SatNoonPush3")));
    // The series runs through texts 3, 4 and then 1, since there are four of them.
    EXPECT_EQ(Body(11702), ZuPush::FormatPushStr(Text("SatNoonPush1")));
}

TEST_F(ReminderTest, NoWinsTodayNoNextDayReminderOnWeekdays) {
    At(2024, 5, 8, 18);  // Wednesday
    Noon().OnEnterBackground();
    EXPECT_EQ(Pending(11500), nullptr);
    // With no next-day reminder in the way, the series takes the coming Saturday, the 11th.
    EXPECT_EQ(Due(11700), Local(2024, 5, 11, 12, 35));
}

}  // namespace
