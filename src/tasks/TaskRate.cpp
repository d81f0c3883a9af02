/*
 * Lets the rating prompt take a turn in the back-to-home flow, reaching the dialog only through
 * two static hooks. The flow's callback waits in a base class field while the prompt is open, and
 * FinishFlow hands it back once the prompt closes or fails to open.
 */
#include "tasks/TaskRate.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/core/UnsetHook.h"
#include "foundation/ui/UIMgr.h"

namespace {

void LogUnsetOnce(std::atomic_flag& told, const std::string& hook) {
    Tessel::LogUnsetHookOnce(told, "TaskRate: " + hook + " is not installed");
}

}  // namespace

bool TaskRate::hasBackToHomeNotificationUI() const {
    if (rateDialogHasAutoShow) return rateDialogHasAutoShow();
    static std::atomic_flag told;
    LogUnsetOnce(told, "rateDialogHasAutoShow");
    return false;
}

void TaskRate::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
    showBackToHomeNotificationUICallback = std::move(callback);
    if (showRateDialog) {
        // Looks the task up again instead of capturing this, since a new start may have replaced
        // the task objects by closing time.
        showRateDialog([] {
            if (TaskRate* task = TaskRate::S()) task->FinishFlow();
        });
    } else {
        static std::atomic_flag told;
        LogUnsetOnce(told, "showRateDialog");
    }
    // No prompt could open: the flow goes on rather than wait for ever.
    if (!UIMgr::S().GetOpenedUIDialogByName(UIDialogName::RateDialog)) FinishFlow();
}

void TaskRate::FinishFlow() {
    // Emptied before the call, so a second FinishFlow finds nothing to run.
    TaskProcessFinishedCallback callback = std::move(showBackToHomeNotificationUICallback);
    showBackToHomeNotificationUICallback = nullptr;
    if (callback) callback();
}
