#include "tasks/TaskGuideSuit.h"

#include "engine/core/GameObject.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/ui/GuideSuitDialog.h"

int TaskGuideSuit::step() const { return GetSettingInt("Step", -2); }

void TaskGuideSuit::set_step(int value) { SetSettingInt("Step", value, false, true); }

void TaskGuideSuit::OnGameEnd() {
    const int s = step();
    if (DataMgr::S().player().totalWinCount() == 3 && s == -2) set_step(0);
    else if (s == 3) set_step(1);
}

bool TaskGuideSuit::IsDue() const {
    const int s = step();
    return !m_noDialog && DataMgr::S().player().totalWinCount() >= 3 && (s == 0 || s == 1);
}

void TaskGuideSuit::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
    showAppLaunchNotificationUICallback = std::move(callback);
    ShowDialog(ProcessType::AppLaunch);
}

void TaskGuideSuit::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
    showBackToHomeNotificationUICallback = std::move(callback);
    ShowDialog(ProcessType::BackToHomeNotification);
}

void TaskGuideSuit::ShowDialog(ProcessType type) {
    // The dialog may answer after the framework started again (a new task in the registry, whose
    // slot is empty): it asks for the current task, never this one.
    auto done = [type] {
        if (TaskGuideSuit* task = TaskGuideSuit::S()) task->FinishFlow(type);
    };
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::GuideSuitDialog);
    GuideSuitDialog* dialog = go ? go->GetComponent<GuideSuitDialog>() : nullptr;
    // No dialog to show: the flow goes on rather than wait for ever.
    if (!dialog) {
        m_noDialog = true;
        return done();
    }
    dialog->Show(done);
}

void TaskGuideSuit::FinishFlow(ProcessType type) {
    TaskProcessFinishedCallback& slot =
        type == ProcessType::AppLaunch ? showAppLaunchNotificationUICallback : showBackToHomeNotificationUICallback;
    TaskProcessFinishedCallback callback = std::move(slot);
    slot = nullptr;
    if (callback) callback();
}
