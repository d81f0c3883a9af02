#include "rewards/RewardsTemplates.h"

#include "foundation/services/GameDefines.h"
#include "rewards/coin/TokensFlyEffect.h"
#include "rewards/theme/BagCardFaceDialog.h"
#include "rewards/theme/BagDialog.h"
#include "rewards/theme/CardFaceNewCommingPanel.h"
#include "rewards/trophy/TrophyDialog.h"

void RegisterRewardsTemplates() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    GameDefines::RegisterEffect(UIEffectName::TokensFlyEffect, &TokensFlyEffect::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::BagDialog, [] { return BagDialog::BuildTemplate(false); });
    GameDefines::RegisterDialog(UIDialogName::InGameBagDialog, [] { return BagDialog::BuildTemplate(true); });
    GameDefines::RegisterDialog(UIDialogName::BagCardFaceDialog, &BagCardFaceDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::CardFaceNewCardCommingDialog, &CardFaceNewCommingPanel::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::TrophyDialog, &TrophyDialog::BuildTemplate);
}
