/*
 * Drives the tasks from stored acceptance flags: a start resets the lists, accepts what the level
 * allows and runs the start hooks, after which frames feed the tick. Each popup flow is a
 * resumable walk: a step opens one popup and returns, and the callback given to that popup runs
 * the step again. The flows share one position index, and back-to-home and game-win also share one
 * sorted list, so they rely on not overlapping. Settings go straight to the preferences under keys
 * built here.
 */
#include "tasks/framework/TasksMgr.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/UnsetHook.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"

namespace {

// The installed factory's list; none without one (said once in the log).
std::vector<std::shared_ptr<BasicTask>> MakeRegistry() {
    if (TasksMgr::registryFactory) return TasksMgr::registryFactory();
    static std::atomic_flag told;
    Tessel::LogUnsetHookOnce(told, "TasksMgr: no registry factory installed; there are no tasks");
    return {};
}

// A mark that is not three numbers counts as no mark at all.
bool TryReadVersion(const std::string& text, int& number) {
    try {
        // If the conversion throws, number keeps the caller's value, so only the return value
        // tells whether it can be used.
        number = Utils::ConvertVersionStringToNumber(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// ---- lifecycle ----

void TasksMgr::Init() {
    // Starting at the threshold makes the first running frame tick at once instead of a second
    // later.
    timer = 1;
    delatTime = 0;
    basicTasks.clear();
    basicTasksIsInit = false;
    userTasks.clear();
    userTasksIsInit = false;
    sortedAppLaunchTasks.clear();
    sortedAppLaunchTasksIsBuilt = false;
    sortedUserTasks.clear();
    isRunning = false;
    taskProcessStep = 0;
    willShowAppLaunchNotification = false;
    showRemainingAppLaunchFinishedCallback = nullptr;
    showBackToHomeNotificationFinishedCallback = nullptr;
    // Disarms the resume callbacks handed out before this point, as they compare their own number
    // with this one.
    ++m_startGeneration;
}

void TasksMgr::OnStart() {
    Init();

    std::string stored = GetPublicSettingString(kLastVersionName, "");
    int storedNumber = 0;
    if (stored.empty() || !TryReadVersion(stored, storedNumber)) {
        // A first start or an unreadable mark is taken as the current version, so it does not
        // count as an upgrade.
        SetPublicSettingString(kLastVersionName, kVersion, true);
        stored = kVersion;
        storedNumber = Utils::ConvertVersionStringToNumber(kVersion);
    }
    const bool upgrade = storedNumber < Utils::ConvertVersionStringToNumber(kVersion);

    // The forced refresh rebuilds the accepted list even when no task is newly accepted. It comes
    // before the hooks, so tasks accepted in this start receive them too.
    CheckAndAcceptUserTasks(true);
    if (upgrade) ForEachUserTask([&](BaseTask& t) { t.OnVersionUpgrade(stored); });
    SetPublicSettingString(kLastVersionName, kVersion, true);

    ForEachUserTask([](BaseTask& t) { t.OnStart(); });
    CheckNewDay();
    isRunning = true;
}

void TasksMgr::PumpFrame() {
    if (!isRunning) return;
    timer += engine::Time::deltaTime();
    if (timer < 1) return;
    delatTime = timer;
    // Set to zero rather than lowered by one: a frame of 2.5 seconds gives a single tick, and
    // GetDeltaTime then reports the whole elapsed time.
    timer = 0;
    CheckNewDay();
    ForEachUserTask([](BaseTask& t) {
        if (t.isCountDown) t.OnUpdateTime();
    });
}

void TasksMgr::CheckNewDay() {
    // Compared as stored (32-bit seconds of local midnight as a UTC instant): a later day, an earlier
    // one or a time zone that moves local midnight all differ.
    const int32_t today = Utils::ToStoredSeconds(Utils::ConvertToUnixTimestamp(DateTime::Today()));
    if (GetPublicSettingInt(kPreDayName, 0) == today) return;
    ForEachUserTask([](BaseTask& t) { t.OnNewDay(); });
    // Written after the hooks, so a day whose hooks were cut short is announced again at a later
    // check.
    SetPublicSettingInt(kPreDayName, today, true);
}

void TasksMgr::CheckAndAcceptUserTasks(bool bForceReferesh) {
    const int wins = CommonDataMgr::S().totalWinCount();
    bool accepted = false;
    // A copy, so OnAccept may cause the lists to be rebuilt during the walk.
    const std::vector<TaskPtr> registry = GetAllBasicTasks();
    for (const TaskPtr& task : registry) {
        // The level is wins plus one, saturating so that a huge count cannot overflow. For a
        // minimum level of 7, five wins give 6 and the task is skipped, while six wins give 7 and
        // it is accepted.
        if (Tessel::SaturatingAdd(wins, 1) < task->taskMinLevel || GetTaskIsAccept(task->taskId)) continue;
        task->OnAccept();
        // Stored only after OnAccept, so inside that hook the task still reads as not accepted.
        // The stored flag is what keeps OnAccept from running again at the next start.
        SetTaskSettingInt(task->taskId, "IsAccept", 1, false, true);
        accepted = true;
    }
    if (accepted || bForceReferesh) RefreshUserTasks();
}

// ---- hooks ----

void TasksMgr::OnAppPause(bool pauseStatus) {
    if (pauseStatus)
        ForEachUserTask([](BaseTask& t) { t.OnEnterBackground(); });
    else
        ForEachUserTask([](BaseTask& t) { t.OnEnterForeground(); });
}

void TasksMgr::OnAppQuit() { ForEachUserTask([](BaseTask& t) { t.OnAppQuit(); }); }
void TasksMgr::OnGameStart() { ForEachUserTask([](BaseTask& t) { t.OnGameStart(); }); }
void TasksMgr::OnGameResume() { ForEachUserTask([](BaseTask& t) { t.OnGameResume(); }); }
void TasksMgr::OnGameFailed() { ForEachUserTask([](BaseTask& t) { t.OnGameFailed(); }); }
void TasksMgr::OnWatchVideo() { ForEachUserTask([](BaseTask& t) { t.OnWatchVideo(); }); }
void TasksMgr::OnRefreshPush() { ForEachUserTask([](BaseTask& t) { t.OnRefreshPush(); }); }

void TasksMgr::OnGameWin() {
    // A task unlocked by this win also gets OnGameWin for it, provided the total already includes
    // the win.
    CheckAndAcceptUserTasks(false);
    ForEachUserTask([](BaseTask& t) { t.OnGameWin(); });
}

// ---- lookups ----

const std::vector<TasksMgr::TaskPtr>& TasksMgr::GetAllBasicTasks() {
    if (!basicTasksIsInit) {
        // Set before the factory runs, so a task constructor that looks up the registry sees an
        // empty list instead of starting a second build.
        basicTasksIsInit = true;
        basicTasks.clear();
        for (auto& task : s_registryForTests ? s_registryForTests() : MakeRegistry()) basicTasks.push_back(task);
    }
    return basicTasks;
}

const std::vector<TasksMgr::TaskPtr>& TasksMgr::GetAllUserTasks() {
    if (!userTasksIsInit) RefreshUserTasks();
    return userTasks;
}

// Membership comes from the stored flags, not from the level, so an accepted task stays in even if
// the win count is lower later.
void TasksMgr::RefreshUserTasks() {
    userTasks.clear();
    for (const TaskPtr& task : GetAllBasicTasks())
        if (GetTaskIsAccept(task->taskId)) userTasks.push_back(task);
    userTasksIsInit = true;
}

int TasksMgr::GetCurrentLevel() { return Tessel::SaturatingAdd(CommonDataMgr::S().totalWinCount(), 1); }

bool TasksMgr::GetTaskIsAccept(TaskID taskID) { return GetTaskSettingBool(taskID, "IsAccept", false, false); }

// ---- popup flows ----

std::vector<TasksMgr::TaskPtr> TasksMgr::SortedUserTasks(BaseTask::ProcessType type) {
    std::vector<TaskPtr> sorted = GetAllUserTasks();
    // Back-to-home asks for this order as well. UpdateBonus (1001) precedes Rate (0), and the
    // stable sort keeps registry order among equals. The other branch goes by id, so UpdateBonus
    // (2) still precedes Rate (9).
    if (type == BaseTask::ProcessType::AppLaunch)
        std::stable_sort(sorted.begin(), sorted.end(), [](const TaskPtr& a, const TaskPtr& b) {
            return static_cast<int>(a->taskAppLaunchPriority) > static_cast<int>(b->taskAppLaunchPriority);
        });
    else
        std::stable_sort(sorted.begin(), sorted.end(), [](const TaskPtr& a, const TaskPtr& b) {
            return static_cast<int>(a->taskId) < static_cast<int>(b->taskId);
        });
    return sorted;
}

BaseTask::TaskProcessFinishedCallback TasksMgr::Resume(void (TasksMgr::*step)()) {
    // Held through a shared pointer because a std::function can be copied: all copies then see the
    // same flag, where a captured bool would be separate in each.
    auto used = std::make_shared<bool>(false);
    const int generation = m_startGeneration;
    return [this, step, used, generation] {
        // A second call, or one from a popup of an earlier start, would walk a list it no longer owns.
        if (*used || generation != m_startGeneration) return;
        *used = true;
        (this->*step)();
    };
}

void TasksMgr::ShowAppLaunchNotification() {
    sortedAppLaunchTasks = SortedUserTasks(BaseTask::ProcessType::AppLaunch);
    sortedAppLaunchTasksIsBuilt = true;
    if (sortedAppLaunchTasks.empty()) return;
    willShowAppLaunchNotification = true;
    AppLaunchStep();
}

// Always looks at the front of the list. A task has to lower its flag before it calls back, as
// TaskUpdateBonus does, or the same popup opens again.
void TasksMgr::AppLaunchStep() {
    while (!sortedAppLaunchTasks.empty()) {
        TaskPtr task = sortedAppLaunchTasks.front();
        if (!task->hasAppLaunchNotificationUI()) {
            sortedAppLaunchTasks.erase(sortedAppLaunchTasks.begin());
            continue;
        }
        // The task stays listed: it leaves only when its flag is false at the next walk.
        task->ShowAppLaunchNotificationUI(Resume(&TasksMgr::AppLaunchStep));
        return;
    }
    willShowAppLaunchNotification = false;
}

void TasksMgr::ShowRemainingAppLaunchNotifications(TaskFlowFinished callback) {
    taskProcessStep = 0;
    // Works on the list that flow A built and has been shortening, so without an earlier flow A in
    // this start there is nothing to show.
    if (!sortedAppLaunchTasksIsBuilt || sortedAppLaunchTasks.empty()) {
        if (callback) callback();
        return;
    }
    showRemainingAppLaunchFinishedCallback = std::move(callback);
    RemainingAppLaunchStep();
}

void TasksMgr::RemainingAppLaunchStep() {
    while (taskProcessStep < sortedAppLaunchTasks.size()) {
        TaskPtr task = sortedAppLaunchTasks[taskProcessStep];
        if (!task->hasAppLaunchNotificationUI()) {
            ++taskProcessStep;
            continue;
        }
        // Erasing puts the next task at the same index, so the index is not advanced here. With
        // three tasks and index 1, removing the second leaves the third at index 1.
        sortedAppLaunchTasks.erase(sortedAppLaunchTasks.begin() + static_cast<std::ptrdiff_t>(taskProcessStep));
        task->ShowAppLaunchNotificationUI(Resume(&TasksMgr::RemainingAppLaunchStep));
        return;
    }
    // Taken out of the member first, so the callback may start this flow again without its new
    // callback being wiped.
    TaskFlowFinished done = std::move(showRemainingAppLaunchFinishedCallback);
    showRemainingAppLaunchFinishedCallback = nullptr;
    if (done) done();
}

void TasksMgr::ShowBackToHomeNotification(TaskFlowFinished callback) {
    showBackToHomeNotificationFinishedCallback = std::move(callback);
    taskProcessStep = 0;
    sortedUserTasks = SortedUserTasks(BaseTask::ProcessType::AppLaunch);
    BackToHomeStep();
}

void TasksMgr::BackToHomeStep() {
    while (taskProcessStep < sortedUserTasks.size()) {
        // The index moves on before the popup opens, because a popup may finish inside the Show
        // call. The nested step then continues with the next task, and this one just returns.
        TaskPtr task = sortedUserTasks[taskProcessStep++];
        if (task->hasBackToHomeNotificationUI()) {
            task->ShowBackToHomeNotificationUI(Resume(&TasksMgr::BackToHomeStep));
            return;
        }
    }
    TaskFlowFinished done = std::move(showBackToHomeNotificationFinishedCallback);
    showBackToHomeNotificationFinishedCallback = nullptr;
    if (done) done();
}

void TasksMgr::ShowGameWinNotification(TaskFlowFinished callback) {
    showGameWinNotificationFinishedCallback = std::move(callback);
    taskProcessStep = 0;
    // Sorted anew for each win, so a task accepted by that win can take part at once.
    sortedUserTasks = SortedUserTasks(BaseTask::ProcessType::GameWin);
    GameWinStep();
}

void TasksMgr::GameWinStep() {
    while (taskProcessStep < sortedUserTasks.size()) {
        // Each task gets at most one turn per flow, even if its flag stays true after its popup.
        TaskPtr task = sortedUserTasks[taskProcessStep++];
        if (task->hasGameWinNotificationUI()) {
            task->ShowGameWinNotificationUI(Resume(&TasksMgr::GameWinStep));
            return;
        }
    }
    TaskFlowFinished done = std::move(showGameWinNotificationFinishedCallback);
    showGameWinNotificationFinishedCallback = nullptr;
    if (done) done();
}

// ---- settings ----

std::string TasksMgr::TaskKey(TaskID taskID, const std::string& key, bool bRawKey) {
    // DailySign (id 4) with "IsAccept" gives "Task_4_IsAccept".
    return bRawKey ? key : "Task_" + std::to_string(static_cast<int>(taskID)) + "_" + key;
}

void TasksMgr::SetTaskSettingBool(TaskID taskID, const std::string& key, bool value, bool bRawKey, bool backup) {
    SetTaskSettingInt(taskID, key, value ? 1 : 0, bRawKey, backup);
}

void TasksMgr::SetTaskSettingInt(TaskID taskID, const std::string& key, int value, bool bRawKey, bool backup) {
    PlayerPrefsMgr::SetInt(TaskKey(taskID, key, bRawKey), value, backup);
    PlayerPrefsMgr::Save(false);
}

void TasksMgr::SetTaskSettingString(TaskID taskID, const std::string& key, const std::string& value, bool bRawKey,
                                    bool backup) {
    PlayerPrefsMgr::SetString(TaskKey(taskID, key, bRawKey), value, backup);
    PlayerPrefsMgr::Save(false);
}

bool TasksMgr::GetTaskSettingBool(TaskID taskID, const std::string& key, bool defaultValue, bool bRawKey) {
    const std::string real = TaskKey(taskID, key, bRawKey);
    // The key check separates a missing value from a stored 0: with a default of true, the first
    // reads true and the second false.
    if (!PlayerPrefsMgr::HasKey(real)) return defaultValue;
    return PlayerPrefsMgr::GetInt(real, 0) == 1;
}

int TasksMgr::GetTaskSettingInt(TaskID taskID, const std::string& key, int defaultValue, bool bRawKey) {
    return PlayerPrefsMgr::GetInt(TaskKey(taskID, key, bRawKey), defaultValue);
}

std::string TasksMgr::GetTaskSettingString(TaskID taskID, const std::string& key, const std::string& defaultValue,
                                           bool bRawKey) {
    return PlayerPrefsMgr::GetString(TaskKey(taskID, key, bRawKey), defaultValue);
}

// The prefix keeps the framework's "Public_Task_LastVersion" apart from the update bonus's
// "Task_2_LastVersion", which holds the application's version.
std::string TasksMgr::GetPublicSettingRealKey(const std::string& key) { return std::string(kPublicPrefix) + key; }

void TasksMgr::SetPublicSettingString(const std::string& key, const std::string& value, bool backup) {
    PlayerPrefsMgr::SetString(GetPublicSettingRealKey(key), value, backup);
    PlayerPrefsMgr::Save(false);
}

void TasksMgr::SetPublicSettingInt(const std::string& key, int value, bool backup) {
    PlayerPrefsMgr::SetInt(GetPublicSettingRealKey(key), value, backup);
    PlayerPrefsMgr::Save(false);
}

std::string TasksMgr::GetPublicSettingString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefsMgr::GetString(GetPublicSettingRealKey(key), defaultValue);
}

int TasksMgr::GetPublicSettingInt(const std::string& key, int defaultValue) {
    return PlayerPrefsMgr::GetInt(GetPublicSettingRealKey(key), defaultValue);
}
