/*
 * Checks how daily challenge wins turn into a month's text, its medals and its trophies, and what
 * survives a restart, a new day or damaged stored values. The fixture registers a single challenge
 * task and fixes the zone and the clock. A test seeds keys first and then calls Start, because the
 * held months are built from the store there. Win picks a month and a day's challenge and ends the
 * game, after which a test compares the stored keys with the objects in memory. The held month and
 * the yearly table share their medal objects, so both have to show the same count.
 */
#include <gtest/gtest.h>

#include <climits>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/NotificationMgr.h"
#include "foundation/storage/FreshStore.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/framework/TasksMgr.h"

namespace {

using Task = TaskDailyChallenge;
using DayType = Task::DailyRecord::DayType;

struct ChallengeFixture : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        engine::Clock::SetTimeZoneForTests("UTC");
        // The registry hook makes Init build just this one task, so no other task reacts to the
        // wins or to the new days.
        TasksMgr::s_registryForTests = [] {
            return std::vector<std::shared_ptr<BasicTask>>{std::make_shared<TaskDailyChallenge>()};
        };
        NotificationMgr::S().Reset();
    }
    void TearDown() override {
        // The hook has to go before Init runs, so that the manager rebuilds its tasks without it
        // and the next test doesn't inherit this one.
        TasksMgr::s_registryForTests = nullptr;
        TasksMgr::S().Init();
        NotificationMgr::S().Reset();
        FreshStore::TearDown();
    }
    // Converts through the current zone, so a test that changes the zone has to do that first; the
    // other way round, the moment would stand for a different local time.
    static void SetLocalNow(int y, int mo, int d, int h = 12) {
        engine::Clock::SetNowForTests(
            DateTime(y, mo, d, h, 0, 0, DateTime::Kind::Local).ToUniversalTime().wallMillis());
    }
    // A fresh framework start: a new task that rebuilds its records from the store.
    Task& Start() {
        // Init replaces the task object. A reference from an earlier Start belongs to the old one,
        // so tests take the new reference after each restart.
        TasksMgr::S().Init();
        Task* task = Task::S();
        task->OnStart();
        return *task;
    }
    static std::string Get(const std::string& name) { return PlayerPrefsMgr::GetString("Task_6_" + name); }
    static int GetInt(const std::string& name) { return PlayerPrefsMgr::GetInt("Task_6_" + name); }
    static void SetString(const std::string& name, const std::string& v) { PlayerPrefsMgr::SetString("Task_6_" + name, v, false); }
    static void SetInt(const std::string& name, int v) { PlayerPrefsMgr::SetInt("Task_6_" + name, v, false); }

    // Plays the given day of a held month (as the calendar's play does) and wins it.
    static void Win(Task& task, int year, int month, int day) {
        auto record = task.GetMonthlyRecord(year, month);
        // A failed ASSERT leaves this helper but not the calling test, which goes on and fails at
        // its own checks.
        ASSERT_TRUE(record);
        task.set_currentMonthlyRecord(record);
        // dailyRecords holds the month's own days without fillers, so day 1 is at index 0.
        task.set_playingChallenge(record->dailyRecords[static_cast<size_t>(day - 1)]->challenges);
        task.OnGameWin();
    }
};

// --- the month text -----------------------------------------------------------------------------------

TEST(DailyChallengeMonthText, EncodesAndReadsBack) {
    // The text has fifteen characters for days 1 to 30, and a 31-day month adds a plain digit for
    // day 31, 0 when it is not won. A shorter month has no sixteenth character.
    struct Case {
        int days;
        std::vector<std::pair<int, int>> won;  // day, value
        std::string text;
    };
    const Case cases[] = {
        {31, {{1, 4}, {2, 4}, {3, 2}, {31, 4}}, "AAACkAAAAAAAAAA4"},
        {31, {{31, 4}}, "AAAAAAAAAAAAAAA4"},
        {31, {}, "AAAAAAAAAAAAAAA0"},
        {30, {{30, 4}}, "AAAAAAAAAAgAAAA"},
        {28, {{28, 2}, {11, 4}}, "AAAAAAAAAEAQAAA"},
    };
    for (const Case& c : cases) {
        // The vector has 31 entries whatever the month's length, because decoding returns 31 as
        // well and the two are compared whole.
        std::vector<int> values(31, 0);
        for (auto [day, v] : c.won) values[static_cast<size_t>(day - 1)] = v;
        EXPECT_EQ(Task::EncodeMonth(values, c.days), c.text);
        EXPECT_EQ(Task::DecodeMonth(c.text), values) << c.text;
    }
}

