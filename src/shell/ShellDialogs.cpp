#include "shell/ShellDialogs.h"

#include "foundation/services/GameDefines.h"
#include "shell/ChangeNameDialog.h"
#include "shell/GameRuleDialog.h"
#include "shell/LanguagesDialog.h"
#include "shell/RateDialog.h"
#include "shell/ScoreRuleDialog.h"
#include "shell/StatisticsDialog.h"
#include "tasks/TaskLanguageSetting.h"
#include "foundation/ui/UpdateBonusDialog.h"
#include "tasks/ui/GuideButton.h"
#include "tasks/ui/GuideDialog.h"
#include "tasks/ui/GuideSuitDialog.h"
#include "shell/TestDialog.h"

void RegisterGuideDialogs() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    GameDefines::RegisterEffect(UIEffectName::GuideEffect, &GuideButton::BuildEffectTemplate);
    GameDefines::RegisterDialog(UIDialogName::GuideDialog, &GuideDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::GuideSuitDialog, &GuideSuitDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::UpdateBonusDialog, &UpdateBonusDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::TestDialog, &TestDialog::BuildTemplate);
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
        GameDefines::RegisterDialog(UIDialogName::NameDialog, &ChangeNameDialog::BuildTemplate);
        RegisterGuideDialogs();
    }
    TaskLanguageSetting::openLanguagesDialog = [](std::function<void()> cancel) {
        LanguagesDialog::Show(std::move(cancel), nullptr);
    };
}
