// The sign-in cycle by local calendar dates, the claim list read safely, the new-day notice that
// keeps a collection, the popup conditions and the next day's reminder 11300.
#include <string>

#include "PushTestSupport.h"
#include "engine/core/Application.h"
#include "foundation/data/Player.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/push/ZuPush.h"
#include "support/LogRecorder.h"
#include "tasks/TaskDailySign.h"

namespace {

using push_test::PushFixture;

// Test bodies reach the task through Sign() and seed or read its stored state through preferences,
// so what the task persists is checked apart from what its methods answer.
class TaskDailySignTest : public PushFixture {
protected:
    static TaskDailySign& Sign() { return *TaskDailySign::S(); }
    static std::string List() { return PlayerPrefsMgr::GetString("Task_4_DailyAwardMultipleList"); }
    // Writes the three stored values directly, without going through the task, so a test can start
    // from states that a normal collection would not leave, such as a malformed time or a short
    // list.
    static void Store(const std::string& awardTime, int awardDay, const std::string& list) {
        PlayerPrefsMgr::SetString("Task_4_DailyAwardTime", awardTime, true);
        PlayerPrefsMgr::SetInt("Task_4_DailyAwardDay", awardDay, true);
        PlayerPrefsMgr::SetString("Task_4_DailyAwardMultipleList", list, true);
    }
    static void SetWins(int wins) { DataMgr::S().player().set_totalWinCount(wins); }
};

struct CycleCase {
    const char* name;
    // Subtracted from 10 May: 1 gives 9 May and -1 gives 11 May.
    int daysAgo;  // of the last collection; negative: in the future
    // Only nullptr falls back to daysAgo; an empty string is itself a case and is stored as it is.
    const char* awardTime;  // used instead when not null
    int awardDay;
    int expectDay;
    // True when asking for the day must also clear the stored list and set the stored day to 0.
    bool listReset;
};

class SignCycle : public TaskDailySignTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(SignCycle, TodaysCycleDayFollowsTheLocalDatesOfTheLastCollection) {
    const CycleCase& c = GetParam();
    At(2024, 5, 10, 12);
    // The collection is at 08:00 and the current time is 12:00, so one day ago is 28 hours back
    // while today is only 4.
    const std::string when = c.awardTime ? c.awardTime : std::to_string(Local(2024, 5, 10 - c.daysAgo, 8));
    Store(when, c.awardDay, "1,1,5,1,1,1,1");
    // This call is what writes the reset, so it has to come before the reads of the list and the
    // stored day.
    EXPECT_EQ(Sign().GetCurrentSignedDay(), c.expectDay);
    EXPECT_EQ(List(), c.listReset ? "0,0,0,0,0,0,0" : "1,1,5,1,1,1,1");
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_4_DailyAwardDay"), c.listReset ? 0 : c.awardDay);
}

// The day after a collection continues the cycle, so 3 gives 4, and 7 wraps to 1 with a cleared
// list. A gap of two dates or an unreadable time also restarts at 1. The same date keeps its day,
// and a date ahead of the clock gives 0 while the stored values stay. A time with a fraction
// counts as unreadable, although it is a number.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignCycle,
    ::testing::Values(CycleCase{"day7_yesterday", 1, nullptr, 7, 1, true}, CycleCase{"day3_yesterday", 1, nullptr, 3, 4, false},
                      CycleCase{"day3_two_days_ago", 2, nullptr, 3, 1, true}, CycleCase{"day7_today", 0, nullptr, 7, 7, false},
                      CycleCase{"day2_today", 0, nullptr, 2, 2, false}, CycleCase{"none_today", 0, nullptr, 0, 0, false},
                      CycleCase{"nothing_recorded_yesterday", 1, nullptr, 0, 1, true},
                      CycleCase{"collected_tomorrow", -1, nullptr, 4, 0, false}, CycleCase{"empty_time", 0, "", 4, 1, true},
                      CycleCase{"abc_time", 0, "abc", 4, 1, true}, CycleCase{"fraction_time", 0, "1715328000.5", 4, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskDailySignTest, CycleDaysAreCalendarDatesAcrossTheSpringChange) {
    // The zone comes first, because the local times below are turned into instants by its rules.
    engine::Clock::SetTimeZoneForTests("Europe/Berlin");
    Store(std::to_string(Local(2024, 3, 30, 23, 30)), 2, "1,1,0,0,0,0,0");
    // 22.5 hours later, but the next calendar date.
    At(2024, 3, 31, 23, 0);
    // Stored day 2 plus one calendar date gives 3; counting full 24-hour periods would give none
    // and leave the cycle at day 2.
    EXPECT_EQ(Sign().GetCurrentSignedDay(), 3);
    EXPECT_FALSE(Sign().GetTodayIsSigned());
    EXPECT_EQ(Sign().GetDailyAwardMultiple(2), 1);
    // Day 3 is today and not collected yet, so its stored 0 is not raised the way an earlier day's
    // would be.
    EXPECT_EQ(Sign().GetDailyAwardMultiple(3), 0);
}

TEST_F(TaskDailySignTest, ClaimStatesReadSafelyAndEarlierDaysCountAsCollected) {
    At(2024, 5, 10);
    {
        test_support::LogRecorder log;
        // Valid days are 1 to 7. Outside them the answer is 2 plus one logged error, but 2 can
        // also be a stored entry, as in the list "1,2" below, so the value alone does not show a
        // bad day.
        EXPECT_EQ(Sign().GetDailyAwardMultiple(0), 2);
        EXPECT_EQ(Sign().GetDailyAwardMultiple(8), 2);
        EXPECT_EQ(log.Count(engine::LogType::Error), 2);
        EXPECT_TRUE(log.Has(engine::LogType::Error, "TaskDailySign GetDailyAwardMultiple Error!"));
    }
    // Collected yesterday on day 3: today is day 4, days 1 to 3 read collected even at "0".
    Store(std::to_string(Local(2024, 5, 9, 8)), 3, "0,5,0,0,0,0,0");
    EXPECT_EQ(Sign().GetDailyAwardMultiple(1), 1);
    // Only a 0 is lifted to 1 for an earlier day; a stored 5 is returned unchanged.
    EXPECT_EQ(Sign().GetDailyAwardMultiple(2), 5);
    EXPECT_EQ(Sign().GetDailyAwardMultiple(3), 1);
    EXPECT_EQ(Sign().GetDailyAwardMultiple(4), 0);

    // A restored list may hold anything: short, not numbers, negative.
    struct { const char* list; int day1, day2, day7; } lists[] = {
        {"1,2", 1, 2, 0}, {"a,b", 0, 0, 0}, {"-1,0,0,0,0,0,0", 0, 0, 0}, {"", 0, 0, 0}, {"1,1,1,1,1,1,1,9,9", 1, 1, 1}};
    // Missing, non-numeric and negative entries read 0, and entries after the seventh are ignored.
    for (const auto& l : lists) {
        SCOPED_TRACE(l.list);
        // With no time and day 0 there are no earlier days to count as collected, so each answer
        // comes from the list text alone.
        Store("", 0, l.list);
        EXPECT_EQ(Sign().GetDailyAwardMultiple(1), l.day1);
        EXPECT_EQ(Sign().GetDailyAwardMultiple(2), l.day2);
        EXPECT_EQ(Sign().GetDailyAwardMultiple(7), l.day7);
    }
    Store(std::to_string(Local(2024, 5, 10, 8)), 1, "1,2");
    // The value comes first and the day second: this stores 5 for day 1, and the short list "1,2"
    // is padded with zeros.
    Sign().SetDailyAwardMultiple(5, 1);
    EXPECT_EQ(List(), "5,2,0,0,0,0,0");  // writes keep seven entries
    // Day 9 is outside the cycle, so the write is dropped and the list stays.
    Sign().SetDailyAwardMultiple(3, 9);
    EXPECT_EQ(List(), "5,2,0,0,0,0,0");
    // A negative value clears the whole list, including the 2 of day 2, not just the entry it
    // names.
    Sign().SetDailyAwardMultiple(-1, 1);
    EXPECT_EQ(List(), "0,0,0,0,0,0,0");
    // A negative stored day is read as 0, and the read also writes the corrected 0 back.
    PlayerPrefsMgr::SetInt("Task_4_DailyAwardDay", -3, true);
    EXPECT_EQ(Sign().GetDailyAwardDay(), 0);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_4_DailyAwardDay"), 0);
}

TEST_F(TaskDailySignTest, ANewDayNoticeLeavesTodaysCollectionAlone) {
    At(2024, 5, 10, 9);
    Sign().SetTodayIsSigned(1);
    Sign().SetDailyAwardMultiple(1, 1);
    ASSERT_TRUE(Sign().GetTodayIsSigned());
    // The framework's notice after a zone change on the same date.
    engine::Clock::SetTimeZoneForTests("Asia/Tokyo");
    // 09:00 UTC is 18:00 in Tokyo, still 10 May, so the notice must not clear the entry just
    // collected.
    Sign().OnNewDay();
    EXPECT_EQ(Sign().GetDailyAwardMultiple(1), 1);
    EXPECT_EQ(List(), "1,0,0,0,0,0,0");
    // A real new day: today's entry reads not collected.
    engine::Clock::SetTimeZoneForTests("UTC");
    // One date after the recorded collection on day 1, which makes today day 2.
    At(2024, 5, 11, 9);
    Sign().OnNewDay();
    EXPECT_EQ(Sign().GetCurrentSignedDay(), 2);
    EXPECT_EQ(Sign().GetDailyAwardMultiple(2), 0);
}

TEST_F(TaskDailySignTest, PopupsNeedFiveWinsAnUncollectedDayAndTheFreeVideoOrTime) {
    At(2024, 5, 10, 9);
    SetWins(4);
    EXPECT_FALSE(Sign().hasAppLaunchNotificationUI());
    EXPECT_FALSE(Sign().hasBackToHomeNotificationUI());
    // Five wins is the first count that passes; four is refused for both popups.
    SetWins(5);
    EXPECT_TRUE(Sign().hasAppLaunchNotificationUI());  // the free first video
    EXPECT_TRUE(Sign().hasBackToHomeNotificationUI());

    // The launch popup needs the free first video or a loaded one, while the back-to-home popup
    // can also open on elapsed time.
    Sign().set_firstVideo(false);  // and no video is loaded on the desktop
    EXPECT_FALSE(Sign().hasAppLaunchNotificationUI());
    EXPECT_TRUE(Sign().hasBackToHomeNotificationUI());  // no new-day notice in this process yet
    // The notice at 09:00:00 starts a wait of 120 seconds: 119 seconds later the popup is still
    // held back, at 120 it may open.
    Sign().OnNewDay();
    EXPECT_FALSE(Sign().hasBackToHomeNotificationUI());
    At(Local(2024, 5, 10, 9) + 119);
    EXPECT_FALSE(Sign().hasBackToHomeNotificationUI());
    At(Local(2024, 5, 10, 9) + 120);
    EXPECT_TRUE(Sign().hasBackToHomeNotificationUI());

    // A collection closes the popup even though the wait is over.
    Sign().SetTodayIsSigned(1);
    EXPECT_FALSE(Sign().hasBackToHomeNotificationUI());
    // The clock went back before the collection: day 0, no popups.
    Sign().set_firstVideo(true);
    At(2024, 5, 9, 9);
    EXPECT_EQ(Sign().GetCurrentSignedDay(), 0);
    EXPECT_FALSE(Sign().hasAppLaunchNotificationUI());
    EXPECT_FALSE(Sign().hasBackToHomeNotificationUI());
}

struct ReminderCase {
    int hour, minute;
    int dueHour, dueMinute;
};

TEST_F(TaskDailySignTest, ACollectionIsRemindedTheNextDayInsideTheWindow) {
    // The window runs from 09:05 to 21:05, both ends included. Times outside move to the nearer
    // end of the same date and the reminder falls one day later: 23:30 on 10 May becomes 21:05 and
    // is due on 11 May at 21:05.
    const ReminderCase cases[] = {{23, 30, 21, 5}, {7, 0, 9, 5}, {15, 20, 15, 20}, {9, 4, 9, 5}, {9, 5, 9, 5}, {21, 6, 21, 5}};
    for (const ReminderCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        At(2024, 5, 10, c.hour, c.minute);
        Sign().SetTodayIsSigned(3);
        const auto* n = Pending(TaskDailySign::kPushId);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(Due(TaskDailySign::kPushId), Local(2024, 5, 11, c.dueHour, c.dueMinute));
        // The delay counts from the real time of collection, not from the moved base: from 23:30
        // to 21:05 the next day is 77,700 seconds.
        EXPECT_EQ(n->seconds, Local(2024, 5, 11, c.dueHour, c.dueMinute) - Local(2024, 5, 10, c.hour, c.minute));
        EXPECT_EQ(n->title, "");
        EXPECT_EQ(n->body, ZuPush::ReplaceAll(ZuPush::FormatPushStr(Text("DailySignPush1")), "#SignedDay#", "3"));
        EXPECT_EQ(PlayerPrefsMgr::GetString("ZuPush_AwakenTime11300"), std::to_string(Due(TaskDailySign::kPushId)));
        // The default -1 tells a missing key from a stored 0, which marks a reminder still
        // waiting.
        EXPECT_EQ(PlayerPrefsMgr::GetInt("ZuPush_AwakenStatus11300", -1), 0);
    }
    // Six collections leave one notification, so each new reminder replaces the one before.
    EXPECT_EQ(android::Simulator::S().notifications.size(), 1u);
    // Day 7 has its own text; going to the background keeps the base.
    At(2024, 5, 10, 16);
    Sign().SetTodayIsSigned(7);
    At(2024, 5, 10, 18);
    Sign().OnEnterBackground();
    // The due time is one day after the 16:00 base; counting from the 18:00 move to the background
    // would push it back on every such move.
    EXPECT_EQ(Due(TaskDailySign::kPushId), Local(2024, 5, 11, 16));
    EXPECT_EQ(Body(TaskDailySign::kPushId), ZuPush::FormatPushStr(Text("DailySignPush2")));
    // The reminder's base stays out of the backup keys, while the collection time is among them.
    EXPECT_FALSE(PlayerPrefsMgr::backupKeyMap().count("ZuPush_DailyHistory"));
    EXPECT_TRUE(PlayerPrefsMgr::backupKeyMap().count("Task_4_DailyAwardTime"));
}

TEST_F(TaskDailySignTest, TheRewardSwitchOffCancelsTheReminderAndAPastBaseSchedulesNone) {
    At(2024, 5, 10, 15);
    Sign().SetTodayIsSigned(1);
    ASSERT_NE(Pending(TaskDailySign::kPushId), nullptr);
    ZuPush::set_rewardPushIsOpen(false);
    // Collecting again with the switch off has to remove the pending reminder as well as schedule
    // no new one.
    Sign().SetTodayIsSigned(1);
    EXPECT_EQ(Pending(TaskDailySign::kPushId), nullptr);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ZuPush_AwakenStatus11300"), 1);
    ZuPush::set_rewardPushIsOpen(true);
    // A day and more after the base: nothing ahead to remind of.
    At(2024, 5, 11, 15, 0, 1);
    Sign().OnEnterBackground();
    EXPECT_EQ(Pending(TaskDailySign::kPushId), nullptr);
}

TEST_F(TaskDailySignTest, AnUnusableBaseRemindsADayFromNowAndAFarOneSchedulesNothing) {
    At(2024, 5, 10, 15);
    // None of these gives a finite number; "1e999" overflows a double.
    for (const char* base : {"1e999", "abc", "nan", "inf", "-inf"}) {
        SCOPED_TRACE(base);
        PlayerPrefsMgr::SetString("ZuPush_DailyHistory", base, false);
        Sign().OnRefreshPush();
        EXPECT_EQ(Due(TaskDailySign::kPushId), Local(2024, 5, 11, 15));
    }
    // Beyond the native int of seconds: not scheduled, the old one cancelled.
    PlayerPrefsMgr::SetString("ZuPush_DailyHistory", "1e12", false);
    Sign().OnRefreshPush();
    EXPECT_EQ(Pending(TaskDailySign::kPushId), nullptr);
    // An empty base is made from now, moved into the window.
    PlayerPrefsMgr::SetString("ZuPush_DailyHistory", "", false);
    At(2024, 5, 10, 22);
    Sign().OnAppQuit();
    // 22:00 is past the window, so the base is stored as 21:05 of the same day and the reminder
    // falls a day after that.
    EXPECT_EQ(PlayerPrefsMgr::GetString("ZuPush_DailyHistory"), std::to_string(Local(2024, 5, 10, 21, 5)));
    EXPECT_EQ(Due(TaskDailySign::kPushId), Local(2024, 5, 11, 21, 5));
}

TEST_F(TaskDailySignTest, DeliveriesOfTheSignInIdsAreCountedAtStartAndOnReturn) {
    At(2024, 5, 10, 15);
    Sign().SetTodayIsSigned(1);
    ZuPush::SetAwakenPushTime(11306, static_cast<double>(Local(2024, 5, 10, 16)));
    ZuPush::SetAwakenPushTime(11307, static_cast<double>(Local(2024, 5, 10, 16)));
    At(2024, 5, 11, 15, 30);
    // By now all three times have passed: 11300 was due at 15:00 today, the other two yesterday at
    // 16:00. Status 1 therefore shows which ids the task looks after, and 11307 has to stay 0.
    Sign().OnEnterForeground();
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ZuPush_AwakenStatus11300"), 1);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ZuPush_AwakenStatus11306"), 1);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ZuPush_AwakenStatus11307"), 0);  // not one of the sign-in's
}

}  // namespace
