/*
 * Runs the button that opens the flip-card dialog, on the home screen or in a game. Awake
 * subscribes to ad fill and purchase events, then Active checks the level and the daily limit.
 * From there m_isActive decides whether ad fill changes may show or hide the button. A click,
 * Freeze or a no-ad purchase clears that flag, and Active sets it again.
 */
#include "rewards/adbuttons/ButtonFlipCard.h"

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/SFXMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/AdConfig.h"
#include "platform/ad/AdInfo.h"
#include "platform/config/Q5Config.h"
#include "rewards/flipcard/UIFlipCardDialog.h"
#include "rewards/iap/IAPMgr.h"

std::string ButtonFlipCard::tweenPrefix() const { return std::string(position == Position::Home ? "Home" : "Game") + "ButtonFlipCard"; }

void ButtonFlipCard::Awake() {
    const bool home = position == Position::Home;
    m_originalSizeDelta = home ? kHomeSize : kGameSize;
    m_adId = home ? kHomeAdId : kGameAdId;
    // The listener holds a Ref and checks it, so a late call after the button is gone does
    // nothing.
    engine::Ref<ButtonFlipCard> self(this);
    m_adFillCallbackId = ADMgr::S().AddAdFillChangedListener(gameObject(), [self](ADMgr::AdType type) {
        if (ButtonFlipCard* b = self.get()) b->OnAdFillChanged(type);
    });
    m_subscribedIap = IAPMgr::eventPurchaseSuccessed.Add(this, &ButtonFlipCard::OnIapPurchaseSuccessed);
    BindContent();
    Disappear(false);
    Active();
}

void ButtonFlipCard::OnDestroy() {
    ADMgr::S().RemoveAdFillChangedListener(m_adFillCallbackId);
    // Skipped when the purchase handler has already unsubscribed.
    if (m_subscribedIap) IAPMgr::eventPurchaseSuccessed.Remove(this, &ButtonFlipCard::OnIapPurchaseSuccessed);
    m_subscribedIap = false;
    UnbindContent();
    CancelInvoke();
}

void ButtonFlipCard::Active() {
    // The level being played is wins plus one: 4 wins give level 5, which passes an open level of
    // 5. The saturating add keeps a huge count from overflowing.
    const int level = Tessel::SaturatingAdd(CommonDataMgr::S().totalWinCount(), 1);
    if (level < ADMgr::S().adConfig().GetAdOpenLevelConfig(m_adId)) {
        if (engine::RectTransform* content = m_buttonContent.get()) content->gameObject()->SetActive(false);
        return;
    }
    if (DataMgr::S().adInfo().todayFlipCardCount() < DataMgr::S().q5Config().GetOneDayMaxFlipCardCount()) {
        // Lets later ad fill changes act on the button, so one with no ad now can still appear.
        m_isActive = true;
        Disappear(false);
        TryToShow();
        return;
    }
    // At the daily limit the whole object is switched off; below the open level only the content
    // is.
    gameObject()->SetActive(false);
}

// Either answer is enough, so with the no-ad flag set the button shows even when no interstitial
// is available.
bool ButtonFlipCard::Offered() { return ADMgr::S().AskForAnInterstitial(m_adId, false) || PnJni::IsIAPNoAD(); }

void ButtonFlipCard::TryToShow() {
    if (Offered()) ShowFlipCardButton(false);
    else HideFlipCardButton(false);
}

void ButtonFlipCard::ShowFlipCardButton(bool animated) {
    if (contentShown() && gameObject()->activeSelf()) return;
    Appear(animated);
    if (position == Position::Home) StartAttention();
}

void ButtonFlipCard::HideFlipCardButton(bool animated) {
    if (contentShown()) Disappear(animated);
}

void ButtonFlipCard::Freeze(bool animated) {
    // Cleared before hiding, so an ad fill change cannot bring the button back.
    m_isActive = false;
    Disappear(animated);
}

void ButtonFlipCard::OnAdFillChanged(ADMgr::AdType adType) {
    if (!m_isActive || adType != ADMgr::AdType::Interstitial) return;
    if (Offered()) ShowFlipCardButton(true);
    else HideFlipCardButton(true);
}

void ButtonFlipCard::OnIapPurchaseSuccessed(const IAPData& data) {
    // Other purchases leave both the button and the subscription alone.
    if (!dynamic_cast<const IAPNoADBundle*>(&data)) return;
    IAPMgr::eventPurchaseSuccessed.Remove(this, &ButtonFlipCard::OnIapPurchaseSuccessed);
    m_subscribedIap = false;
    m_isActive = false;
    Disappear(true);
}

void ButtonFlipCard::OnClick() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    m_isActive = false;
    Disappear(true);
    engine::Ref<ButtonFlipCard> self(this);
    UIFlipCardDialog::Show(m_adId, [self] {
        if (ButtonFlipCard* b = self.get()) b->CancelInvoke();
    });
}

void ButtonFlipCard::StartAttention() {
    if (!m_animator || !gameObject()->activeInHierarchy()) return;
    // Ends an earlier loop first; two loops would switch the same animator on and off against each
    // other.
    StopAllCoroutines();
    // The Ref is a parameter, not a capture: a coroutine keeps its parameters in its frame, while
    // captures would die with the temporary lambda.
    StartCoroutine([](engine::Ref<engine::Animator> a) -> engine::Routine {
        while (true) {
            float length = 1;
            if (engine::Animator* anim = a.get()) {
                anim->set_enabled(true);
                length = anim->GetCurrentAnimatorStateInfo().length;
            }
            // Waits for one pass of the current state, or 1 second if there is no usable length. A
            // 2-second state thus repeats every 8 seconds with the rest below.
            co_await engine::WaitForSeconds{length > 0 ? length : 1};
            // Fetched again, since the animator may have been destroyed during the wait.
            if (engine::Animator* anim = a.get()) anim->set_enabled(false);
            co_await engine::WaitForSeconds{6};
        }
    }(m_animator));
}

engine::GameObject* ButtonFlipCard::BuildTemplate(Position position) {
    engine::GameObject* go = engine::GameObject::Create("ButtonFlipCard");
    // Inactive from the start, so `position` is set before the object goes live; Awake reads it to
    // choose the size and ad id.
    go->SetActive(false);
    auto* slot = go->AddComponent<engine::RectTransform>();
    slot->set_sizeDelta(position == Position::Home ? kHomeSize : kGameSize);
    auto* button = go->AddComponent<ButtonFlipCard>();
    button->position = position;
    button->BuildPictureContent(slot, "art/adbuttons/flip.png");
    return go;
}
