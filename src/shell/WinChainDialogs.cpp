/*
 * Hands GameDefines the BuildTemplate functions of the dialogs and the cell under their names; the
 * functions are passed on, not called, so no template is built here.
 */
#include "shell/WinChainDialogs.h"

#include "foundation/services/GameDefines.h"
#include "platform/crosspromotion/MoreGameCell.h"
#include "shell/BestScoreDialog.h"
#include "shell/EncourageDialog.h"
#include "shell/LevelUpDialog.h"
#include "shell/ResultDialog.h"
#include "shell/ResultRewardDialog.h"
#include "shell/StatisticsDialog.h"
#include "shell/WinRewardDialog.h"

void RegisterWinChainDialogs() {
    // The flag lasts for the whole process and is set before the first registration, so a second
    // call leaves the tables as they are.
    static bool registered = false;
    if (registered) return;
    registered = true;
    GameDefines::RegisterDialog(UIDialogName::BestScoreDialog, &BestScoreDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::LevelUpDialog, &LevelUpDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::WinRewardDialog, &WinRewardDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::ResultDialog, &ResultDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::ResultRewardDialog, &ResultRewardDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::EncourageDialog, &EncourageDialog::BuildTemplate);
    GameDefines::RegisterComponent(UIComponentName::MoreGameCell, &MoreGameCell::BuildTemplate);
    // The result's Record button opens the statistics (the first registration of a name is kept).
    GameDefines::RegisterDialog(UIDialogName::StatisticsDialog, &StatisticsDialog::BuildTemplate);
}
