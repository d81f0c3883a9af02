/*
 * Keeps the button in one of three looks: ready, cooling down or closed. ShowButton chooses the
 * look from the ad's cool-down time and the availability of a video, and Update has RefreshButton
 * renew the count-down about once a second until the cool-down ends. Messages from the spin button
 * of the same position freeze it and bring it back through Active. m_isActive gates the ticks and
 * fill changes, and it can be true while the button is closed for lack of a video.
 */
#include "rewards/adbuttons/ButtonWatchVideo.h"

#include <atomic>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/Format.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/core/UnsetHook.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/AdConfig.h"
#include "rewards/iap/IAPMgr.h"

std::string ButtonWatchVideo::CountdownText(int seconds) {
    // Whole hours are dropped: 3725 s leaves 125 s within the hour, so 2 minutes and 5 seconds
    // give "02:05".
    const int minutes = (seconds % 3600) / 60;
    return Tessel::Format("{0:D2}", minutes) + ":" + Tessel::Format("{0:D2}", seconds % 60);
}

std::string ButtonWatchVideo::tweenPrefix() const {
    return std::string(position == Position::Home ? "Home" : "Game") + "ButtonWatchVideo";
}

void ButtonWatchVideo::Awake() {
    const bool home = position == Position::Home;
    m_originalSizeDelta = home ? kHomeSize : kGameSize;
    // The ad id must be known before Active runs, since the open level, cool-down and video
    // queries all use it.
    m_adId = home ? kHomeAdId : kGameAdId;
    engine::Ref<ButtonWatchVideo> self(this);
    m_adFillCallbackId = ADMgr::S().AddAdFillChangedListener(gameObject(), [self](ADMgr::AdType type) {
        if (ButtonWatchVideo* b = self.get()) b->OnAdFillChanged(type);
    });
    auto& bus = Tessel::EventSystem::S();
    bus.Register(home ? UICommonMessage::HomeSpinButtonWillAppear : UICommonMessage::GameSpinButtonWillAppear, this,
                 &ButtonWatchVideo::OnLuckySpinButtonAppear);
    bus.Register(home ? UICommonMessage::HomeSpinButtonWillDisappear : UICommonMessage::GameSpinButtonWillDisappear, this,
                 &ButtonWatchVideo::OnLuckySpinButtonDisappear);
    // Only the game button reacts to a purchase. The flag remembers the subscription, so that it
    // is removed just once, either after the purchase or in OnDestroy.
    if (!home) m_subscribedIap = IAPMgr::eventPurchaseSuccessed.Add(this, &ButtonWatchVideo::OnIapPurchaseSuccessed);
    BindContent();
}

void ButtonWatchVideo::Start() {
    // The home button opens once, here; the game button does so at each enabling that finds it not
    // shown.
    if (position == Position::Home) Active(false);
}

void ButtonWatchVideo::OnEnable() {
    // Coming back from the menu's parking while shown is not a new enabling of the host.
    if (position == Position::Game && !isShow) Active(false);
}

void ButtonWatchVideo::OnDisable() {
    if (position == Position::Game) {
        CancelInvoke();
        // Lets the next StartAttention pass its guard and begin a new loop after the object comes
        // back.
        m_attention = false;
    }
}

void ButtonWatchVideo::OnDestroy() {
    CancelInvoke();
    ADMgr::S().RemoveAdFillChangedListener(m_adFillCallbackId);
    const bool home = position == Position::Home;
    auto& bus = Tessel::EventSystem::S();
    // The keys are worked out from position again, so they match the ones registered in Awake only
    // if position has not changed since.
    bus.UnRegister(home ? UICommonMessage::HomeSpinButtonWillAppear : UICommonMessage::GameSpinButtonWillAppear, this,
                   &ButtonWatchVideo::OnLuckySpinButtonAppear);
    bus.UnRegister(home ? UICommonMessage::HomeSpinButtonWillDisappear : UICommonMessage::GameSpinButtonWillDisappear, this,
                   &ButtonWatchVideo::OnLuckySpinButtonDisappear);
    if (m_subscribedIap) IAPMgr::eventPurchaseSuccessed.Remove(this, &ButtonWatchVideo::OnIapPurchaseSuccessed);
    m_subscribedIap = false;
    UnbindContent();
}

bool ButtonWatchVideo::BelowOpenLevel() {
    const int level = Tessel::SaturatingAdd(CommonDataMgr::S().totalWinCount(), 1);
    // With 4 wins the level is 5, so an open level of 5 lets the button show and 6 keeps it
    // closed.
    return level < ADMgr::S().adConfig().GetAdOpenLevelConfig(m_adId);
}

