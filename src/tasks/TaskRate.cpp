#include "tasks/TaskRate.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/ui/UIMgr.h"

namespace {

void LogUnsetOnce(bool& logged, const std::string& hook) {
    if (logged) return;
    logged = true;
    engine::Debug::LogError("TaskRate: " + hook + " is not installed");
}

}  // namespace

bool TaskRate::hasBackToHomeNotificationUI() const {
    if (rateDialogHasAutoShow) return rateDialogHasAutoShow();
    static bool logged = false;
    LogUnsetOnce(logged, "rateDialogHasAutoShow");
    return false;
}

void TaskRate::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
    showBackToHomeNotificationUICallback = std::move(callback);
    if (showRateDialog) {
        showRateDialog([] {
            if (TaskRate* task = TaskRate::S()) task->FinishFlow();
        });
    } else {
        static bool logged = false;
        LogUnsetOnce(logged, "showRateDialog");
    }
    // No prompt could open: the flow goes on rather than wait for ever.
    if (!UIMgr::S().GetOpenedUIDialogByName(UIDialogName::RateDialog)) FinishFlow();
}

void TaskRate::FinishFlow() {
    TaskProcessFinishedCallback callback = std::move(showBackToHomeNotificationUICallback);
    showBackToHomeNotificationUICallback = nullptr;
    if (callback) callback();
}
