// The daily goals' model: the stored "Progress", counting, the day's reset (only on a new calendar
// date) with its banner, and the claim flow's entry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/PlayerLoop.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/ui/NotificationMgr.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/framework/TasksMgr.h"

namespace {

using Type = TaskDailyGoals::DailyGoalType;

// Reads the real table from the source tree. If the file can't be opened the result is an empty
// string, which leaves the task without goals, so the first test below would fail at its count of
// three.
std::string AuthoredTable() {
    std::ifstream in(std::filesystem::path(SPIDER_SOURCE_DIR) / "assets/bundles/datas/game/DailyGoals.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Registers a goals task fed from the table member and sets the clock to noon on 10 May 2024 in
// UTC.
struct DailyGoals : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        engine::Clock::SetTimeZoneForTests("UTC");
        SetLocalNow(2024, 5, 10);
        DataMgr::S().Reset();
        NotificationMgr::S().Reset();
        table = AuthoredTable();
        // Captures this and reads table when the tasks are built, so a test can replace the table
        // before Start. The hook must be cleared in TearDown, before the fixture it points to is
        // gone.
        TasksMgr::s_registryForTests = [this] {
            auto task = std::make_shared<TaskDailyGoals>();
            task->ReadDailyGoalsConfigText(table);
            return std::vector<std::shared_ptr<BasicTask>>{task};
        };
    }
    void TearDown() override {
        TasksMgr::s_registryForTests = nullptr;
        TasksMgr::S().Init();
        NotificationMgr::S().Reset();
        DataMgr::S().Reset();
        FreshStore::TearDown();
    }
    static void SetLocalNow(int y, int mo, int d, int h = 12, int mi = 0) {
        engine::Clock::SetNowForTests(DateTime(y, mo, d, h, mi, 0, DateTime::Kind::Local).ToUniversalTime().wallMillis());
    }
    // A start of the task framework (each pass of the loading scene).
    static TaskDailyGoals& Start() {
        TasksMgr::S().OnStart();
        TaskDailyGoals* task = TaskDailyGoals::S();
        EXPECT_NE(task, nullptr);
        return *task;
    }
    // A little over a second of frames: one tick of the framework (its day check).
    static void Tick() {
        // Five frames of 0.25 seconds make 1.25 seconds, just past the one-second check. Both the
        // engine loop and the task framework have to be pumped for each frame.
        for (int i = 0; i < 5; ++i) {
            engine::PlayerLoop::Tick(0.25);
            TasksMgr::S().PumpFrame();
        }
    }
    // The default text tells a key that was not written apart from an empty one.
    static std::string Stored() { return PlayerPrefsMgr::GetString("Task_5_Progress", "<none>"); }
    // As a store of a day already under way.
    static void StoreToday(const std::string& progress) {
        PlayerPrefsMgr::SetString("Task_5_Progress", progress, true);
        // Without today's stamp, the start would take the progress for that of another day and
        // reset it.
        PlayerPrefsMgr::SetInt("Task_5_Day", TaskDailyGoals::TodayStamp(), true);
    }
    std::string table;
};

TEST_F(DailyGoals, TheAuthoredTableHasThreeGoalsOfTypesOneToThree) {
    TaskDailyGoals& task = Start();
    ASSERT_EQ(task.GetAllDailyGoals().size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        const TaskDailyGoals::Goal& goal = *task.GetAllDailyGoals()[k - 1];
        EXPECT_EQ(goal.goalID, k);
        EXPECT_EQ(static_cast<int>(goal.conditionType), k);
        EXPECT_GT(goal.conditionValue, 0);
        EXPECT_FALSE(goal.title.empty());
    }
    EXPECT_EQ(task.GetDailyGoalByType(Type::Challenge)->conditionValue, 1);
    // A video finishes win-or-video while a win counts only one.
    EXPECT_GE(task.GetDailyGoalByType(Type::PlayOrWatchVideo)->conditionValue, 2);
    EXPECT_EQ(task.GetDailyGoalByType(Type::None), nullptr);
}

TEST_F(DailyGoals, AFirstStartStoresThreeUntouchedGoals) {
    Start();
    // Each record is goal, count and claimed flag, joined by dashes, in the order of the table.
    EXPECT_EQ(Stored(), "1-0-0,2-0-0,3-0-0");
    // The day is kept as year * 10000 + month * 100 + day, a calendar date and not a moment in
    // time.
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_5_Day", 0), 20240510);
}

// One stored text and what has to be in the store after a start. The name becomes part of the
// test's name, so it may hold just letters, digits and underscores.
struct ReadCase {
    const char* name;
    const char* stored;
    const char* after;
};

class DailyGoalsRead : public DailyGoals, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(DailyGoalsRead, StoredProgressReadsBackAsTheRecordsSay) {
    // Has to come before Start, which reads the text and writes back the normalized form that is
    // compared.
    StoreToday(GetParam().stored);
    Start();
    EXPECT_EQ(Stored(), GetParam().after);
}

// Goals missing from the text start untouched. A record with two parts resets its goal even after
// a good record for it, so "2-1-1,2-1" ends as 2-0-0; a record with an unknown or unreadable
// number is skipped and the rest still count. "1-7-0" is over the goal's value of 3 and is stored
// as 1-3-0.
INSTANTIATE_TEST_SUITE_P(
    Records, DailyGoalsRead,
    ::testing::Values(ReadCase{"kept", "1-2-0,2-1-1,3-1-0", "1-2-0,2-1-1,3-1-0"},
                      // A count at or above the goal's value finishes it; it stores its value.
                      ReadCase{"finished_stores_its_value", "1-7-0", "1-3-0,2-0-0,3-0-0"},
                      ReadCase{"two_parts_reset_the_goal", "2-1-1,2-1", "1-0-0,2-0-0,3-0-0"},
                      ReadCase{"unknown_id_skipped", "9-1-0,1-1-0", "1-1-0,2-0-0,3-0-0"},
                      ReadCase{"not_a_number_skipped", "1-x-0,3-1-0", "1-0-0,2-0-0,3-1-0"},
                      ReadCase{"id_not_a_number_skipped", "x-1-0,3-1-1", "1-0-0,2-0-0,3-1-1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyGoals, AFinishedGoalStaysFinishedUntilTheDaysReset) {
    TaskDailyGoals& task = Start();
    TaskDailyGoals::Goal& play = *task.GetDailyGoalByType(Type::Play);
    play.set_progress(3);
    EXPECT_TRUE(play.isFinished());
    // A finished goal holds a marker in the field, and progress() turns it back into the goal's
    // value, 3.
    EXPECT_EQ(play.m_progress, TaskDailyGoals::kFinishedConditionValue);
    EXPECT_EQ(play.progress(), 3);
    int flushes = 0;
    const engine::ListenerId id = engine::ListenerId::Token();
    // The handler refers to the local counter, so it must be unregistered before the test ends.
    Tessel::EventSystem::S().Register(DatasChangedMessage::RefreshDailyGoalsProcess, id,
                                      [&](int, const Tessel::Args&) { ++flushes; });
    // A lower count doesn't reopen a finished goal and raises no message; 0 is the value that
    // does, as the day's reset needs.
    play.set_progress(1);
    EXPECT_TRUE(play.isFinished());
    EXPECT_EQ(flushes, 0);  // nothing written
    play.set_progress(0);
    EXPECT_FALSE(play.isFinished());
    EXPECT_EQ(flushes, 1);
    Tessel::EventSystem::S().UnRegister(DatasChangedMessage::RefreshDailyGoalsProcess, id);
}

TEST_F(DailyGoals, WinsVideosAndChallengeWinsCountTheirGoals) {
    Start();
    TasksMgr::S().OnGameWin();
    // One win counts for both the play goal and the win-or-video goal; the challenge goal has its
    // own call.
    EXPECT_EQ(Stored(), "1-1-0,2-0-0,3-1-0");
    TasksMgr::S().OnGameWin();
    EXPECT_EQ(Stored(), "1-2-0,2-0-0,3-2-0");
    // The third win finishes the play goal at 3, while goal 3 stays at its value of 2.
    TasksMgr::S().OnGameWin();
    TasksMgr::S().OnGameWin();  // every goal a win counts is finished: nothing changes
    EXPECT_EQ(Stored(), "1-3-0,2-0-0,3-2-0");
    TaskDailyGoals::CountChallengeWin();
    EXPECT_EQ(Stored(), "1-3-0,2-1-0,3-2-0");
    EXPECT_EQ(TaskDailyGoals::S()->unclaimedCount(), 3);
    EXPECT_EQ(TaskDailyGoals::S()->finishedAndClaimedCount(), 0);
}

// The challenge task's win counts the goal itself: a day's first win counts one, a replay none.
TEST_F(DailyGoals, AChallengeDaysFirstWinCountsTheChallengeGoalAndAReplayNone) {
    // Replaces the fixture's registry before Start, so that both tasks exist and the challenge
    // task can reach the goals.
    TasksMgr::s_registryForTests = [this] {
        auto goals = std::make_shared<TaskDailyGoals>();
        goals->ReadDailyGoalsConfigText(table);
        return std::vector<std::shared_ptr<BasicTask>>{goals, std::make_shared<TaskDailyChallenge>()};
    };
    Start();
    auto play = [](int day) {
        // Looks the task and the month up on each call, since the new day in between may have
        // rebuilt the records.
        TaskDailyChallenge* challenge = TaskDailyChallenge::S();
        ASSERT_NE(challenge, nullptr);
        auto record = challenge->GetMonthlyRecord(2024, 5);
        ASSERT_TRUE(record);
        challenge->set_currentMonthlyRecord(record);
        challenge->set_playingChallenge(record->dailyRecords[static_cast<size_t>(day - 1)]->challenges);
        challenge->OnGameWin();
    };
    play(3);
    // 3 May is played on the 10th: a first win counts for today's goal whatever date its challenge
    // has.
    EXPECT_EQ(Stored(), "1-0-0,2-1-0,3-0-0");
    SetLocalNow(2024, 5, 11, 9);
    Tick();
    ASSERT_EQ(Stored(), "1-0-0,2-0-0,3-0-0") << "the next day's goals";
    play(3);
    // 3 May was won the day before, so replaying it doesn't count even though today's goal is open
    // again.
    EXPECT_EQ(Stored(), "1-0-0,2-0-0,3-0-0");
    play(4);
    EXPECT_EQ(Stored(), "1-0-0,2-1-0,3-0-0");
}

TEST_F(DailyGoals, AnyPaidVideoFinishesWinOrVideo) {
    Start();
    TasksMgr::S().OnWatchVideo();
    // One video brings the goal straight from 0 to its value of 2, where a win would add one.
    EXPECT_EQ(Stored(), "1-0-0,2-0-0,3-2-0");
    TaskDailyGoals::Goal* goal = TaskDailyGoals::S()->GetDailyGoalByType(Type::PlayOrWatchVideo);
    EXPECT_TRUE(goal->isFinished());
    TasksMgr::S().OnGameWin();  // counts Play only now
    EXPECT_EQ(Stored(), "1-1-0,2-0-0,3-2-0");
}

TEST_F(DailyGoals, AGoalOfValueZeroIsFinishedFromTheStartOfEachDay) {
    table = R"([{"ID":1,"ConditionType":1,"ConditionValue":3,"RewardValue":20,"Title":"a"},
                {"ID":2,"ConditionType":2,"ConditionValue":0,"RewardValue":30,"Title":"b"},
                {"ID":3,"ConditionType":3,"ConditionValue":2,"RewardValue":50,"Title":"c"}])";
    TaskDailyGoals& task = Start();
    EXPECT_TRUE(task.GetDailyGoalByType(Type::Challenge)->isFinished());
    // A finished goal stores its value, which is 0 here, so the text looks like that of an
    // untouched goal.
    EXPECT_EQ(Stored(), "1-0-0,2-0-0,3-0-0");
    task.GetDailyGoalByType(Type::Challenge)->set_isClaimed(true);
    SetLocalNow(2024, 5, 11);
    Tick();
    TaskDailyGoals::Goal* goal = TaskDailyGoals::S()->GetDailyGoalByType(Type::Challenge);
    // The reset clears the claim, but a count of 0 already reaches the value 0, so the goal is
    // finished again and can be claimed anew.
    EXPECT_TRUE(goal->isFinished());
    EXPECT_FALSE(goal->isClaimed());
}

TEST_F(DailyGoals, BadTablesLeaveNoGoalsAndTheHooksDoNothing) {
    // Empty text, an object in place of the array, text that isn't JSON, and an array without
    // goals.
    for (const char* bad : {"", "{\"ID\":1}", "not json", "[]"}) {
        SCOPED_TRACE(bad);
        table = bad;
        TaskDailyGoals& task = Start();
        EXPECT_TRUE(task.GetAllDailyGoals().empty());
        TasksMgr::S().OnGameWin();
        TasksMgr::S().OnWatchVideo();
        TaskDailyGoals::CountChallengeWin();
        EXPECT_EQ(task.finishedAndClaimedCount(), 0);
        int called = 0;
        task.ProcessDailyGoals(1.5f, [&] { ++called; });
        // The callback still has to run once, or whatever the caller chained to it would not go
        // on.
        EXPECT_EQ(called, 1);
    }
}

TEST_F(DailyGoals, ProcessWithNothingToClaimCallsBackAtOnce) {
    TaskDailyGoals& task = Start();
    int called = 0;
    task.ProcessDailyGoals(1.5f, [&] { ++called; });
    EXPECT_EQ(called, 1);
    task.ProcessDailyGoals(0, nullptr);  // no callback is fine
}

TEST_F(DailyGoals, ANewCalendarDayResetsAndQueuesTheBannerButNotOnTheFirstDay) {
    TaskDailyGoals& task = Start();
    // The first start also sets the day, but with no earlier day to follow it must not announce
    // new goals.
    EXPECT_EQ(NotificationMgr::S().queuedCount(), 0);  // the first day of play
    task.GetDailyGoalByType(Type::Play)->set_progress(3);
    task.GetDailyGoalByType(Type::Play)->set_isClaimed(true);
    // One minute past midnight is enough: the date decides, not the hours since the last reset.
    SetLocalNow(2024, 5, 11, 0, 1);
    Tick();
    EXPECT_EQ(Stored(), "1-0-0,2-0-0,3-0-0");
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_5_Day", 0), 20240511);
    EXPECT_EQ(NotificationMgr::S().queuedCount(), 1);
    Tick();  // the same day again: quiet
    EXPECT_EQ(NotificationMgr::S().queuedCount(), 1);
}

TEST_F(DailyGoals, ATimeZoneChangeOnTheSameDateKeepsTheGoals) {
    engine::Clock::SetTimeZoneForTests("Europe/Berlin");
    SetLocalNow(2024, 5, 9, 10);
    Start();  // an earlier first day: the banner would be due on a new day
    SetLocalNow(2024, 5, 10, 10);
    Tick();
    // Discards the banner that the 10th has just queued, so the counts below begin at 0.
    NotificationMgr::S().Reset();
    TaskDailyGoals& task = *TaskDailyGoals::S();
    task.GetDailyGoalByType(Type::Play)->set_progress(3);
    task.GetDailyGoalByType(Type::Play)->set_isClaimed(true);
    task.GetDailyGoalByType(Type::PlayOrWatchVideo)->set_progress(2);
    const std::string before = Stored();
    ASSERT_EQ(before, "1-3-1,2-0-0,3-2-0");

    engine::Clock::SetTimeZoneForTests("America/New_York");  // 04:00 of the same date
    const int32_t preDay = TasksMgr::GetPublicSettingInt(TasksMgr::kPreDayName, 0);
    Tick();
    // Makes sure the framework really reported a new day; otherwise the unchanged goals would
    // prove nothing about the task's own date check.
    EXPECT_NE(TasksMgr::GetPublicSettingInt(TasksMgr::kPreDayName, 0), preDay) << "the framework saw a new day";
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(NotificationMgr::S().queuedCount(), 0);

    // Now a time in New York: the date has really moved on, so this time the reset and its banner
    // follow.
    SetLocalNow(2024, 5, 11, 9);
    Tick();
    EXPECT_EQ(Stored(), "1-0-0,2-0-0,3-0-0");
    EXPECT_EQ(NotificationMgr::S().queuedCount(), 1);
}

TEST_F(DailyGoals, AStoreWithoutItsDayResetsOnTheNextDayNotice) {
    // There is progress but no day stamp, so nothing says which date it belongs to, and the first
    // notice clears it along with the claim.
    PlayerPrefsMgr::SetString("Task_5_Progress", "1-3-1,2-0-0,3-0-0", true);
    Start();  // the framework's first day notice
    EXPECT_EQ(Stored(), "1-0-0,2-0-0,3-0-0");
}

}  // namespace
