#pragma once
// The task system: builds the registry of tasks anew at every start, accepts each task once the
// player reaches its level, fans the game's and the application's hooks out to the accepted tasks,
// ticks once a second, tells the tasks of a new local day, and runs the three popup flows (app
// launch, back to home, game win). It also builds every task's preference keys.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/core/TSingleton.h"
#include "tasks/framework/BaseTask.h"
#include "tasks/framework/TaskID.h"

class BasicTask;

class TasksMgr : public Tessel::TSingleton<TasksMgr> {
public:
    // What a flow calls when it has shown everything it will show.
    using TaskFlowFinished = std::function<void()>;
    using TaskPtr = std::shared_ptr<BaseTask>;

    // The framework's version mark; not the application's version.
    static constexpr const char* kVersion = "1.0.0";
    static constexpr const char* kPublicPrefix = "Public_Task_";
    static constexpr const char* kLastVersionName = "LastVersion";
    static constexpr const char* kPreDayName = "PreDay";

    // Every pass through the loading scene: fresh task objects, acceptance, the upgrade hooks after
    // an upgrade, every task's start hook, the day check; then the tick runs.
    void OnStart();
    // Stops the tick (before a cloud restore replaces the preferences).
    void OnStop() { isRunning = false; }
    // Every frame, from the game manager.
    void PumpFrame();
    // true going to the background, false coming back.
    void OnAppPause(bool pauseStatus);
    void OnAppQuit();
    void OnGameStart();
    void OnGameResume();
    // First accepts the tasks the new win count reaches.
    void OnGameWin();
    void OnGameFailed();
    // A rewarded video ended with its reward, or an interstitial shown in its place closed.
    void OnWatchVideo();
    void OnRefreshPush();

    // Flow A: runs by itself and calls no caller back.
    void ShowAppLaunchNotification();
    // What flow A has not shown yet; the callback at once when there is nothing.
    void ShowRemainingAppLaunchNotifications(TaskFlowFinished callback);
    // Flow B.
    void ShowBackToHomeNotification(TaskFlowFinished callback);
    // Flow W, in ascending task id.
    void ShowGameWinNotification(TaskFlowFinished callback);

    // The registry in its fixed order, built on first use after a start.
    const std::vector<TaskPtr>& GetAllBasicTasks();
    // The accepted tasks in registry order.
    const std::vector<TaskPtr>& GetAllUserTasks();
    const std::vector<TaskPtr>& GetSortedUserTasks() const { return sortedUserTasks; }
    void RefreshUserTasks();
    // The state reset of a start, without starting.
    void Init();

    // The registry entry whose class is exactly T, else null.
    template <class T>
    T* GetTaskByType() {
        for (const TaskPtr& task : GetAllBasicTasks()) {
            if (!task) continue;
            const BaseTask& held = *task;
            if (typeid(held) == typeid(T)) return static_cast<T*>(task.get());
        }
        return nullptr;
    }

    // All-time wins + 1.
    static int GetCurrentLevel();
    static bool GetTaskIsAccept(TaskID taskID);
    float GetDeltaTime() const { return delatTime; }
    bool running() const { return isRunning; }
    bool willShowAppLaunch() const { return willShowAppLaunchNotification; }

    // "Task_" + decimal id + "_" + key, or key itself when bRawKey. Setters mark the store for its
    // next flush.
    static std::string TaskKey(TaskID taskID, const std::string& key, bool bRawKey);
    static void SetTaskSettingBool(TaskID taskID, const std::string& key, bool value, bool bRawKey, bool backup);
    static void SetTaskSettingInt(TaskID taskID, const std::string& key, int value, bool bRawKey, bool backup);
    static void SetTaskSettingString(TaskID taskID, const std::string& key, const std::string& value, bool bRawKey,
                                     bool backup);
    // A bool reads true only for a stored 1.
    static bool GetTaskSettingBool(TaskID taskID, const std::string& key, bool defaultValue, bool bRawKey);
    static int GetTaskSettingInt(TaskID taskID, const std::string& key, int defaultValue, bool bRawKey);
    static std::string GetTaskSettingString(TaskID taskID, const std::string& key, const std::string& defaultValue,
                                            bool bRawKey);
    // "Public_Task_" + key.
    static std::string GetPublicSettingRealKey(const std::string& key);
    static void SetPublicSettingString(const std::string& key, const std::string& value, bool backup);
    static void SetPublicSettingInt(const std::string& key, int value, bool backup);
    static std::string GetPublicSettingString(const std::string& key, const std::string& defaultValue);
    static int GetPublicSettingInt(const std::string& key, int defaultValue);

    // Builds the registry in its fixed order; the game's tasks live above this framework, so the
    // start-up wiring installs it.
    static inline std::function<std::vector<std::shared_ptr<BasicTask>>()> registryFactory;
    // Tests replace the registry (the list is built again at the next start); it wins over the factory.
    static inline std::function<std::vector<std::shared_ptr<BasicTask>>()> s_registryForTests;

private:
    friend class Tessel::TSingleton<TasksMgr>;
    TasksMgr() = default;

    void CheckAndAcceptUserTasks(bool bForceReferesh);
    void CheckNewDay();
    std::vector<TaskPtr> SortedUserTasks(BaseTask::ProcessType type);
    // Every user task, walked over a copy so a hook may change the lists.
    template <class F>
    void ForEachUserTask(F f) {
        const std::vector<TaskPtr> tasks = GetAllUserTasks();
        for (const TaskPtr& task : tasks) f(*task);
    }
    // A flow's resume callback: runs once, and not at all after the next start.
    BaseTask::TaskProcessFinishedCallback Resume(void (TasksMgr::*step)());
    void AppLaunchStep();
    void RemainingAppLaunchStep();
    void BackToHomeStep();
    void GameWinStep();

    float timer = 1;
    float delatTime = 0;
    std::vector<TaskPtr> basicTasks;
    bool basicTasksIsInit = false;
    std::vector<TaskPtr> userTasks;
    bool userTasksIsInit = false;
    std::vector<TaskPtr> sortedAppLaunchTasks;
    bool sortedAppLaunchTasksIsBuilt = false;
    std::vector<TaskPtr> sortedUserTasks;
    bool isRunning = false;
    size_t taskProcessStep = 0;
    bool willShowAppLaunchNotification = false;
    TaskFlowFinished showRemainingAppLaunchFinishedCallback;
    TaskFlowFinished showBackToHomeNotificationFinishedCallback;
    TaskFlowFinished showGameWinNotificationFinishedCallback;
    // Bumped by every start: a popup that closes after it resumes nothing.
    int m_startGeneration = 0;
};
