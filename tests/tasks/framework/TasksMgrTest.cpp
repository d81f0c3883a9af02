/*
 * Drives the task manager through its public calls and checks which tasks hear each hook, in what
 * order, and how popup flows move from one task to the next. The spy tasks write entries such as
 * "4:OnStart" to a shared log, and Ids(hook) picks out the task ids for one hook, so most tests
 * start the manager, clear the log and then make the call under test. In the flow tests a flag on
 * a spy makes it want a popup, and Finish stands for that popup closing, which hands control back
 * to the manager. The closing tests replace the source of the task list itself and must put the
 * static factories back afterwards.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/TaskDailySign.h"
#include "tasks/TaskGuideSuit.h"
#include "tasks/TaskRate.h"
#include "tasks/framework/TasksMgr.h"
#include "support/LogRecorder.h"
#include "tasks/TaskTestSupport.h"

using namespace tasks_test;

TEST_F(TasksFixture, FirstStartAcceptsThirteenThenStartsThemThenTellsThemOfTheDay) {
    TasksMgr::S().OnStart();
    EXPECT_EQ(PlayerPrefsMgr::GetString("Public_Task_LastVersion"), "1.0.0");
    EXPECT_TRUE(Ids("OnVersionUpgrade(1.0.0)").empty());
    EXPECT_EQ(Ids("OnAccept"), kThirteen);
    EXPECT_EQ(Ids("OnStart"), kThirteen);
    EXPECT_EQ(Ids("OnNewDay"), kThirteen);
    // Each task: accepted, then started, and the day notice after every start.
    EXPECT_EQ(log.front(), "4:OnAccept");
    // With thirteen tasks, entries 0 to 12 are acceptances, 13 to 25 are starts and the day
    // notices begin at 26. Task 4 at each of these places shows that the three passes run one
    // after the other and do not mix.
    EXPECT_EQ(log[13], "4:OnStart");
    EXPECT_EQ(log[26], "4:OnNewDay");
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_4_IsAccept"), 1);
    // Task 9, the rating task, is not accepted for a new player; it needs six wins.
    EXPECT_FALSE(PlayerPrefsMgr::HasKey("Task_9_IsAccept"));
    EXPECT_TRUE((PlayerPrefsMgr::backupKeyMap().count("Task_4_IsAccept") > 0));
    EXPECT_TRUE((PlayerPrefsMgr::backupKeyMap().count("Public_Task_PreDay") > 0));
    EXPECT_TRUE(TasksMgr::S().running());

    // A second start accepts nothing again and sees no new day.
    log.clear();
    // Acceptance and the day are read back from the stored keys, so a repeated start only runs the
    // start hooks.
    TasksMgr::S().OnStart();
    EXPECT_TRUE(Ids("OnAccept").empty());
    EXPECT_EQ(Ids("OnStart"), kThirteen);
    EXPECT_TRUE(Ids("OnNewDay").empty());
}

TEST_F(TasksFixture, VersionMarkIsStoredOnEveryStartAfterTheUpgradeHooks) {
    struct Case {
        const char* stored;
        bool upgrade;
    } cases[] = {{"0.9.9", true}, {"1.0.0", false}, {"2.0.0", false}, // A mark that is not three parts reads as 0; three parts that are not numbers read as no mark.
    {"garbage", true}, {"1.x.0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Set again for each row, because the start in the row before has overwritten the mark
        // with 1.0.0.
        PlayerPrefsMgr::SetString("Public_Task_LastVersion", c.stored, true);
        log.clear();
        TasksMgr::S().OnStart();
        // Even a newer mark is replaced: 2.0.0 becomes 1.0.0 without an upgrade hook. The update
        // bonus keeps its own mark under another key and does not lower it.
        EXPECT_EQ(PlayerPrefsMgr::GetString("Public_Task_LastVersion"), "1.0.0");
        // The hook receives the stored text unchanged, so the third kind of mark is looked up as
        // OnVersionUpgrade(garbage).
        const auto upgraded = Ids(std::string("OnVersionUpgrade(") + c.stored + ")");
        if (!c.upgrade) {
            EXPECT_TRUE(upgraded.empty());
            continue;
        }
        EXPECT_EQ(upgraded, kThirteen);
        // After acceptance (done by the first case's start) and before the start hooks.
        const auto first = std::find(log.begin(), log.end(), std::string("4:OnVersionUpgrade(") + c.stored + ")");
        const auto start = std::find(log.begin(), log.end(), "4:OnStart");
        EXPECT_LT(first - log.begin(), start - log.begin());
    }
}

TEST_F(TasksFixture, SixthWinAcceptsTheRatingTaskBeforeTheWinHooks) {
    TasksMgr::S().OnStart();
    DataMgr::S().player().set_totalWinCount(5);
    log.clear();
    TasksMgr::S().OnGameWin();
    EXPECT_TRUE(Ids("OnAccept").empty());
    EXPECT_EQ(Ids("OnGameWin"), kThirteen);

    DataMgr::S().player().set_totalWinCount(6);
    log.clear();
    TasksMgr::S().OnGameWin();
    // Acceptance comes first, so the newly accepted task already hears of the very win that
    // unlocked it.
    EXPECT_EQ(log.front(), "9:OnAccept");
    EXPECT_EQ(Ids("OnGameWin"), kFourteen);
    // A task accepted in the middle of a session gets no start hook; it must be able to handle a
    // win without one.
    EXPECT_TRUE(Ids("OnStart").empty());
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_9_IsAccept"), 1);
}

// A win count at the top of its range is past every task's level: a start and a win accept all.
TEST_F(TasksFixture, AWinCountAtTheTopOfItsRangeAcceptsEveryTask) {
    for (int wins : {INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(wins);
        // The wipe forgets what the previous count had accepted; otherwise the second round would
        // find all the acceptances stored and log none. The zone, clock, manager and player data
        // are then set up anew before the win count is written.
        Wipe();
        engine::Clock::SetTimeZoneForTests("UTC");
        SetLocalNow(2024, 5, 10);
        TasksMgr::S().Init();
        DataMgr::S().Reset();
        DataMgr::S().player().set_totalWinCount(wins);
        log.clear();
        TasksMgr::S().OnStart();
        EXPECT_EQ(Ids("OnAccept"), kFourteen);
        EXPECT_EQ(Ids("OnStart"), kFourteen);
        log.clear();
        TasksMgr::S().OnGameWin();
        EXPECT_TRUE(Ids("OnAccept").empty());
        EXPECT_EQ(Ids("OnGameWin"), kFourteen);
        // Both counts must give INT_MAX: the first is one below it, the second is already there.
        // Adding one to INT_MAX would overflow, and a negative level would fall short of the
        // tasks' minimum levels.
        EXPECT_EQ(TasksMgr::GetCurrentLevel(), INT_MAX);
    }
}

TEST_F(TasksFixture, EveryHookGoesToTheAcceptedTasksInRegistryOrder) {
    TasksMgr::S().OnStart();
    log.clear();
    auto& m = TasksMgr::S();
    m.OnGameStart();
    m.OnGameResume();
    m.OnGameFailed();
    m.OnWatchVideo();
    m.OnRefreshPush();
    // One manager call serves two hooks: true becomes OnEnterBackground and false becomes
    // OnEnterForeground.
    m.OnAppPause(true);
    m.OnAppPause(false);
    m.OnAppQuit();
    for (const char* hook : {"OnGameStart", "OnGameResume", "OnGameFailed", "OnWatchVideo", "OnRefreshPush",
                             "OnEnterBackground", "OnEnterForeground", "OnAppQuit"}) {
        SCOPED_TRACE(hook);
        // An exact match also shows that each call reached a task once, and that the rating task,
        // not yet accepted, heard nothing.
        EXPECT_EQ(Ids(hook), kThirteen);
    }
}

TEST_F(TasksFixture, TickRunsOnceASecondOfGameTimeAndStartsAtOnce) {
    TasksMgr::S().OnStart();
    log.clear();
    // Time has to advance before the manager is pumped, since the pump works with the game time of
    // the current frame.
    auto frame = [](double realDt) {
        engine::PlayerLoop::Tick(realDt);
        TasksMgr::S().PumpFrame();
    };
    engine::Time::set_timeScale(2);  // 0.3 s of real time is 0.6 s of game time
    frame(0.3);  // the first frame after a start ticks at once
    EXPECT_EQ(Ids("OnUpdateTime"), std::vector<int>{10});
    // A start counts as if one second had already been gathered, so the first frame reports 1.0 +
    // 0.6 = 1.6 s. A task that adds up this delta gets that extra second after each start.
    EXPECT_NEAR(TasksMgr::S().GetDeltaTime(), 1.6f, 1e-4);
    frame(0.3);
    // If the 0.6 s excess of the first tick were kept, this frame would reach 1.2 s and tick.
    // Gathering begins again at zero, so 0.6 s is too little.
    EXPECT_EQ(Ids("OnUpdateTime").size(), 1u);
    frame(0.3);  // 1.2 s gathered: the excess is not carried over
    EXPECT_EQ(Ids("OnUpdateTime").size(), 2u);
    EXPECT_NEAR(TasksMgr::S().GetDeltaTime(), 1.2f, 1e-4);
    frame(0.3);
    EXPECT_EQ(Ids("OnUpdateTime").size(), 2u);

    TasksMgr::S().OnStop();
    // Two frames bring 1.2 s of game time, enough for a tick if the manager were still running.
    frame(0.3);
    frame(0.3);
    EXPECT_EQ(Ids("OnUpdateTime").size(), 2u);
    // The time scale is global, so it is put back before other tests run.
    engine::Time::set_timeScale(1);
}

// The day check on the clock seam: each row moves the clock or the zone after a first start.
TEST_F(TasksFixture, NewDayFollowsTheLocalCalendar) {
    struct Row {
        const char* name;
        const char* zone;
        int y, mo, d, h;
        const char* laterZone;
        int ly, lmo, ld, lh;
        bool newDay;
    } rows[] = {
        {"same day", "Europe/Berlin", 2024, 5, 10, 9, "Europe/Berlin", 2024, 5, 10, 23, false},
        {"next day", "Europe/Berlin", 2024, 5, 10, 23, "Europe/Berlin", 2024, 5, 11, 0, true},
        {"clock set back", "Europe/Berlin", 2024, 5, 10, 12, "Europe/Berlin", 2024, 5, 9, 12, true},
        {"zone change", "Europe/Berlin", 2024, 5, 10, 12, "America/New_York", 2024, 5, 10, 12, true},
        // Clocks go forward at 02:00 on 31 March in Berlin: still the same day at 23:00.
        {"daylight saving day", "Europe/Berlin", 2024, 3, 31, 0, "Europe/Berlin", 2024, 3, 31, 23, false},
        {"after daylight saving day", "Europe/Berlin", 2024, 3, 31, 12, "Europe/Berlin", 2024, 4, 1, 0, true},
    };
    // The check asks whether the local day differs, not whether it is later, so a clock set back
    // counts too. In the zone row both dates read 10 May, yet a new day is told: midnight in New
    // York falls six hours after midnight in Berlin. On the daylight saving day, 00:00 to 23:00 is
    // only 22 hours of real time and stays within one day.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        engine::Clock::SetTimeZoneForTests(r.zone);
        SetLocalNow(r.y, r.mo, r.d, r.h);
        // This start tells of the first day and stores it, giving the later moment something to be
        // compared with.
        TasksMgr::S().OnStart();
        engine::Clock::SetTimeZoneForTests(r.laterZone);
        SetLocalNow(r.ly, r.lmo, r.ld, r.lh);
        log.clear();
        // A sixtieth of a second is enough here, because the first frame after a start ticks at
        // once.
        engine::PlayerLoop::Tick(1.0 / 60);
        TasksMgr::S().PumpFrame();
        EXPECT_EQ(!Ids("OnNewDay").empty(), r.newDay);
        if (r.newDay) {
            // The day told about is stored, so the next tick is quiet.
            log.clear();
            // A third of a second at scale 3 is one full second of game time, so a tick is due.
            // The OnUpdateTime check below proves that it ran; without it, the absence of a day
            // notice would show nothing.
            engine::Time::set_timeScale(3);
            engine::PlayerLoop::Tick(1.0 / 3);
            TasksMgr::S().PumpFrame();
            engine::Time::set_timeScale(1);
            EXPECT_FALSE(Ids("OnUpdateTime").empty());
            EXPECT_TRUE(Ids("OnNewDay").empty());
        }
    }
}

TEST_F(TasksFixture, BackToHomeFlowBreaksPriorityTiesByRegistryOrder) {
    // Six wins are needed for the rating task to be accepted and so take part in the flow.
    DataMgr::S().player().set_totalWinCount(6);
    TasksMgr::S().OnStart();
    Spy(TaskID::GuideSuit).backToHome = true;
    Spy(TaskID::Rate).backToHome = true;
    Spy(TaskID::DailySign).backToHome = true;
    log.clear();
    int done = 0;
    TasksMgr::S().ShowBackToHomeNotification([&] { ++done; });
    EXPECT_EQ(Ids("ShowBackToHome"), std::vector<int>{4});
    // Only closing a popup moves the flow on; until then just one task has been asked to show.
    Spy(TaskID::DailySign).Finish();
    EXPECT_EQ(Ids("ShowBackToHome"), (std::vector<int>{4, 9}));
    Spy(TaskID::Rate).Finish();
    EXPECT_EQ(Ids("ShowBackToHome"), (std::vector<int>{4, 9, 18}));
    // The caller's callback waits for the last popup to close, not for it to open.
    EXPECT_EQ(done, 0);
    Spy(TaskID::GuideSuit).Finish();
    EXPECT_EQ(done, 1);
}

TEST_F(TasksFixture, GameWinFlowRunsInAscendingTaskId) {
    TasksMgr::S().OnStart();
    // Flagged in the opposite order to the ids, so that the order 6, 8 below cannot come from the
    // order of flagging.
    Spy(TaskID::StarChest).gameWin = true;
    Spy(TaskID::DailyChallenge).gameWin = true;
    log.clear();
    int done = 0;
    TasksMgr::S().ShowGameWinNotification([&] { ++done; });
    Spy(TaskID::DailyChallenge).Finish();
    Spy(TaskID::StarChest).Finish();
    EXPECT_EQ(Ids("ShowGameWin"), (std::vector<int>{6, 8}));
    EXPECT_EQ(done, 1);

    // With no task flagged the callback comes at once.
    Spy(TaskID::StarChest).gameWin = Spy(TaskID::DailyChallenge).gameWin = false;
    TasksMgr::S().ShowGameWinNotification([&] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(TasksFixture, AppLaunchFlowShowsByPriorityAndTheContinuationShowsWhatIsLeft) {
    TasksMgr::S().OnStart();
    // Nothing flagged: the flow is over without a popup, and the continuation calls back at once.
    TasksMgr::S().ShowAppLaunchNotification();
    EXPECT_FALSE(TasksMgr::S().willShowAppLaunch());
    int done = 0;
    TasksMgr::S().ShowRemainingAppLaunchNotifications([&] { ++done; });
    EXPECT_EQ(done, 1);

    Spy(TaskID::DailySign).appLaunch = true;
    Spy(TaskID::LanguageSetting).appLaunch = true;
    log.clear();
    TasksMgr::S().ShowAppLaunchNotification();
    EXPECT_TRUE(TasksMgr::S().willShowAppLaunch());
    // The language task goes first although 11 is the higher id and DailySign comes earlier in the
    // registry: launch popups follow their priority.
    EXPECT_EQ(Ids("ShowAppLaunch"), std::vector<int>{11});
    Spy(TaskID::LanguageSetting).Finish();
    EXPECT_EQ(Ids("ShowAppLaunch"), (std::vector<int>{11, 4}));
    Spy(TaskID::DailySign).Finish();
    // It turns false only when the last popup closes; while one is open it stays true even if no
    // other task is flagged.
    EXPECT_FALSE(TasksMgr::S().willShowAppLaunch());
    TasksMgr::S().ShowRemainingAppLaunchNotifications([&] { ++done; });
    EXPECT_EQ(done, 2);
}

TEST_F(TasksFixture, AppLaunchTaskWhoseFlagStaysTrueIsShownAgain) {
    TasksMgr::S().OnStart();
    SpyTask& sign = Spy(TaskID::DailySign);
    sign.appLaunch = true;
    // The spy normally drops its flag when shown. Here it keeps it, like a task that forgets to
    // record that its popup has been seen.
    sign.clearAppLaunchOnShow = false;
    log.clear();
    TasksMgr::S().ShowAppLaunchNotification();
    sign.Finish();
    // The flow looks for a flagged task afresh after each close, so one show and two closes give
    // three entries. A task must clear its flag before it calls back, or the flow never ends.
    sign.Finish();
    EXPECT_EQ(Ids("ShowAppLaunch"), (std::vector<int>{4, 4, 4}));
    sign.appLaunch = false;
    sign.Finish();
    EXPECT_FALSE(TasksMgr::S().willShowAppLaunch());
}

TEST_F(TasksFixture, ContinuationShowsTheLaunchPopupsFlowAHasNotReached) {
    TasksMgr::S().OnStart();
    Spy(TaskID::UpdateBonus).appLaunch = true;
    Spy(TaskID::DailySign).appLaunch = true;
    log.clear();
    TasksMgr::S().ShowAppLaunchNotification();  // shows the bonus (1001) and stays open
    // The bonus closes only later; meanwhile the queue runs the continuation past it.
    Spy(TaskID::UpdateBonus).appLaunch = false;
    int done = 0;
    // The continuation does not wait for the bonus popup, which is still open: it picks up the
    // sign-in task at once, and its own callback comes when that one closes.
    TasksMgr::S().ShowRemainingAppLaunchNotifications([&] { ++done; });
    EXPECT_EQ(Ids("ShowAppLaunch"), (std::vector<int>{2, 4}));
    Spy(TaskID::DailySign).Finish();
    EXPECT_EQ(done, 1);
}

TEST_F(TasksFixture, PopupClosingTwiceOrAfterARestartResumesNothing) {
    TasksMgr::S().OnStart();
    Spy(TaskID::DailySign).backToHome = true;
    Spy(TaskID::GuideSuit).backToHome = true;
    int done = 0;
    TasksMgr::S().ShowBackToHomeNotification([&] { ++done; });
    // A copy of the closing callback is taken, so the same one can be called twice even after the
    // flow has moved on.
    auto first = Spy(TaskID::DailySign).pending;
    first();
    first();  // a second call would skip the suit guide's popup
    EXPECT_EQ(Ids("ShowBackToHome"), (std::vector<int>{4, 18}));
    EXPECT_EQ(done, 0);

    // The suit guide's popup is now the open one, and its callback is kept across the restart.
    auto stale = Spy(TaskID::GuideSuit).pending;
    TasksMgr::S().OnStart();  // new task objects; the old popup's flow is gone
    stale();
    // That popup was the last in its flow, so a callback still in force would have ended the flow
    // and raised done to 1.
    EXPECT_EQ(done, 0);
}

TEST_F(TasksFixture, SettingsKeysAndBools) {
    TasksMgr::SetTaskSettingBool(TaskID::Backup, "IsSelectedSave", true, false, true);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("Task_10_IsSelectedSave"), 1);
    EXPECT_TRUE((PlayerPrefsMgr::backupKeyMap().count("Task_10_IsSelectedSave") > 0));
    EXPECT_TRUE(PlayerPrefsMgr::s_isSaveDirty);
    PlayerPrefsMgr::SetInt("Task_10_IsSelectedSave", 2, false);
    // Only a stored 1 reads as true. The 2 gives false even though the default is true, since a
    // default counts only when the key is absent, as on the next line.
    EXPECT_FALSE(TasksMgr::GetTaskSettingBool(TaskID::Backup, "IsSelectedSave", true, false));
    EXPECT_TRUE(TasksMgr::GetTaskSettingBool(TaskID::Backup, "Missing", true, false));
    // With the fourth argument true the key is used as it stands, without the Task_10_ prefix; the
    // last one keeps it out of the backup keys.
    TasksMgr::SetTaskSettingString(TaskID::Backup, "raw_key", "x", true, false);
    EXPECT_EQ(PlayerPrefsMgr::GetString("raw_key"), "x");
    EXPECT_FALSE((PlayerPrefsMgr::backupKeyMap().count("raw_key") > 0));
    EXPECT_EQ(TasksMgr::GetPublicSettingRealKey("LastVersion"), "Public_Task_LastVersion");
}

// Where the registry comes from: the tests' list over the installed factory; with neither, no tasks
// and one error in the log, however often it is asked for.
struct RegistrySourceTest : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        DataMgr::S().Reset();
        // Both sources are static and outlive the test, so they are saved here and put back in
        // TearDown.
        savedFactory = TasksMgr::registryFactory;
        savedForTests = TasksMgr::s_registryForTests;
    }
    void TearDown() override {
        TasksMgr::registryFactory = savedFactory;
        TasksMgr::s_registryForTests = savedForTests;
        // The spies point at a log local to the test body, which is gone by now. The sources are
        // restored first, so this set-up and later starts work from them.
        TasksMgr::S().Init();
        DataMgr::S().Reset();
        FreshStore::TearDown();
    }
    using Registry = std::function<std::vector<std::shared_ptr<BasicTask>>()>;
    Registry savedFactory, savedForTests;
};

TEST_F(RegistrySourceTest, TestsListWinsOverTheFactoryAndNeitherMeansNoTasks) {
    std::vector<std::string> log;
    // Returns a factory, not a task: each call makes a new spy, so two starts never share an
    // object.
    auto one = [&log](TaskID id) {
        return [&log, id] {
            return std::vector<std::shared_ptr<BasicTask>>{
                std::make_shared<SpyTask>(id, 1, TaskAppLaunchPriority::None, false, &log)};
        };
    };
    // The two sources offer different ids, which makes the winner visible: Rate can come only from
    // the tests' list, DailySign only from the factory.
    struct Case {
        const char* name;
        bool factory, forTests;
        std::vector<int> ids;
    } cases[] = {
        {"factory_only", true, false, {static_cast<int>(TaskID::DailySign)}},
        {"both", true, true, {static_cast<int>(TaskID::Rate)}},
        {"tests_only", false, true, {static_cast<int>(TaskID::Rate)}},
        {"neither", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TasksMgr::registryFactory = c.factory ? Registry(one(TaskID::DailySign)) : nullptr;
        TasksMgr::s_registryForTests = c.forTests ? Registry(one(TaskID::Rate)) : nullptr;
        // A new recorder for each row, so errors logged in one case are not counted in the next.
        test_support::LogRecorder recorder;
        // Two starts: each builds the registry anew.
        for (int start = 0; start < 2; ++start) {
            TasksMgr::S().OnStart();
            std::vector<int> ids;
            for (const auto& task : TasksMgr::S().GetAllBasicTasks()) ids.push_back(static_cast<int>(task->taskId));
            EXPECT_EQ(ids, c.ids);
            EXPECT_EQ(TasksMgr::S().GetAllUserTasks().size(), c.ids.size());
        }
        if (c.factory || c.forTests) {
            EXPECT_EQ(recorder.Count(engine::LogType::Error), 0);
        } else {
            // The bound is an upper one: the row still passes if the single error was logged
            // before this recorder existed.
            EXPECT_LE(recorder.Count(engine::LogType::Error), 1);
            // With no registry the typed accessor gives null, so callers have to allow for that.
            EXPECT_EQ(TaskDailySign::S(), nullptr);
        }
    }
}
