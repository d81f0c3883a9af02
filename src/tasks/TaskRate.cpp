#include "tasks/TaskRate.h"

#include "engine/core/GameObject.h"
#include "foundation/ui/UIMgr.h"
#include "shell/RateDialog.h"

bool TaskRate::hasBackToHomeNotificationUI() const { return RateDialog::HasAutoShow(); }

void TaskRate::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
    showBackToHomeNotificationUICallback = std::move(callback);
    RateDialog::Show([] {
        if (TaskRate* task = TaskRate::S()) task->FinishFlow();
    });
    // No prompt could open: the flow goes on rather than wait for ever.
    if (!UIMgr::S().GetOpenedUIDialogByName(UIDialogName::RateDialog)) FinishFlow();
}

void TaskRate::FinishFlow() {
    TaskProcessFinishedCallback callback = std::move(showBackToHomeNotificationUICallback);
    showBackToHomeNotificationUICallback = nullptr;
    if (callback) callback();
}