TEST(DailyChallengeMonthText, MisshapenTextsReadAsNoDayWon) {
    const std::vector<int> none(31, 0);
    // The texts are too short, too long, hold a character outside the alphabet, or have a letter
    // where the digit of day 31 belongs. Two of them begin with the fifteen characters that mean
    // day 30 won in the test above, yet no day is taken from them: a text is read whole or not at
    // all.
    for (const std::string text : {"AAAAAAAAAAAAAA", "AAAA?AAAAAAAAAA", "AAAAAAAAAAgAAAAA", "AAAA~AAAAAAAAAA", "AAAAAAAAAAgAAAA44"}) {
        bool wellFormed = true;
        EXPECT_EQ(Task::DecodeMonth(text, &wellFormed), none) << text;
        EXPECT_FALSE(wellFormed) << text;
    }
}

// --- building a month ---------------------------------------------------------------------------------

TEST_F(ChallengeFixture, MonthsLayOutInRowsFromSundayWithFillersAndLockedDays) {
    SetLocalNow(2026, 2, 10);  // February 2026 starts on a Sunday
    Task& task = Start();
    auto feb = task.GetMonthlyRecord(2026, 2);
    ASSERT_TRUE(feb);
    // No fillers and 28 days fill exactly four rows of seven.
    EXPECT_EQ(feb->firstWeekNoneDay, 0);
    EXPECT_EQ(feb->alldailyRecords.size(), 28u);
    EXPECT_EQ(feb->weeklyRecords.size(), 4u);
    EXPECT_EQ(feb->selectedDay(), 10);
    EXPECT_EQ(feb->dailyRecords[9]->dayType, DayType::Selected);
    EXPECT_EQ(feb->dailyRecords[8]->dayType, DayType::Opened);
    EXPECT_EQ(feb->dailyRecords[10]->dayType, DayType::Locked);
    EXPECT_EQ(task.currentMonthlyRecord(), feb);
    ASSERT_EQ(task.monthlyRecords().size(), 2u);
    EXPECT_EQ(task.monthlyRecords()[0].first, 1);  // last month first
    EXPECT_EQ(task.monthlyRecords()[1].first, 2);

    SetLocalNow(2024, 3, 7);  // March 2024 starts on a Friday
    Task& march = Start();
    auto record = march.GetMonthlyRecord(2024, 3);
    EXPECT_EQ(record->firstWeekNoneDay, 5);
    // Five fillers and 31 days make 36 cells, rounded up to six full rows, 42. The first cell is
    // five days before 1 March, 25 February; the last is the sixth day past the month, 6 April.
    ASSERT_EQ(record->alldailyRecords.size(), 42u);
    EXPECT_EQ(record->alldailyRecords[0]->dayType, DayType::None);
    EXPECT_EQ(record->alldailyRecords[0]->day, DateTime(2024, 2, 25, 0, 0, 0, DateTime::Kind::Local));
    EXPECT_EQ(record->alldailyRecords[5]->day.Day(), 1);
    EXPECT_EQ(record->alldailyRecords[5]->week, 1);
    EXPECT_EQ(record->alldailyRecords[41]->day, DateTime(2024, 4, 6, 0, 0, 0, DateTime::Kind::Local));
    EXPECT_EQ(record->alldailyRecords[41]->week, 6);
    EXPECT_EQ(record->dailyRecords[0]->challenges->day(), DateTime(2024, 3, 1, 0, 0, 0, DateTime::Kind::Local));
    EXPECT_EQ(record->dailyRecords[0]->challenges->type, 2);
    // The date number seeds each day's own numbers; the engine's sequence is not involved.
    EXPECT_EQ(record->dailyRecords[0]->challenges->info4, Start().GetMonthlyRecord(2024, 3)->dailyRecords[0]->challenges->info4);
}

