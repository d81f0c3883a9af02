/*
 * Shows the no-ads offer to players who can buy it and takes it away after the purchase. Start
 * sets the visibility and listens for purchases; the first matching one ends the listening. The
 * purchase event is static and outlives the button, so OnDestroy has to unsubscribe.
 */
#include "shell/ButtonOnSale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "platform/PnJni.h"
#include "rewards/iap/IAPBundleDialog.h"
#include "rewards/iap/IAPMgr.h"
#include "shell/EntryButtonTemplate.h"

void ButtonOnSale::Awake() {
    m_button = GetComponent<engine::Button>();
    if (engine::Button* b = m_button.get()) b->onClick.Add(this, &ButtonOnSale::OnClick);
}

void ButtonOnSale::Start() {
    if (!IAPMgr::S().isIapSupported()) {
        gameObject()->SetActive(false);
        return;
    }
    // Three wins keep it hidden, four show it. The purchase listener below is added in either
    // case.
    gameObject()->SetActive(DataMgr::S().player().totalWinCount() > 3 && !PnJni::IsIAPNoAD());
    // Removing first keeps a single subscription if this button was already listening.
    IAPMgr::eventPurchaseSuccessed.Remove(this, &ButtonOnSale::OnPurchaseSuccessed);
    IAPMgr::eventPurchaseSuccessed.Add(this, &ButtonOnSale::OnPurchaseSuccessed);
}

void ButtonOnSale::OnDestroy() {
    IAPMgr::eventPurchaseSuccessed.Remove(this, &ButtonOnSale::OnPurchaseSuccessed);
    if (engine::Button* b = m_button.get()) b->onClick.Remove(this, &ButtonOnSale::OnClick);
}

void ButtonOnSale::OnClick() { IAPBundleDialog::Show(); }

void ButtonOnSale::OnPurchaseSuccessed(const IAPData& iapData) {
    // Purchases of other products are passed over and leave the subscription in place.
    if (!dynamic_cast<const IAPNoADBundle*>(&iapData)) return;
    IAPMgr::eventPurchaseSuccessed.Remove(this, &ButtonOnSale::OnPurchaseSuccessed);
    gameObject()->SetActive(!PnJni::IsIAPNoAD());
}

ButtonOnSale* ButtonOnSale::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::Button* button = EntryButtonTemplate::Root(parent, "ButtonOnSale", pos, "entry_sale");
    return button->gameObject()->AddComponent<ButtonOnSale>();
}
