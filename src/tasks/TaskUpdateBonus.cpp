/*
 * Spots an application update at start by comparing a stored version with the running one, then
 * leaves a stored flag that the launch flow turns into one coin dialog. As the flag is a
 * preference, a waiting bonus outlives the task object.
 */
#include "tasks/TaskUpdateBonus.h"

#include "foundation/data/DataMgr.h"
#include "foundation/ui/UpdateBonusDialog.h"
#include "platform/PnJni.h"
#include "platform/config/Q5Config.h"
#include "tasks/framework/TasksMgr.h"
#include "tasks/VersionNumber.h"

std::optional<std::string> TaskUpdateBonus::GetIsUpgradeFromAppVersion() {
    const std::string current = PnJni::GetAppVersion();
    std::string last = GetSettingString("LastVersion", "");
    if (last.empty()) {
        // With one win the level is 2, so a missing mark becomes "1.0.0" (10000) and a running
        // "1.2.0" (10200) counts as an update. With no wins both sides are equal and nothing is
        // given.
        last = TasksMgr::GetCurrentLevel() > 1 ? "1.0.0" : current;
        SetSettingString("LastVersion", last, false, true);
    }
    if (VersionNumberOrZero(last) < VersionNumberOrZero(current)) return last;
    return std::nullopt;
}

bool TaskUpdateBonus::hasUpdateBonus() const { return GetSettingBool("HasUpdateBonus", false); }

void TaskUpdateBonus::set_hasUpdateBonus(bool value) { SetSettingBool("HasUpdateBonus", value, false, false); }

void TaskUpdateBonus::OnStart() {
    if (!GetIsUpgradeFromAppVersion()) return;
    set_hasUpdateBonus(true);
    // Moves the mark on, so later starts of the same version find no update.
    SetSettingString("LastVersion", PnJni::GetAppVersion(), false, true);
}

void TaskUpdateBonus::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
    showAppLaunchNotificationUICallback = std::move(callback);
    // Cleared before the dialog opens: a restart while it is open gives no second bonus.
    set_hasUpdateBonus(false);
    const int bonus = DataMgr::S().q5Config().GetUpdateBonusThisVersion();
    const bool shown = UpdateBonusDialog::Show(bonus, [] {
        if (TaskUpdateBonus* task = TaskUpdateBonus::S()) task->FinishFlow();
    });
    if (!shown) FinishFlow();
}

void TaskUpdateBonus::FinishFlow() {
    TaskProcessFinishedCallback callback = std::move(showAppLaunchNotificationUICallback);
    showAppLaunchNotificationUICallback = nullptr;
    if (callback) callback();
}