TEST_F(ChallengeFixture, SelectedDayIsTheLastUnwonDayUpToTheReferenceDay) {
    SetLocalNow(2024, 3, 7);
    // March: 5, 6 and 7 won; February: 29 won.
    std::vector<int> march(31, 0), feb(31, 0);
    // Indexes are day - 1, so these are days 5, 6 and 7.
    march[4] = march[5] = march[6] = 4;
    feb[28] = 2;
    SetString("MonthlyRecord_2024_3", Task::EncodeMonth(march, 31));
    SetString("MonthlyRecord_2024_2", Task::EncodeMonth(feb, 29));
    Task& task = Start();
    // The search goes back from the 7th over the won days and stops at the 4th. For a past month
    // it starts from the last day, so 29 February being won gives the 28th.
    EXPECT_EQ(task.GetMonthlyRecord(2024, 3)->selectedDay(), 4);
    EXPECT_EQ(task.GetMonthlyRecord(2024, 2)->selectedDay(), 28);
    // Every day up to the reference day won: the reference day itself.
    std::fill(march.begin(), march.begin() + 7, 4);
    SetString("MonthlyRecord_2024_3", Task::EncodeMonth(march, 31));
    EXPECT_EQ(Start().GetMonthlyRecord(2024, 3)->selectedDay(), 7);
    // A filler, a locked day and a number outside the month are ignored.
    auto record = Start().GetMonthlyRecord(2024, 3);
    // 8 is still locked on the 7th, and the other three are not days of March; each call has to
    // leave the selection alone.
    for (int day : {8, 0, 32, -3}) record->set_selectedDay(day);
    EXPECT_EQ(record->selectedDay(), 7);
    record->set_selectedDay(2);
    EXPECT_EQ(record->selectedDay(), 2);
    EXPECT_EQ(record->dailyRecords[1]->dayType, DayType::Selected);
    // Selecting another day turns the old one back to Opened, so two days are not marked at once.
    EXPECT_EQ(record->dailyRecords[6]->dayType, DayType::Opened);
}

TEST_F(ChallengeFixture, LastMonthEndsOnItsLastDayInAnyZone) {
    engine::Clock::SetTimeZoneForTests("Europe/Berlin");
    // Midnight in Berlin is still 22:00 UTC on 31 March, so a month taken from UTC would be wrong
    // here.
    SetLocalNow(2024, 4, 1, 0);  // the first hour of April, right after the clocks went forward in March
    Task& task = Start();
    auto march = task.GetMonthlyRecord(2024, 3);
    ASSERT_TRUE(march);
    EXPECT_EQ(march->selectedDay(), 31);
    EXPECT_EQ(march->dailyRecords[30]->dayType, DayType::Selected);
    // The stamp is midnight of the calendar date counted as if in UTC. The real Berlin midnight
    // that day is 3600 seconds earlier, so the two must not be mixed.
    EXPECT_EQ(march->dailyRecords[30]->challenges->m_dayTimestamp, 1711843200);  // 31 March, calendar seconds
    auto april = task.GetMonthlyRecord(2024, 4);
    EXPECT_EQ(april->selectedDay(), 1);
    EXPECT_EQ(april->dailyRecords[1]->dayType, DayType::Locked);
}

TEST_F(ChallengeFixture, RestoredMedalCountsAreKeptInsideTheMonth) {
    SetLocalNow(2024, 3, 7);
    // Puts the first win in December 2023, so the medal table runs from December to March, the
    // four months counted below.
    SetInt("FirstDay", static_cast<int>(DateTime::DaysFromCivil(2023, 12, 1) * 86400));
    SetInt("Medals_2023_12", 40);
    SetInt("Medals_2024_1", -3);
    SetInt("Medals_2024_2", 40);
    Task& task = Start();
    int months = 0;
    for (const auto& [year, yearly] : task.yearlyMedals())
        for (const auto& medal : yearly->monthlyMedals) {
            ++months;
            EXPECT_GE(medal->medals, 0);
            EXPECT_LE(medal->medals, medal->days);
        }
    EXPECT_EQ(months, 4);
    // 40 stored medals are cut to December's 31 days, just as January's -3 is raised to 0.
    EXPECT_EQ(task.yearlyMedals().at(2023)->monthlyMedals.front()->medals, 31);
    // The held month is corrected from its record text.
    EXPECT_EQ(task.GetMonthlyRecord(2024, 2)->monthlyMedal->medals, 0);
    // February has no record text, so its count of 40 is corrected to 0, and the correction is
    // written back to the store as well.
    EXPECT_EQ(GetInt("Medals_2024_2"), 0);
}

// --- winning ------------------------------------------------------------------------------------------

