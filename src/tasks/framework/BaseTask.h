#pragma once
// The base of every task: its identity, the level from which it is accepted, its place in the popup
// flows, and the hooks the task manager calls. Every hook does nothing here.
#include <functional>
#include <string>

#include "tasks/framework/TaskID.h"

class BaseTask {
public:
    enum class ProcessType : int { AppLaunch = 0, BackToHomeNotification = 1, GameWin = 2 };

    // What a task calls, once, when its popup is done.
    using TaskProcessFinishedCallback = std::function<void()>;

    virtual ~BaseTask() = default;

    TaskID taskId = TaskID::GameAward;
    std::string taskName;
    int taskMinLevel = 1;
    TaskAppLaunchPriority taskAppLaunchPriority = TaskAppLaunchPriority::None;
    // Receives the once-a-second tick.
    bool isCountDown = false;

    // The pending flow callback of each popup kind, kept while the popup is open.
    TaskProcessFinishedCallback showAppLaunchNotificationUICallback;
    TaskProcessFinishedCallback showBackToHomeNotificationUICallback;
    TaskProcessFinishedCallback showGameWinNotificationUICallback;

    virtual void OnVersionUpgrade(const std::string& oldVersion) {}
    // The flow flags: the task takes part in a flow while its flag is true.
    virtual bool hasAppLaunchNotificationUI() const { return false; }
    virtual bool hasBackToHomeNotificationUI() const { return false; }
    virtual bool hasGameWinNotificationUI() const { return false; }
    virtual void OnAccept() {}
    virtual void OnStart() {}
    virtual void OnEnterBackground() {}
    virtual void OnEnterForeground() {}
    virtual void OnAppQuit() {}
    virtual void OnGameStart() {}
    virtual void OnGameResume() {}
    virtual void OnGameWin() {}
    virtual void OnGameFailed() {}
    virtual void OnWatchVideo() {}
    virtual void OnUpdateTime() {}
    virtual void OnNewDay() {}
    virtual void OnRefreshPush() {}
    // A task whose flag can become true overrides these: it keeps the callback, opens its popup and
    // calls the callback once when the popup is done.
    virtual void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
        showAppLaunchNotificationUICallback = std::move(callback);
    }
    virtual void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
        showBackToHomeNotificationUICallback = std::move(callback);
    }
    virtual void ShowGameWinNotificationUI(TaskProcessFinishedCallback callback) {
        showGameWinNotificationUICallback = std::move(callback);
    }

    // The task's own settings: "Task_" + id + "_" + setting (or setting itself when bRawKey).
    void SetSettingBool(const std::string& setting, bool value, bool bRawKey, bool backup) const;
    void SetSettingInt(const std::string& setting, int value, bool bRawKey, bool backup) const;
    void SetSettingString(const std::string& setting, const std::string& value, bool bRawKey, bool backup) const;
    bool GetSettingBool(const std::string& setting, bool defaultValue, bool bRawKey = false) const;
    int GetSettingInt(const std::string& setting, int defaultValue, bool bRawKey = false) const;
    std::string GetSettingString(const std::string& setting, const std::string& defaultValue,
                                 bool bRawKey = false) const;
};

// A task of the registry.
class BasicTask : public BaseTask {};
