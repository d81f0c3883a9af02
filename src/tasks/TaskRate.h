#pragma once
// The rating prompt, accepted from the sixth win on (level 7): offers itself in the back-to-home
// flow while the prompt may open by itself.
#include <functional>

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

    // Set by the game shell, which owns the rating dialog: whether the prompt may open by itself
    // (RateDialog::HasAutoShow), and the prompt with the callback to run when it closes
    // (RateDialog::Show). Unset, the task offers nothing.
    static inline std::function<bool()> rateDialogHasAutoShow;
    static inline std::function<void(std::function<void()> closeCallback)> showRateDialog;

private:
    void FinishFlow();
};