TEST_F(ChallengeFixture, WinsAreRecordedOnceWithTheirDateKind) {
    SetLocalNow(2024, 3, 7);
    Task& task = Start();
    // First win, on its date.
    Win(task, 2024, 3, 7);
    auto march = task.GetMonthlyRecord(2024, 3);
    EXPECT_TRUE(march->dailyRecords[6]->challenges->isNowDone);
    // A win on the challenge's own date is stored as 4, which reads back as isNowDone; a day won
    // later is stored as 2 and sets isDone without isNowDone.
    EXPECT_EQ(Get("MonthlyRecord_2024_3"), "AEAAAAAAAAAAAAA0");
    EXPECT_EQ(GetInt("Medals_2024_3"), 1);
    EXPECT_EQ(march->monthlyMedal->medals, 1);
    EXPECT_EQ(GetInt("isTodayChallenge"), 1);
    EXPECT_EQ(GetInt("allTimeMedal"), 1);
    EXPECT_EQ(GetInt("isNewTrophy"), 0);
    EXPECT_TRUE(task.hasGameWinNotificationUI());  // the win dialog follows
    // A later day: value 2.
    Win(task, 2024, 3, 2);
    EXPECT_EQ(Get("MonthlyRecord_2024_3"), "AEAAQAAAAAAAAAA0");
    EXPECT_TRUE(march->dailyRecords[1]->challenges->isDone);
    EXPECT_FALSE(march->dailyRecords[1]->challenges->isNowDone);
    EXPECT_EQ(GetInt("Medals_2024_3"), 2);
    EXPECT_EQ(GetInt("allTimeMedal"), 2);
    // A won day again: nothing counted, no popup.
    Win(task, 2024, 3, 2);
    EXPECT_EQ(GetInt("Medals_2024_3"), 2);
    EXPECT_EQ(GetInt("allTimeMedal"), 2);
    // The replay still ends the challenge: the playing challenge is cleared in memory and in the
    // store, even though nothing is counted.
    EXPECT_FALSE(task.playingChallenge());
    EXPECT_FALSE(task.hasGameWinNotificationUI());
    EXPECT_EQ(Get("playingChallenge"), "");
    // Read back after a restart.
    Task& again = Start();
    EXPECT_TRUE(again.GetMonthlyRecord(2024, 3)->dailyRecords[6]->challenges->isNowDone);
    EXPECT_EQ(again.GetMonthlyRecord(2024, 3)->monthlyMedal->medals, 2);
}

