#pragma once
// The update bonus: after the application was updated, the next launch (flow A) gives coins once.
// "LastVersion" (backed up) is the version the bonus was last settled for; "HasUpdateBonus" (not
// backed up) marks a bonus waiting for flow A.
#include <optional>
#include <string>

#include "tasks/framework/BasicTaskCreator.h"

class TaskUpdateBonus : public BasicTaskCreator<TaskUpdateBonus> {
public:
    TaskUpdateBonus() {
        taskId = TaskID::UpdateBonus;
        taskName = "UpdateBonus";
        taskMinLevel = 1;
        taskAppLaunchPriority = TaskAppLaunchPriority::UpdateBonus;
    }

    // The version updated from, or none. An empty mark becomes "1.0.0" for a player with wins, else
    // the running version. A text that is not three numbers counts as 0: a damaged mark gives a
    // bonus, a running version of another form never does.
    std::optional<std::string> GetIsUpgradeFromAppVersion();
    bool hasUpdateBonus() const;
    void set_hasUpdateBonus(bool value);

    void OnStart() override;
    bool hasAppLaunchNotificationUI() const override { return hasUpdateBonus(); }
    void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) override;

private:
    void FinishFlow();
};
