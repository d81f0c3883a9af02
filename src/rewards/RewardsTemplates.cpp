#include "rewards/RewardsTemplates.h"

#include "foundation/services/GameDefines.h"
#include "rewards/coin/TokensFlyEffect.h"
#include "rewards/flipcard/UIFlipCardDialog.h"
#include "rewards/luckyspin/LuckySpinDialog.h"
#include "rewards/luckyspin/RetainBonusChestDialog.h"

void RegisterRewardsTemplates() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    GameDefines::RegisterEffect(UIEffectName::TokensFlyEffect, &TokensFlyEffect::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::FullScreenLuckySpinDialog, &LuckySpinDialog::BuildMenuTemplate);
    GameDefines::RegisterDialog(UIDialogName::InGameSpinDialog, &LuckySpinDialog::BuildInGameTemplate);
    GameDefines::RegisterDialog(UIDialogName::RetainLuckySpinDialog, &LuckySpinDialog::BuildRetainTemplate);
    GameDefines::RegisterDialog(UIDialogName::RetainChestDialog, &RetainBonusChestDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::FlipCardDialog, &UIFlipCardDialog::BuildTemplate);
}
