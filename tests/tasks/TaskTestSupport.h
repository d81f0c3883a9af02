/*
 * Lets tests drive the task framework with spies in place of the game's tasks. The fixture
 * installs a registry function; when the framework runs it, fourteen spies are built and shared
 * between the framework and the fixture. Hooks called on a spy go into one common log, which Ids()
 * filters by hook to give the order of the tasks. Popups do not finish by themselves: a spy keeps
 * the callback until the test calls Finish(), so a flow can be examined halfway. SetUp only
 * installs the registry, so a test has to start the framework before it asks for a spy.
 */
#pragma once
// Spy tasks with the registry's ids, levels and priorities, a fresh store and a fresh framework.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/FreshStore.h"
#include "tasks/framework/BaseTask.h"
#include "tasks/framework/TasksMgr.h"

namespace tasks_test {

// Records every hook as "<id>:<hook>" in a shared log; its flow flags are set by the test.
class SpyTask : public BasicTask {
public:
    // The log is borrowed, not owned, and must outlive the spy, which may write to it on any hook.
    SpyTask(TaskID id, int minLevel, TaskAppLaunchPriority priority, bool countDown, std::vector<std::string>* log)
        : m_log(log) {
        taskId = id;
        taskMinLevel = minLevel;
        taskAppLaunchPriority = priority;
        isCountDown = countDown;
    }

    // All off at first, so no spy offers a popup until a test asks for it.
    bool appLaunch = false, backToHome = false, gameWin = false;
    // Turned false when the task's popup is shown (a well-behaved flow-A task).
    bool clearAppLaunchOnShow = true;
    // Holds the callback of the latest popup only; showing another before Finish() replaces it.
    BaseTask::TaskProcessFinishedCallback pending;

    // The old version is part of the entry, so a search by hook name must include it, as in
    // "OnVersionUpgrade(1.0)".
    void OnVersionUpgrade(const std::string& old) override { Log("OnVersionUpgrade(" + old + ")"); }
    bool hasAppLaunchNotificationUI() const override { return appLaunch; }
    bool hasBackToHomeNotificationUI() const override { return backToHome; }
    bool hasGameWinNotificationUI() const override { return gameWin; }
    void OnAccept() override { Log("OnAccept"); }
    void OnStart() override { Log("OnStart"); }
    void OnEnterBackground() override { Log("OnEnterBackground"); }
    void OnEnterForeground() override { Log("OnEnterForeground"); }
    void OnAppQuit() override { Log("OnAppQuit"); }
    void OnGameStart() override { Log("OnGameStart"); }
    void OnGameResume() override { Log("OnGameResume"); }
    void OnGameWin() override { Log("OnGameWin"); }
    void OnGameFailed() override { Log("OnGameFailed"); }
    void OnWatchVideo() override { Log("OnWatchVideo"); }
    void OnUpdateTime() override { Log("OnUpdateTime"); }
    void OnNewDay() override { Log("OnNewDay"); }
    void OnRefreshPush() override { Log("OnRefreshPush"); }
    void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback cb) override {
        Log("ShowAppLaunch");
        // Cleared before the flow resumes, so the task no longer offers itself when the flow asks
        // again. With the switch off, the spy keeps offering its popup after being shown.
        if (clearAppLaunchOnShow) appLaunch = false;
        // Kept, not called: the flow stays at this popup until Finish().
        pending = std::move(cb);
    }
    void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback cb) override {
        Log("ShowBackToHome");
        pending = std::move(cb);
    }
    void ShowGameWinNotificationUI(TaskProcessFinishedCallback cb) override {
        Log("ShowGameWin");
        pending = std::move(cb);
    }
    // Closes the popup.
    void Finish() {
        // Taken out before it runs, because the callback may lead the flow to show this spy again
        // and store a new one in pending; clearing afterwards would lose it. With nothing pending,
        // the call does nothing.
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) cb();
    }

private:
    void Log(const std::string& hook) { m_log->push_back(std::to_string(static_cast<int>(taskId)) + ":" + hook); }
    std::vector<std::string>* m_log;
};