void ButtonWatchVideo::Active(bool animated) {
    if (BelowOpenLevel() || (position == Position::Game && PnJni::IsIAPNoAD())) {
        Disappear(false);
        m_isActive = false;
        return;
    }
    // Stays true even if ShowButton finds no video and closes the button, so that the next fill
    // change can open it.
    m_isActive = true;
    ShowButton(animated, false);
}

// The cool-down is tested first: forceShow makes up for a missing video but does not replace the
// cooling-down look.
void ButtonWatchVideo::ShowButton(bool animated, bool forceShow) {
    m_isCoolDown = ADMgr::S().GetCoolDownTime(m_adId) > 0;
    const bool canShow = ADMgr::S().AskForAVideo(m_adId, false);
    if (!m_isCoolDown) {
        if (engine::GameObject* on = m_goWatchVideoEnable.get()) on->SetActive(true);
        if (engine::GameObject* off = m_goWatchVideoDisable.get()) off->SetActive(false);
        StartAttention();
        if (canShow || forceShow) {
            engine::GameObject* on = m_goWatchVideoEnable.get();
            // A button already open in its ready look is left alone, so repeated fill changes do
            // not play the opening again.
            if (!(contentShown() && (!on || on->activeSelf()) && isShow)) {
                Appear(animated);
                if (engine::Button* b = contentButton(); b && !animated) b->set_interactable(true);
            }
        } else {
            Disappear(false);
        }
    } else {
        // Appear leaves the content's button tappable; OnClick ignores the tap while m_isCoolDown
        // is set.
        Appear(false);
        if (engine::GameObject* on = m_goWatchVideoEnable.get()) on->SetActive(false);
        if (engine::GameObject* off = m_goWatchVideoDisable.get()) off->SetActive(true);
        if (engine::Text* t = m_textCountdown.get()) t->gameObject()->SetActive(true);
        // Writes the count-down now instead of at the next tick. Should the cool-down have just
        // run out, this calls ShowButton again, which reads the time afresh and takes the ready
        // branch.
        RefreshButton();
    }
    // The hint follows the real availability of a video, so a button opened by forceShow alone has
    // none.
    if (engine::GameObject* hint = m_goRedHint.get()) hint->SetActive(canShow);
}

void ButtonWatchVideo::Update() {
    // The base class lays out the row while a tween runs, so this call comes before the m_isActive
    // test: a freezing button still has to close smoothly.
    FloatingAdButton::Update();
    if (!m_isActive) return;
    m_timer += engine::Time::deltaTime();
    // The timer starts at 1, so the first active frame refreshes at once. Time beyond the second
    // is dropped, but the text does not drift, because it is read from the ad's remaining
    // cool-down.
    if (m_timer >= 1) {
        m_timer = 0;
        RefreshButton();
    }
}

void ButtonWatchVideo::RefreshButton() {
    const int left = ADMgr::S().GetCoolDownTime(m_adId);
    const bool coolingNow = left > 0;
    // The cool-down has just ended: 1 s left at the last tick, 0 now. ShowButton then switches the
    // look and clears m_isCoolDown, so this does not repeat at the next tick.
    if (m_isCoolDown && !coolingNow) {
        ShowButton(false, false);
        return;
    }
    if (!m_isCoolDown && !coolingNow) return;
    // With 65 s left the label reads "01:05".
    if (engine::Text* t = m_textCountdown.get()) t->set_text(CountdownText(left));
}

void ButtonWatchVideo::OnClick() {
    if (m_isCoolDown) return;
    SFXMgr::S().Basic(BasicSound::Tap);
    if (ADMgr::S().ShowVideoAD(m_adId, true)) {
        engine::Ref<ButtonWatchVideo> self(this);
        ADMgr::S().AddRewardVideoListener(m_adId, gameObject(), [self](bool result, ADMgr::AdType type) {
            if (ButtonWatchVideo* b = self.get()) b->videoDismiss(result, type);
        });
        // Starting a video may have changed the cool-down, so the look is chosen again at once.
        ShowButton(false, false);
        RefreshButton();
    } else {
        // No video could be shown. Unlike Freeze, this leaves m_isActive set, so a later fill
        // change can open the button again.
        Disappear(true);
        ADMgr::S().RemoveRewardVideoListener(m_adId);
    }
}

void ButtonWatchVideo::videoDismiss(bool result, ADMgr::AdType) {
    // A video that ends without a positive result pays nothing and does not count for the daily
    // goals.
    if (!result) return;
    const GameDefines* defines = GameDefines::S();
    // Without a GameDefines instance the default reward is used, so a watched video still pays.
    const int coins = defines ? defines->kWatchAdReward : GameDefines::kDefaultWatchAdReward;
    Player& player = DataMgr::S().player();
    player.AddCoins(coins);
    UIMgr::S().AddCoins(coins, transform()->position(), nullptr, true);
    if (position != Position::Home) return;
    static std::atomic_flag told;
    if (processDailyGoals) processDailyGoals(1.5f);
    else Tessel::LogUnsetHookOnce(told, "ButtonWatchVideo: processDailyGoals is not installed");
}

