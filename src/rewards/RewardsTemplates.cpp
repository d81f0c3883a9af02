#include "rewards/RewardsTemplates.h"

#include "foundation/services/GameDefines.h"
#include "rewards/coin/TokensFlyEffect.h"
#include "rewards/iap/CoinShopDialog.h"
#include "rewards/iap/CoinShopNoIAPDialog.h"
#include "rewards/iap/IAPBundleDialog.h"

void RegisterRewardsTemplates() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    GameDefines::RegisterEffect(UIEffectName::TokensFlyEffect, &TokensFlyEffect::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::CoinShopDialog, &CoinShopDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::CoinShopDialogNoIAP, &CoinShopNoIAPDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::IAPBundleDialog, &IAPBundleDialog::BuildTemplate);
}