// All-time medals at the top of their range stop there: a win or an upgrade's recount never wraps them.
TEST_F(ChallengeFixture, AllTimeMedalsAtTheTopOfTheirRangeStopThere) {
    // In the first row the win adds one and the recount adds March's one medal, from INT_MAX - 3
    // to INT_MAX - 1. The other two rows reach the limit and have to stay there.
    struct Case {
        int stored, afterWin, afterUpgrade;
    } cases[] = {
        {INT_MAX - 3, INT_MAX - 2, INT_MAX - 1},
        {INT_MAX - 1, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Without the wipe, 7 March would already be won from the row before, and its replay would
        // add no medal.
        Wipe();
        engine::Clock::SetTimeZoneForTests("UTC");
        SetLocalNow(2024, 3, 7);
        // Starts the medal table in March, so the recount adds that month's single medal and
        // nothing else.
        SetInt("FirstDay", 1709251200);  // 1 March
        SetInt("allTimeMedal", c.stored);
        Task& task = Start();
        Win(task, 2024, 3, 7);
        EXPECT_EQ(GetInt("allTimeMedal"), c.afterWin);
        EXPECT_EQ(GetInt("Medals_2024_3"), 1);
        // The recount of an upgrade from before the first version adds March's medal again.
        Task::S()->OnVersionUpgrade("0.9.0");
        EXPECT_EQ(GetInt("allTimeMedal"), c.afterUpgrade);
    }
}

// The medal room reads the table again; the held month must still share its medal with it.
TEST_F(ChallengeFixture, TheMedalTableReadAgainStillSharesTheHeldMonthsMedal) {
    SetLocalNow(2024, 3, 7);
    Task& task = Start();
    // If this built new medal objects without handing them to the held month, the win below would
    // raise the month's object while the table went on showing 0.
    task.ReadYearlyMedals();
    Win(task, 2024, 3, 7);
    const auto& table = task.yearlyMedals().at(2024)->monthlyMedals;
    ASSERT_FALSE(table.empty());
    // Comparing the pointers checks that it is the same object, not just an equal count; the last
    // entry is March, the current month.
    EXPECT_EQ(table.back(), task.GetMonthlyRecord(2024, 3)->monthlyMedal);
    EXPECT_EQ(table.back()->medals, 1);
}

TEST_F(ChallengeFixture, TrophyCountsRaiseTheNewTrophyFlag) {
    SetLocalNow(2026, 2, 28);
    Task& task = Start();
    std::vector<int> trophyAt;
    for (int day = 1; day <= 28; ++day) {
        // The flag stays set once raised, so it is cleared before each win to find the very win
        // that raises it.
        SetInt("isNewTrophy", 0);
        Win(task, 2026, 2, day);
        if (GetInt("isNewTrophy")) trophyAt.push_back(day);
        int index = -1;
        const bool trophy = task.GetTrophyIndex(index);
        // True just on the win that reaches a trophy: 10 and 20 medals, and the full month, here
        // 28. On other days index keeps the -1 it was given.
        EXPECT_EQ(trophy, day == 10 || day == 20 || day == 28);
        EXPECT_EQ(index, day == 10 ? 0 : day == 20 ? 1 : day == 28 ? 2 : -1);
    }
    EXPECT_EQ(trophyAt, (std::vector<int>{10, 20, 28}));
    EXPECT_EQ(Task::MedalGrade(28, 28), 3);
}

TEST_F(ChallengeFixture, FirstDayKeepsTheEarliestDateAcross2038) {
    SetLocalNow(2024, 3, 7);
    Task& task = Start();
    Win(task, 2024, 3, 7);
    EXPECT_EQ(GetInt("FirstDay"), 1709769600);
    // The date kept is the challenge's, not the day it was played: played on 7 March, this win
    // still moves the first day back to 20 February.
    Win(task, 2024, 2, 20);
    EXPECT_EQ(task.firstDayTimestamp(), Utils::ConvertToLocalTimestamp(DateTime(2024, 2, 20, 0, 0, 0, DateTime::Kind::Local)));
    Win(task, 2024, 3, 1);
    EXPECT_EQ(task.firstDayTimestamp(), 1708387200);  // still 20 February

    // After January 2038 the 32 bits stored read back as the same date.
    PlayerPrefsMgr::DeleteKey("Task_6_FirstDay", false);
    SetLocalNow(2040, 3, 3);
    Task& later = Start();
    Win(later, 2040, 3, 3);
    const int64_t stamp = later.firstDayTimestamp();
    // 3 March 2040 is 2214345600 seconds, beyond a signed 32-bit number, so it is stored as
    // -2080621696 and has to be read back as the positive value.
    EXPECT_EQ(stamp, static_cast<int64_t>(DateTime::DaysFromCivil(2040, 3, 3)) * 86400);
    SetLocalNow(2040, 5, 3);
    Task& after = Start();
    ASSERT_FALSE(after.yearlyMedals().empty());
    EXPECT_EQ(after.yearlyMedals().begin()->second->monthlyMedals.front()->month, 3);  // the table starts at the first win
    EXPECT_EQ(after.yearlyMedals().begin()->second->monthlyMedals.front()->medals, 1);
}

TEST_F(ChallengeFixture, LastMonthsChallengeResumedAfterARestartIsWonIntoItsMonth) {
    SetLocalNow(2024, 3, 7);
    Task& task = Start();
    auto feb = task.GetMonthlyRecord(2024, 2);
    task.set_currentMonthlyRecord(feb);
    task.set_playingChallenge(feb->dailyRecords[13]->challenges);
    EXPECT_NE(Get("playingChallenge").find("\"type\":2,\"info1\":0,\"info2\":0,\"info3\":0,\"info4\":"), std::string::npos);

    Task& resumed = Start();  // current month on screen after the start
    // The restart put March on screen. Resuming has to find the challenge in February and switch
    // the current month too, so that the win goes to the right record.
    resumed.OnGameResume();
    ASSERT_TRUE(resumed.playingChallenge());
    EXPECT_EQ(resumed.playingChallenge()->day(), DateTime(2024, 2, 14, 0, 0, 0, DateTime::Kind::Local));
    EXPECT_EQ(resumed.currentMonthlyRecord()->month(), 2);
    EXPECT_EQ(resumed.GetMonthlyRecord(2), resumed.currentMonthlyRecord());
    resumed.OnGameWin();
    EXPECT_EQ(GetInt("Medals_2024_2"), 1);
    // 14 February is won in March, after its date, so its value is 2; March's own text stays
    // unwritten.
    EXPECT_TRUE(Task::DecodeMonth(Get("MonthlyRecord_2024_2"))[13] == 2);
    EXPECT_EQ(Get("MonthlyRecord_2024_3"), "");
}

TEST_F(ChallengeFixture, AChallengeOutsideTheHeldMonthsOrUnreadableIsDropped) {
    SetLocalNow(2024, 3, 31);
    Task& task = Start();
    task.set_playingChallenge(task.GetMonthlyRecord(2024, 2)->dailyRecords[3]->challenges);
    SetLocalNow(2024, 4, 1);
    // On 1 April the held months become March and April, so the February challenge has no record
    // to be won into and its stored text is emptied.
    task.OnNewDay();  // February is no longer held
    EXPECT_FALSE(task.playingChallenge());
    EXPECT_EQ(Get("playingChallenge"), "");

    // Broken JSON, an object without a day and an array: each has to empty the stored text, so
    // that the next start doesn't meet it again.
    for (const std::string text : {"{not json", "{\"type\":2}", "[1,2]"}) {
        SetString("playingChallenge", text);
        Task& fresh = Start();
        fresh.OnGameResume();
        EXPECT_FALSE(fresh.playingChallenge()) << text;
        EXPECT_EQ(Get("playingChallenge"), "") << text;
    }
}

// Numbers no challenge can hold (a damaged or hand-edited backup) drop the challenge instead of
// overflowing on the way to a date.
TEST_F(ChallengeFixture, AStoredChallengeWithNumbersOutOfRangeIsDropped) {
    SetLocalNow(2024, 5, 10);
    // The rows go past 64-bit seconds, sit at their ends, hold a fraction or have a type beyond
    // int. 1715299200 is 10 May 2024, a held day, so the row with the fraction and the one with
    // the huge type are dropped for that number alone.
    for (const std::string text : {"{\"type\":2,\"m_dayTimestamp\":9223372036854775807}",
                                   "{\"type\":2,\"m_dayTimestamp\":-9223372036854775807}",
                                   "{\"type\":2,\"m_dayTimestamp\":1e300}",
                                   "{\"type\":2,\"m_dayTimestamp\":1715299200.5}",
                                   "{\"type\":1e20,\"m_dayTimestamp\":1715299200}",
                                   "{\"type\":2,\"m_dayTimestamp\":18446744073709551615}"}) {
        SetString("playingChallenge", text);
        Task& task = Start();
        task.OnGameResume();
        EXPECT_FALSE(task.playingChallenge()) << text;
        EXPECT_EQ(Get("playingChallenge"), "") << text;
    }
    // The same day stored with whole numbers is found.
    SetString("playingChallenge", "{\"type\":2,\"m_dayTimestamp\":1715299200}");
    Task& task = Start();
    task.OnGameResume();
    ASSERT_TRUE(task.playingChallenge());
    EXPECT_EQ(task.playingChallenge()->day(), DateTime(2024, 5, 10, 0, 0, 0, DateTime::Kind::Local));
}

TEST_F(ChallengeFixture, NewTagCountsDaysByTheirDayOfMonth) {
    SetLocalNow(2024, 3, 3);
    std::vector<int> march(31, 0), feb(31, 0);
    march[0] = march[1] = march[2] = 4;
    std::fill(feb.begin(), feb.begin() + 9, 2);  // only 10-29 of February unwon
    SetString("MonthlyRecord_2024_3", Task::EncodeMonth(march, 31));
    SetString("MonthlyRecord_2024_2", Task::EncodeMonth(feb, 29));
    // On the 3rd, days count up to number 3 in either month. March 1 to 3 are won, and February's
    // open days begin at 10, so nothing is new; reopening 3 February below turns the tag on.
    EXPECT_FALSE(Start().hasNew());
    feb[2] = 0;
    SetString("MonthlyRecord_2024_2", Task::EncodeMonth(feb, 29));
    EXPECT_TRUE(Start().hasNew());
}

TEST_F(ChallengeFixture, AWinAcrossMidnightLandsInItsOwnMonth) {
    SetLocalNow(2024, 3, 31, 23);
    Task& task = Start();
    auto march = task.GetMonthlyRecord(2024, 3);
    task.set_currentMonthlyRecord(march);
    task.set_playingChallenge(march->dailyRecords[30]->challenges);
    SetLocalNow(2024, 4, 1, 0);
    task.OnNewDay();  // March is now last month, rebuilt
    ASSERT_TRUE(task.playingChallenge());
    task.OnGameWin();
    // The last digit is 2 and not 4, because the win came after midnight, when the 31st was no
    // longer today.
    EXPECT_EQ(Get("MonthlyRecord_2024_3"), "AAAAAAAAAAAAAAA2");
    EXPECT_TRUE(task.GetMonthlyRecord(2024, 3)->dailyRecords[30]->isDone());
    EXPECT_EQ(task.currentMonthlyRecord(), task.GetMonthlyRecord(2024, 3));

    // The same with a challenge object of a record no longer held (a calendar picked it before midnight).
    SetLocalNow(2024, 3, 31, 23);
    Task& other = Start();
    auto stale = other.GetMonthlyRecord(2024, 3);
    SetLocalNow(2024, 4, 1, 0);
    other.RefreshRecord();
    // The shared pointer keeps the old record alive, but the task now holds a rebuilt March, so
    // the win has to find the 30th by its date and mark it there.
    other.set_playingChallenge(stale->dailyRecords[29]->challenges);
    other.OnGameWin();
    EXPECT_EQ(Task::DecodeMonth(Get("MonthlyRecord_2024_3"))[29], 2);
    EXPECT_TRUE(other.GetMonthlyRecord(2024, 3)->dailyRecords[29]->isDone());
    // The 31st was stored by the first half of the test, and the 30th makes two.
    EXPECT_EQ(other.GetMonthlyRecord(2024, 3)->monthlyMedal->medals, 2);
    EXPECT_EQ(GetInt("allTimeMedal"), 2);
}

TEST_F(ChallengeFixture, ResetSelectedDayLeavesAWonSelection) {
    SetLocalNow(2024, 3, 7);
    Task& task = Start();
    Win(task, 2024, 3, 7);
    task.ResetSelectedDay();
    // The 7th is won and selected, so the selection moves back to the nearest open day, the 6th.
    // In February the same rule gives the 28th.
    EXPECT_EQ(task.currentMonthlyRecord()->selectedDay(), 6);
    Win(task, 2024, 2, 29);
    task.ResetSelectedDay();
    EXPECT_EQ(task.currentMonthlyRecord()->selectedDay(), 28);
}

TEST_F(ChallengeFixture, UpgradeFromBeforeTheFirstVersionCountsStoredMedals) {
    SetLocalNow(2024, 3, 7);
    SetInt("FirstDay", 1706745600);  // 1 February
    SetInt("Medals_2024_2", 5);
    SetInt("Medals_2024_3", 2);
    SetInt("allTimeMedal", 1);
    // Init without OnStart on purpose: neither month has a record text, so building the held
    // months would set their seeded medals to 0 before the recount.
    TasksMgr::S().Init();
    Task::S()->OnVersionUpgrade("0.9.0");
    // 1 already counted plus 5 for February and 2 for March. The next two calls, from the first
    // version itself and from a version that is not all numbers, must add nothing.
    EXPECT_EQ(GetInt("allTimeMedal"), 8);
    Task::S()->OnVersionUpgrade("1.0.0");
    Task::S()->OnVersionUpgrade("1.a.0");
    EXPECT_EQ(GetInt("allTimeMedal"), 8);
}

TEST_F(ChallengeFixture, ClearingTheChallengeWithdrawsTheBanner) {
    SetLocalNow(2024, 3, 7);
    Task& task = Start();
    task.ShowNotification();
    // With no challenge being played there is nothing to announce, so nothing is queued.
    EXPECT_EQ(NotificationMgr::S().queuedCount(), 0);
    task.set_playingChallenge(task.currentMonthlyRecord()->dailyRecords[0]->challenges);
    task.ShowNotification();
    EXPECT_EQ(NotificationMgr::S().queuedCount(), 1);
    // The setter itself takes the queued banner back, so a finished challenge isn't announced
    // later.
    task.set_playingChallenge(nullptr);
    EXPECT_EQ(NotificationMgr::S().queuedCount(), 0);
}

}  // namespace
