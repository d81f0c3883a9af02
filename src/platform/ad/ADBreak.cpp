/*
 * Covers the screen during an ad break and freezes game time and sound once a lock period ends.
 * Show opens the global control, stores the duration and callback, and starts a coroutine that
 * waits a frame, posts the lock timer and runs the fades. When the timer fires, OnLockEnded makes
 * the button tappable, and a tap hides the overlay and runs the callback. OnEnable saves the time
 * scale and raises the ad manager's presenting flag; OnDisable undoes both.
 */
#include "platform/ad/ADBreak.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/Timer.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/ad/ADMgr.h"

using engine::Tweens;

namespace {
ADBreak* Overlay(engine::GameObject* go) { return go ? go->GetComponent<ADBreak>() : nullptr; }
}  // namespace

void ADBreak::Show(float lockDuration, std::function<void()> manualCancelCallback) {
    ADBreak* overlay = Overlay(UIMgr::S().OpenGlobalControl(UIGlobalControlName::ADBreak));
    if (!overlay) return;
    overlay->m_lockDuration = lockDuration;
    overlay->m_manualCancelCallback = std::move(manualCancelCallback);
    overlay->StartShowing();
}

void ADBreak::Hide() { UIMgr::S().CloseGlobalControl(UIGlobalControlName::ADBreak, false); }

void ADBreak::ShowDelayOneFrame() {
    if (ADBreak* overlay = Overlay(UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::ADBreak)))
        if (overlay->gameObject()->activeInHierarchy()) overlay->StartShowing();
}

void ADBreak::Awake() {
    if (engine::Button* b = button()) b->onClick.Add(this, &ADBreak::OnClick);
}

void ADBreak::OnEnable() {
    // Read before OnLockEnded can set the scale to 0; read after that, 0 would be the value
    // restored on hiding.
    m_oldTimeScale = engine::Time::timeScale();
    ADMgr::S().m_adIsPresenting = true;
    m_manualCancelCallback = nullptr;  // Show stores the new one right after
}

void ADBreak::OnDisable() {
    // Cancelled as part of hiding, so a lock still running cannot stop time later with the overlay
    // gone.
    CancelLockTimer();
    engine::Time::set_timeScale(m_oldTimeScale);
    SFXMgr::S().Resume();
    ADMgr::S().m_adIsPresenting = false;
}

void ADBreak::OnDestroy() { CancelLockTimer(); }

void ADBreak::CancelLockTimer() {
    // An id of -1 means no timer is pending, so OnDestroy following OnDisable has nothing more to
    // cancel.
    if (m_nTimer != -1)
        if (Tessel::Timer* timer = Tessel::Timer::S()) timer->Cancel(m_nTimer);
    m_nTimer = -1;
}

engine::Button* ADBreak::button() const { return GetComponent<engine::Button>(); }

void ADBreak::StartShowing() {
    // Drops a routine still waiting for its frame, so two starts within one frame post a single
    // timer.
    StopAllCoroutines();
    StartCoroutine(Showing());
}

engine::Routine ADBreak::Showing() {
    co_await engine::NextFrame{};
    CancelLockTimer();
    // A restart may come after an earlier lock has ended with time at 0. Going back to the saved
    // scale and a disabled button begins the lock afresh.
    engine::Time::set_timeScale(m_oldTimeScale);
    if (engine::Button* b = button()) b->set_interactable(false);
    if (Tessel::Timer* timer = Tessel::Timer::S()) {
        // The timer's function holds a ref, not a bare this, since the overlay may be destroyed
        // before it fires; get() is then checked for null.
        engine::Ref<ADBreak> self(this);
        m_nTimer = timer->Post2Really(
            [self](int) {
                if (ADBreak* overlay = self.get()) overlay->OnLockEnded();
            },
            m_lockDuration);
    }
    if (engine::Image* mask = m_imageMask.get()) {
        mask->set_color({0, 0, 0, 0});
        Tweens::Fade(mask, 0.75f, 0.15f)->SetUpdate(true);
    }
    // Picture and text both start transparent, and the shake is chained to the end of the short
    // fade so that it begins once they are visible. Either may be unset.
    for (engine::Graphic* g : {static_cast<engine::Graphic*>(m_imageLoading.get()), static_cast<engine::Graphic*>(m_textLoading.get())}) {
        if (!g) continue;
        g->set_color({1, 1, 1, 0});
        Tweens::Fade(g, 1, 0.01f)->SetUpdate(true)->OnComplete([r = engine::Ref<engine::Graphic>(g)] {
            if (engine::Graphic* graphic = r.get())
                Tweens::ShakeScale(graphic->transform(), 1.5f, {0.15f, 0.15f, 0.15f}, 6)->SetUpdate(true);
        });
    }
}

void ADBreak::OnLockEnded() {
    // This timer has already fired, so its id is forgotten and CancelLockTimer will not try to
    // cancel it.
    m_nTimer = -1;
    engine::Time::set_timeScale(0);
    if (engine::Button* b = button()) b->set_interactable(true);
    SFXMgr::S().Pause();
}

void ADBreak::OnClick() {
    // Moved to a local before Hide, so the callback can still run if hiding tears this component
    // down.
    auto callback = std::move(m_manualCancelCallback);
    m_manualCancelCallback = nullptr;
    Hide();
    if (callback) callback();
}

engine::GameObject* ADBreak::BuildTemplate() {
    engine::GameObject* go = engine::GameObject::Create("ADBreak");
    go->SetActive(false);  // woken by whoever instantiates it
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    // With stretched anchors, a zero sizeDelta makes the overlay exactly as large as its parent.
    rt->set_sizeDelta({0, 0});
    auto* mask = go->AddComponent<engine::Image>();
    mask->set_color({0, 0, 0, 0});
    auto* button = go->AddComponent<engine::Button>();
    // A tint transition would recolour the mask whenever the button is enabled or disabled and
    // interfere with the dimming fade on the same image.
    button->transition = engine::Selectable::Transition::None;
    button->targetGraphic = mask;
    auto* overlay = go->AddComponent<ADBreak>();
    overlay->m_imageMask = mask;

    // The loading picture: a white card-like tile with a spade on it.
    engine::RectTransform* loading = TemplateRect("Loading", rt, {140, 190}, {0, 90});
    auto* tile = loading->gameObject()->AddComponent<engine::Image>();
    tile->raycastTarget = false;
    overlay->m_imageLoading = tile;
    engine::RectTransform* spadeRect = TemplateRect("Spade", loading, {140, 190}, {0, 0});
    auto* spade = spadeRect->gameObject()->AddComponent<engine::Text>();
    spade->set_text("\xE2\x99\xA0");
    spade->set_fontSize(120);
    spade->set_color({0.1f, 0.1f, 0.12f, 1});
    spade->set_alignment(engine::TextAnchor::MiddleCenter);
    spade->raycastTarget = false;

    engine::RectTransform* textRect = TemplateRect("Text", rt, {900, 90}, {0, -80});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->set_text("Loading...");
    text->set_fontSize(52);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    text->raycastTarget = false;
    overlay->m_textLoading = text;
    return go;
}
