/*
 * Counts how often the button's host comes up, waits 3 s, then opens the button if the level and
 * IsAvailable allow it. Showing it resets the stored count, and freezing it drops pending calls
 * and the attention loop; both send a message that the watch-video button of the same position
 * acts on. A tap freezes the button before the wheel opens, and the wheel's close callback decides
 * whether Reactive is scheduled. Position selects the size, ad id, counter and messages, so it has
 * to be set before Awake and stay the same afterwards.
 */
#include "rewards/adbuttons/ButtonSpin.h"

#include <atomic>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/core/UnsetHook.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/UIMgr.h"
#include "platform/ad/AdConfig.h"
#include "platform/ad/AdInfo.h"
#include "platform/config/Q5Config.h"
#include "rewards/luckyspin/LuckySpinDialog.h"

ButtonSpin::ButtonSpin() {
    // Invoke and CancelInvoke take these names as strings, so a renamed method needs the same
    // change at those calls.
    RegisterMethod("Check", [this](const std::string&) { Check(); });
    RegisterMethod("Reactive", [this](const std::string&) { Reactive(); });
}

// The position is part of the tween ids, so killing the home button's tweens leaves those of the
// game button running.
std::string ButtonSpin::tweenPrefix() const { return std::string(position == Position::Home ? "Home" : "Game") + "ButtonSpin"; }

void ButtonSpin::Awake() {
    const bool home = position == Position::Home;
    m_originalSizeDelta = home ? kHomeSize : kGameSize;
    m_adId = home ? kHomeAdId : kGameAdId;
    engine::Ref<ButtonSpin> self(this);
    m_adFillCallbackId = ADMgr::S().AddAdFillChangedListener(gameObject(), [self](ADMgr::AdType type) {
        if (ButtonSpin* b = self.get()) b->OnAdFillChanged(type);
    });
    BindContent();
}

void ButtonSpin::Start() {
    // The home button counts once per Start; the game button counts in OnEnable instead.
    if (position != Position::Home) return;
    AdInfo& info = DataMgr::S().adInfo();
    info.set_countTimesOfHomeSpinButton(Tessel::SaturatingAdd(info.countTimesOfHomeSpinButton(), 1));
    Disappear(false);
    Invoke("Check", 3);
}

void ButtonSpin::OnEnable() {
    // The menu parks its buttons while neither shows and brings them back when one appears: that
    // coming back is not a new enabling of the host.
    if (position != Position::Game || isShow) return;
    AdInfo& info = DataMgr::S().adInfo();
    info.set_countTimesOfGameSpinButton(Tessel::SaturatingAdd(info.countTimesOfGameSpinButton(), 1));
    Disappear(false);
    // An earlier enabling may have left a Check pending; dropping it restarts the 3 s wait and
    // avoids a second run.
    CancelInvoke("Check");
    Invoke("Check", 3);
}

void ButtonSpin::OnDestroy() {
    ADMgr::S().RemoveAdFillChangedListener(m_adFillCallbackId);
    UnbindContent();
    CancelInvoke();
}

bool ButtonSpin::BelowOpenLevel() {
    // The level is wins plus one: with 9 wins it is 10, which passes an open level of 10 but not
    // one of 11.
    const int level = Tessel::SaturatingAdd(CommonDataMgr::S().totalWinCount(), 1);
    return level < ADMgr::S().adConfig().GetAdOpenLevelConfig(m_adId);
}

bool ButtonSpin::IsAvailable() {
    AdInfo& info = DataMgr::S().adInfo();
    Q5Config& config = DataMgr::S().q5Config();
    const bool home = position == Position::Home;
    const int count = home ? info.countTimesOfHomeSpinButton() : info.countTimesOfGameSpinButton();
    const int interval = home ? config.GetHomeSpinButtonAppearInterval() : config.GetGameSpinButtonAppearInterval();
    // With an interval of 3, counts 0 to 2 fail and 3 passes, provided a video is available. If
    // this fails, the home button gives up, while the game button can still show for the guide.
    if (ADMgr::S().AskForAVideo(m_adId, false) && count >= interval) return true;
    if (home) return false;
    static std::atomic_flag told;
    if (!isGuideWorking) {
        Tessel::LogUnsetHookOnce(told, "ButtonSpin: isGuideWorking is not installed");
        return false;
    }
    return isGuideWorking();
}

