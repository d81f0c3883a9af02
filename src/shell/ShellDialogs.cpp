/*
 * Connects dialog, effect and global control names to the static functions that build their
 * templates, by handing GameDefines the address of each builder. No builder is called here, so a
 * new dialog needs its include and one registration line. There are two entry points, and the
 * shell one ends by running the guide one. Each keeps its own run-once flag, so they can be called
 * repeatedly and in either order without registering a name twice.
 */
#include "shell/ShellDialogs.h"

#include "foundation/services/GameDefines.h"
#include "shell/ChangeNameDialog.h"
#include "shell/GameRuleDialog.h"
#include "shell/HomeDialog.h"
#include "shell/InGameModeDialog.h"
#include "shell/InGameSettingDialog.h"
#include "shell/MagicWandDialog.h"
#include "shell/MagicWandEffect.h"
#include "shell/PauseDialog.h"
#include "shell/PausePanel.h"
#include "shell/SettingDialog.h"
#include "shell/ShuffleDialog.h"
#include "shell/LanguagesDialog.h"
#include "shell/RateDialog.h"
#include "shell/ScoreRuleDialog.h"
#include "shell/StatisticsDialog.h"
#include "foundation/ui/NewUpdateDialog.h"
#include "foundation/ui/TextDialog.h"
#include "foundation/ui/UpdateBonusDialog.h"
#include "tasks/ui/GuideButton.h"
#include "tasks/ui/GuideDialog.h"
#include "tasks/ui/GuideSuitDialog.h"
#include "shell/TestDialog.h"

// Can run alone, ahead of the shell registration, when just this smaller group is needed. An early
// call makes these 7 registrations; a later RegisterShellDialogs then adds its own 15, and its
// nested call here returns at once.
void RegisterGuideDialogs() {
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, so a call arriving while they run would return instead of
    // starting them again.
    registered = true;
    // Effects have their own name enum and register call; this builder is BuildEffectTemplate, not
    // the usual BuildTemplate.
    GameDefines::RegisterEffect(UIEffectName::GuideEffect, &GuideButton::BuildEffectTemplate);
    GameDefines::RegisterDialog(UIDialogName::GuideDialog, &GuideDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::GuideSuitDialog, &GuideSuitDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::UpdateBonusDialog, &UpdateBonusDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::TestDialog, &TestDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::TextDialog, &TextDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::NewUpdateDialog, &NewUpdateDialog::BuildTemplate);
}

void RegisterShellDialogs() {
    static bool registered = false;
    if (!registered) {
        registered = true;
        GameDefines::RegisterDialog(UIDialogName::RateDialog, &RateDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::StatisticsDialog, &StatisticsDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::GameRuleDialog, &GameRuleDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::ScoreRuleDialog, &ScoreRuleDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::LanguagesDialog, &LanguagesDialog::BuildTemplate);
        // The key is NameDialog although the class is ChangeNameDialog, so search for both when
        // tracing it.
        GameDefines::RegisterDialog(UIDialogName::NameDialog, &ChangeNameDialog::BuildTemplate);
        // The play controls: wand, menu, pause, settings.
        GameDefines::RegisterDialog(UIDialogName::MagicWandDialog, &MagicWandDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::ShuffleDialog, &ShuffleDialog::BuildTemplate);
        GameDefines::RegisterEffect(UIEffectName::MagicWandEffect, &MagicWandEffect::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::HomeDialog, &HomeDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::PauseDialog, &PauseDialog::BuildTemplate);
        // Registered as a global control, separately from PauseDialog above, which has its own
        // class and key.
        GameDefines::RegisterGlobalControl(UIGlobalControlName::PausePanel, &PausePanel::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::SettingDialog, &SettingDialog::BuildTemplate);
        // The reduced settings need their own key, since each key is paired with one builder.
        GameDefines::RegisterDialog(UIDialogName::InGameSettingDialog, &InGameSettingDialog::BuildTemplate);
        GameDefines::RegisterDialog(UIDialogName::InGameModeDialog, &InGameModeDialog::BuildTemplate);
        // The guides' finger and dialogs, the update bonus and the developer panel.
        RegisterGuideDialogs();
    }
}
