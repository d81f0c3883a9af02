#pragma once
// The rating prompt, accepted from the sixth win on (level 7): offers itself in the back-to-home
// flow while the prompt may open by itself.
#include "tasks/framework/BasicTaskCreator.h"

class TaskRate : public BasicTaskCreator<TaskRate> {
public:
    TaskRate() {
        taskId = TaskID::Rate;
        taskName = "Rate";
        taskMinLevel = 7;
    }

    bool hasBackToHomeNotificationUI() const override;
    void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) override;

private:
    void FinishFlow();
};