void ButtonSpin::Check() {
    if (BelowOpenLevel()) {
        if (engine::RectTransform* content = m_buttonContent.get()) content->gameObject()->SetActive(false);
        // Clearing the flag makes OnAdFillChanged ignore fills, so a new video cannot open the
        // button below its level.
        m_isActive = false;
        return;
    }
    CancelInvoke();
    TryToShow();
    // Set even if nothing was shown, so that a later fill change can still open the button.
    m_isActive = true;
}

void ButtonSpin::TryToShow() {
    if (IsAvailable()) ShowSpinButton();
}

void ButtonSpin::ShowSpinButton() {
    CancelInvoke();
    AdInfo& info = DataMgr::S().adInfo();
    // Starting again from 0 makes the button wait for a full interval of new appearances.
    if (position == Position::Home) info.set_countTimesOfHomeSpinButton(0);
    else info.set_countTimesOfGameSpinButton(0);
    Appear(true);
    StartAttention();
    Announce(true);
}

void ButtonSpin::Reactive() {
    TryToShow();
    m_isActive = true;
}

void ButtonSpin::Freeze(bool animated) {
    CancelInvoke();
    m_isActive = false;
    // Ends the attention loop, which has no exit of its own.
    StopAllCoroutines();
    Disappear(animated);
    // Sent as the closing starts; in an animated close isShow turns false only when the tween
    // ends.
    Announce(false);
}

void ButtonSpin::Announce(bool willAppear) {
    const bool home = position == Position::Home;
    const UICommonMessage message = willAppear ? (home ? UICommonMessage::HomeSpinButtonWillAppear : UICommonMessage::GameSpinButtonWillAppear)
                                               : (home ? UICommonMessage::HomeSpinButtonWillDisappear : UICommonMessage::GameSpinButtonWillDisappear);
    Tessel::EventSystem::S().Send(message);
}

void ButtonSpin::OnAdFillChanged(ADMgr::AdType) {
    if (!m_isActive) return;
    if (IsAvailable()) ShowSpinButton();
    else Freeze(true);
}

void ButtonSpin::StartAttention() {
    engine::Animator* animator = m_animator.get();
    if (!animator || !gameObject()->activeInHierarchy()) return;
    // Each showing comes through here, so the old loop is stopped first and two loops never switch
    // the same animator.
    StopAllCoroutines();
    // The reference is a parameter because a coroutine keeps its parameters, while lambda captures
    // would be gone once this statement ends. One cycle lasts 8.5 s: 2.5 s on, 6 s off.
    StartCoroutine([](engine::Ref<engine::Animator> a) -> engine::Routine {
        while (true) {
            if (engine::Animator* anim = a.get()) anim->set_enabled(true);
            co_await engine::WaitForSeconds{2.5f};
            if (engine::Animator* anim = a.get()) anim->set_enabled(false);
            co_await engine::WaitForSeconds{6};
        }
    }(m_animator));
}

void ButtonSpin::OnClick() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    Freeze(true);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::InGameSpinDialog);
    LuckySpinDialog* wheel = go ? go->GetComponent<LuckySpinDialog>() : nullptr;
    if (!wheel) return;
    wheel->videoADID = m_adId;
    engine::Ref<ButtonSpin> self(this);
    engine::Ref<LuckySpinDialog> dialog(wheel);
    wheel->closeCallback = [self, dialog] {
        ButtonSpin* b = self.get();
        LuckySpinDialog* d = dialog.get();
        // A watched video means no return is scheduled. If the dialog is already gone, its flag
        // cannot be read and the return is scheduled.
        if (!b || (d && d->isWatchedVideo)) return;
        b->Invoke("Reactive", static_cast<float>(DataMgr::S().q5Config().GetSpinButtonRecurrenceInterval()));
    };
}

engine::GameObject* ButtonSpin::BuildTemplate(Position position) {
    engine::GameObject* go = engine::GameObject::Create("ButtonSpin");
    go->SetActive(false);
    auto* slot = go->AddComponent<engine::RectTransform>();
    const engine::Vector2 size = position == Position::Home ? kHomeSize : kGameSize;
    slot->set_sizeDelta(size);
    auto* button = go->AddComponent<ButtonSpin>();
    button->position = position;
    button->BuildPictureContent(slot, "art/adbuttons/spin.png");
    return go;
}