struct TasksFixture : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        // The zone is set before the time, since SetLocalNow converts a local time through it.
        engine::Clock::SetTimeZoneForTests("UTC");
        SetLocalNow(2024, 5, 10);
        DataMgr::S().Reset();
        TasksMgr::s_registryForTests = [this] {
            // The framework may run the registry more than once in a test; without this, Spy()
            // would find the instances of an earlier start first.
            spies.clear();
            std::vector<std::shared_ptr<BasicTask>> registry;
            // The real registry's ids, levels, priorities and count-down flags, in its order.
            const struct { TaskID id; int level; TaskAppLaunchPriority priority; bool countDown; } rows[] = {
                {TaskID::DailySign, 1, TaskAppLaunchPriority::DailySign, false},
                {TaskID::Rate, 7, TaskAppLaunchPriority::None, false},
                {TaskID::UpdateChecker, 1, TaskAppLaunchPriority::None, false},
                {TaskID::UpdateBonus, 1, TaskAppLaunchPriority::UpdateBonus, false},
                {TaskID::IdlePush, 1, TaskAppLaunchPriority::None, false},
                {TaskID::LanguageSetting, 1, TaskAppLaunchPriority::LanguageSetting, false},
                {TaskID::Backup, 1, TaskAppLaunchPriority::None, true},
                {TaskID::NightPush, 1, TaskAppLaunchPriority::None, false},
                {TaskID::NoonPush, 1, TaskAppLaunchPriority::None, false},
                {TaskID::StarChest, 1, TaskAppLaunchPriority::StarChest, false},
                {TaskID::DailyGoals, 1, TaskAppLaunchPriority::DailyGoals, false},
                {TaskID::Guide, 1, TaskAppLaunchPriority::Guide, false},
                {TaskID::DailyChallenge, 1, TaskAppLaunchPriority::DailyChallenge, false},
                {TaskID::GuideSuit, 0, TaskAppLaunchPriority::None, false},
            };
            for (const auto& r : rows) {
                // Both lists hold the same object, so a flag set through Spy() is what the
                // framework sees.
                auto spy = std::make_shared<SpyTask>(r.id, r.level, r.priority, r.countDown, &log);
                spies.push_back(spy);
                registry.push_back(spy);
            }
            return registry;
        };
    }
    void TearDown() override {
        // The registry function captures this fixture, so it is removed before the fixture goes
        // away, and Init then rebuilds the list without it.
        TasksMgr::s_registryForTests = nullptr;
        TasksMgr::S().Init();
        DataMgr::S().Reset();
        FreshStore::TearDown();
    }

    // The hour defaults to noon, well away from a change of date.
    static void SetLocalNow(int y, int mo, int d, int h = 12, int mi = 0) {
        engine::Clock::SetNowForTests(DateTime(y, mo, d, h, mi, 0, DateTime::Kind::Local).ToUniversalTime().wallMillis());
    }

    // Throws when no spy has the id, which includes any call made before the registry has run.
    SpyTask& Spy(TaskID id) {
        for (auto& s : spies)
            if (s->taskId == id) return *s;
        throw std::runtime_error("no spy");
    }
    // The log entries of one hook, as task ids in order.
    std::vector<int> Ids(const std::string& hook) const {
        // The entry "12:OnStart" is split at its colon: for the hook "OnStart" it gives 12. The
        // name must match in full as logged, so popups are found under short names such as
        // "ShowAppLaunch".
        std::vector<int> out;
        for (const std::string& line : log) {
            const auto colon = line.find(':');
            if (line.substr(colon + 1) == hook) out.push_back(std::stoi(line.substr(0, colon)));
        }
        return out;
    }

    // Grows over the whole test; clear it to look at one step alone.
    std::vector<std::string> log;
    std::vector<std::shared_ptr<SpyTask>> spies;
};

// Registry order without the rating task (9).
inline const std::vector<int> kThirteen = {4, 1, 2, 12, 11, 10, 14, 13, 8, 5, 16, 6, 18};
// The full registry order, with the rating task in second place.
inline const std::vector<int> kFourteen = {4, 9, 1, 2, 12, 11, 10, 14, 13, 8, 5, 16, 6, 18};

}  // namespace tasks_test
