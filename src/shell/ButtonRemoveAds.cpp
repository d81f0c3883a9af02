/*
 * Opens the bundle dialog on a tap and takes the button off screen once a matching purchase comes
 * in. Start hooks the tap and the purchase event, and m_subscribed records whether the event hook
 * still has to be removed in OnDestroy.
 */
#include "shell/ButtonRemoveAds.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/services/SFXMgr.h"
#include "rewards/iap/IAPBundleDialog.h"
#include "rewards/iap/IAPMgr.h"

void ButtonRemoveAds::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Add(this, &ButtonRemoveAds::OnClick);
    m_subscribed = IAPMgr::S().eventPurchaseSuccessed.Add(this, &ButtonRemoveAds::OnIapPurchaseSuccessed);
}

void ButtonRemoveAds::OnDestroy() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.Remove(this, &ButtonRemoveAds::OnClick);
    if (m_subscribed) IAPMgr::S().eventPurchaseSuccessed.Remove(this, &ButtonRemoveAds::OnIapPurchaseSuccessed);
    m_subscribed = false;
}

void ButtonRemoveAds::OnClick() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    IAPBundleDialog::Show();
}

void ButtonRemoveAds::OnIapPurchaseSuccessed(const IAPData& data) {
    // Purchase data of another kind is ignored; only an IAPNoADBundle or a class derived from it
    // counts.
    if (!dynamic_cast<const IAPNoADBundle*>(&data)) return;
    IAPMgr::S().eventPurchaseSuccessed.Remove(this, &ButtonRemoveAds::OnIapPurchaseSuccessed);
    // Cleared so that OnDestroy does not remove the same handler a second time.
    m_subscribed = false;
    gameObject()->SetActive(false);
}
