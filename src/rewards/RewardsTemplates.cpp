/*
 * Fills GameDefines' tables with the functions that build the rewards templates, each filed under
 * an enum name. Effects, dialogs and components have separate registration calls. The builders are
 * handed over as functions and are not called here, so a new template needs its header, its enum
 * name and one line in the list below.
 */
#include "rewards/RewardsTemplates.h"

#include "foundation/services/GameDefines.h"
#include "rewards/coin/TokensFlyEffect.h"
#include "rewards/iap/CoinShopDialog.h"
#include "rewards/iap/CoinShopNoIAPDialog.h"
#include "rewards/iap/IAPBundleDialog.h"
#include "rewards/effects/NotificationBgEffect.h"
#include "rewards/effects/NotificationEffect.h"
#include "rewards/starchest/StarChestClaimingDialog.h"
#include "rewards/starchest/StarChestComponent.h"
#include "rewards/starchest/StarChestDialog.h"
#include "rewards/starchest/StarChestDirectionDialog.h"
#include "rewards/starchest/StarChestWarningDialog.h"
#include "rewards/starchest/StarFlyToChestDialog.h"
#include "rewards/flipcard/UIFlipCardDialog.h"
#include "rewards/luckyspin/LuckySpinDialog.h"
#include "rewards/luckyspin/RetainBonusChestDialog.h"
#include "rewards/theme/BagCardFaceDialog.h"
#include "rewards/theme/BagDialog.h"
#include "rewards/theme/CardFaceNewCommingPanel.h"
#include "rewards/trophy/TrophyDialog.h"

void RegisterRewardsTemplates() {
    // Lives for the whole process, so the list is registered once however often the function is
    // called.
    static bool registered = false;
    if (registered) return;
    // Set before the registrations, so a call made again while they run would return at once.
    registered = true;
    GameDefines::RegisterEffect(UIEffectName::TokensFlyEffect, &TokensFlyEffect::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::CoinShopDialog, &CoinShopDialog::BuildTemplate);
    // The shop without purchases is a separate dialog class under its own name, not a mode of
    // CoinShopDialog.
    GameDefines::RegisterDialog(UIDialogName::CoinShopDialogNoIAP, &CoinShopNoIAPDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::IAPBundleDialog, &IAPBundleDialog::BuildTemplate);
    GameDefines::RegisterEffect(UIEffectName::NotificationEffect, &NotificationEffect::BuildTemplate);
    GameDefines::RegisterEffect(UIEffectName::NotificationBgEffect, &NotificationBgEffect::BuildTemplate);
    // StarChest is a name in two enums: this one registers the component, the next line the
    // dialog. They are different types, so neither stands in for the other.
    GameDefines::RegisterComponent(UIComponentName::StarChest, &StarChestComponent::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::StarChest, &StarChestDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::StarChestClaimingDialog, &StarChestClaimingDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::StarChestWarningDialog, &StarChestWarningDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::StarChestDirectionDialog, &StarChestDirectionDialog::BuildTemplate);
    // The enum says Box and the class says Chest; callers have to ask for the dialog by the enum
    // name.
    GameDefines::RegisterDialog(UIDialogName::StarFlyToBoxDialog, &StarFlyToChestDialog::BuildTemplate);
    // One class serves three names. The menu, in-game and retain forms each have their own
    // builder, so a change to LuckySpinDialog itself can affect all three.
    GameDefines::RegisterDialog(UIDialogName::FullScreenLuckySpinDialog, &LuckySpinDialog::BuildMenuTemplate);
    GameDefines::RegisterDialog(UIDialogName::InGameSpinDialog, &LuckySpinDialog::BuildInGameTemplate);
    GameDefines::RegisterDialog(UIDialogName::RetainLuckySpinDialog, &LuckySpinDialog::BuildRetainTemplate);
    GameDefines::RegisterDialog(UIDialogName::RetainChestDialog, &RetainBonusChestDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::FlipCardDialog, &UIFlipCardDialog::BuildTemplate);
    // BagDialog::BuildTemplate takes a bool, so a lambda fixes it and leaves a builder without
    // arguments: false for this name, true for the in-game one.
    GameDefines::RegisterDialog(UIDialogName::BagDialog, [] { return BagDialog::BuildTemplate(false); });
    GameDefines::RegisterDialog(UIDialogName::InGameBagDialog, [] { return BagDialog::BuildTemplate(true); });
    GameDefines::RegisterDialog(UIDialogName::BagCardFaceDialog, &BagCardFaceDialog::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::CardFaceNewCardCommingDialog, &CardFaceNewCommingPanel::BuildTemplate);
    GameDefines::RegisterDialog(UIDialogName::TrophyDialog, &TrophyDialog::BuildTemplate);
}