void ButtonWatchVideo::Freeze(bool animated) {
    // After a freeze the first tick comes a full second after the button becomes active again;
    // Active itself already sets the look.
    m_timer = 0;
    m_isActive = false;
    Disappear(animated);
    ADMgr::S().RemoveRewardVideoListener(m_adId);
}

void ButtonWatchVideo::OnAdFillChanged(ADMgr::AdType) {
    if (m_isActive) ShowButton(true, false);
}

void ButtonWatchVideo::OnIapPurchaseSuccessed(const IAPData& data) {
    // The pointer cast gives null for other kinds of purchase, so only a no-ads bundle closes the
    // button.
    if (position != Position::Game || !dynamic_cast<const IAPNoADBundle*>(&data)) return;
    IAPMgr::eventPurchaseSuccessed.Remove(this, &ButtonWatchVideo::OnIapPurchaseSuccessed);
    m_subscribedIap = false;
    Freeze(true);
}

// A button parked by its host while neither shows is not in the scene, yet an active one must still
// step aside: it would otherwise appear beside the spin button at the next fill change.
void ButtonWatchVideo::OnLuckySpinButtonAppear(int, const Tessel::Args&) {
    if (gameObject()->activeInHierarchy() || m_isActive) Freeze(true);
}

void ButtonWatchVideo::OnLuckySpinButtonDisappear(int, const Tessel::Args&) {
    // A game button outside the scene is left to OnEnable. The spin button also sends this when it
    // freezes without having been shown; ShowButton then leaves a ready, open button as it is.
    if (gameObject()->activeInHierarchy()) Active(true);
}

void ButtonWatchVideo::StartAttention() {
    // ShowButton comes here at each ready refresh; m_attention keeps a second loop from starting
    // beside the first.
    if (m_attention || !m_animator || !gameObject()->activeInHierarchy()) return;
    m_attention = true;
    const float rest = position == Position::Home ? 6 : 120;
    StartCoroutine([](engine::Ref<engine::Animator> a, float wait) -> engine::Routine {
        while (true) {
            float length = 1;
            if (engine::Animator* anim = a.get()) {
                anim->Play("WatchVideo");
                length = anim->GetCurrentAnimatorStateInfo().length;
            }
            // A clip length of 0 counts as 1 s. At home a 1 s clip therefore plays every 7 s, in
            // the game every 121 s.
            co_await engine::WaitForSeconds{length > 0 ? length : 1};
            co_await engine::WaitForSeconds{wait};
        }
    }(m_animator, rest));
}

engine::GameObject* ButtonWatchVideo::BuildTemplate(Position position) {
    engine::GameObject* go = engine::GameObject::Create("ButtonWatchVideo");
    go->SetActive(false);
    auto* slot = go->AddComponent<engine::RectTransform>();
    slot->set_sizeDelta(position == Position::Home ? kHomeSize : kGameSize);
    auto* button = go->AddComponent<ButtonWatchVideo>();
    button->position = position;
    engine::RectTransform* content = TemplateRect("Content", slot, {180, 180}, {0, 0});
    // The transparent content takes the taps; the pictures inside it have raycastTarget off so
    // that they do not catch them.
    TemplateButton(content, {1, 1, 1, 0});
    button->m_buttonContent = content;
    engine::RectTransform* on = TemplateFill("Enable", content);
    auto* onImage = on->gameObject()->AddComponent<engine::Image>();
    onImage->set_sprite(engine::Sprite::Load("art/adbuttons/video.png"));
    onImage->raycastTarget = false;
    button->m_goWatchVideoEnable = on->gameObject();
    engine::RectTransform* off = TemplateFill("Disable", content);
    auto* offImage = off->gameObject()->AddComponent<engine::Image>();
    offImage->set_sprite(engine::Sprite::Load("art/adbuttons/video_disabled.png"));
    offImage->raycastTarget = false;
    off->gameObject()->SetActive(false);
    button->m_goWatchVideoDisable = off->gameObject();
    // The label is a child of the disabled look, so it disappears with it when the button is
    // ready.
    button->m_textCountdown = TemplateLabel(TemplateRect("Countdown", off, {170, 60}, {0, -58}), "", 36, {1, 1, 1, 1}, true);
    engine::RectTransform* hint = TemplateRect("RedHint", content, {44, 44}, {66, 66});
    auto* hintImage = hint->gameObject()->AddComponent<engine::Image>();
    hintImage->set_sprite(engine::Sprite::Load("art/adbuttons/red_hint.png"));
    hintImage->raycastTarget = false;
    button->m_goRedHint = hint->gameObject();
    return go;
}
