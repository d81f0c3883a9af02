/*
 * Runs the new-day banner from opening to hand-off. Show puts the caller's callback and delay on
 * the opened banner, and Start builds one tween sequence that slides it in, holds it, shrinks it
 * to the badge and sends that to the daily button. Two events end it: the sequence reaching its
 * last step, or a dialog appearing first. Both take the callback out of m_closeCallback before
 * going through Close, so whichever comes first leaves nothing for the other to call.
 */
#include "tasks/ui/DailyGoalNotification.h"

#include <optional>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/UIPageMessage.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/ui/DailyGoalsUI.h"
#include "tasks/ui/EntryButtonHooks.h"

// The lambda writes to locals by reference, so this relies on OpenUINotification running it before
// it returns. A banner that still holds a callback is already serving another caller and is left
// alone; the new caller then gets its own callback at once.
void DailyGoalNotification::Show(CloseCallback closeCallback, float delay) {
    bool given = false;
    UIMgr::S().OpenUINotification(UINotificationName::DailyGoalNotification, [&](engine::GameObject* go) {
        DailyGoalNotification* banner = go ? go->GetComponent<DailyGoalNotification>() : nullptr;
        if (!banner || banner->m_closeCallback) return;
        banner->m_closeCallback = std::move(closeCallback);
        banner->m_delay = delay;
        given = true;
    });
    if (!given && closeCallback) closeCallback();
}

void DailyGoalNotification::Start() {
    m_listening = Tessel::EventSystem::S().Register(UIPageMessage::UIDialogDidShow, this, &DailyGoalNotification::OnDialogDidShow);
    engine::RectTransform* t = m_rtT.get();
    if (t) t->set_anchoredPosition({0, m_moveY});
    const engine::Ref<DailyGoalNotification> self(this);
    // The steps last 0.3 + 3.0 + 0.3 + 0.4 + 0.4 = 4.4 seconds after m_delay. A missing part is
    // replaced by an interval or an empty tween of the same length, which keeps that timing.
    m_seq = engine::Tweens::NewSequence();
    m_seq->SetTarget(this);
    m_seq->AppendInterval(m_delay);
    if (t) m_seq->Append(engine::Tweens::AnchorPosY(t, 0, kSlide));
    else m_seq->AppendInterval(kSlide);
    m_seq->AppendInterval(kHold);
    engine::RectTransform* bg = m_rtBg.get();
    engine::RectTransform* round = m_rtRound.get();
    m_seq->Append(bg ? engine::Tweens::Scale(bg, 0.f, kShrink) : engine::Tweens::Float(0, 1, kShrink, [](float) {}));
    if (round) m_seq->Join(engine::Tweens::AnchorPosX(round, 0, kShrink));
    m_seq->AppendInterval(kPause);
    if (round) {
        // Where the daily button stands now; without one the badge stays where it is.
        const engine::Ref<engine::RectTransform> rt(round);
        // The target is looked up when the flight starts, not when the sequence is built, because
        // the button can move meanwhile. The move is a tween of its own beside the scale below, so
        // killing m_seq does not stop it; OnDestroy kills it through its target, the badge.
        m_seq->AppendCallback([rt] {
            if (!rt) return;
            const std::optional<engine::Vector3> target = EntryButtonHooks::DailyButtonWorldPos();
            if (!target) return;
            engine::Tweens::Move(rt.get(), *target, kFlight)->SetTarget(rt.get());
        });
        m_seq->Append(engine::Tweens::Scale(round, kBadgeScale, kFlight));
    } else {
        m_seq->AppendInterval(kFlight);
    }
    m_seq->AppendCallback([self] {
        if (self) self->OnSequenceEnd();
    });
}

void DailyGoalNotification::OnSequenceEnd() {
    CloseCallback callback = std::move(m_closeCallback);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
    m_closeCallback = nullptr;
    // The button pulses and then runs the queue's own callback, which outlives this banner.
    EntryButtonHooks::DailyButtonAnimation(kPulseScale, std::move(callback));
    Close();
}

void DailyGoalNotification::OnDialogDidShow(int, const Tessel::Args&) {
    CloseCallback callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    // Closed before the callback runs, so a callback that opens the next banner finds this one
    // gone from the queue's view.
    Close();
    if (callback) callback();
}

void DailyGoalNotification::Close() {
    if (m_seq) m_seq->Kill();
    m_seq = nullptr;
    if (m_listening) Tessel::EventSystem::S().UnRegister(UIPageMessage::UIDialogDidShow, this, &DailyGoalNotification::OnDialogDidShow);
    m_listening = false;
    UIMgr::S().CloseUINotification(UINotificationName::DailyGoalNotification);
}

void DailyGoalNotification::OnDestroy() {
    if (m_seq) m_seq->Kill();
    m_seq = nullptr;
    engine::Tweens::KillTarget(this);
    if (engine::RectTransform* round = m_rtRound.get()) engine::Tweens::KillTarget(round);
    if (m_listening) Tessel::EventSystem::S().UnRegister(UIPageMessage::UIDialogDidShow, this, &DailyGoalNotification::OnDialogDidShow);
    m_listening = false;
}

engine::GameObject* DailyGoalNotification::BuildTemplate() {
    using namespace PopupColors;
    engine::GameObject* go = engine::GameObject::Create("DailyGoalNotification");
    go->SetActive(false);
    auto* root = go->AddComponent<engine::RectTransform>();
    root->SetAnchors({0, 0}, {1, 1});
    root->set_sizeDelta({0, 0});
    auto* banner = go->AddComponent<DailyGoalNotification>();

    engine::RectTransform* t = TemplateRect("T", root, {900, 200}, {0, 0});
    t->SetAnchors({0.5f, 0.78f}, {0.5f, 0.78f});
    banner->m_rtT = t;
    engine::RectTransform* bg = TemplateRect("Bg", t, {900, 200}, {0, 0});
    auto* bgImage = bg->gameObject()->AddComponent<engine::Image>();
    bgImage->set_color({0.08f, 0.12f, 0.2f, 0.94f});
    bgImage->raycastTarget = false;
    // The label hangs under Bg and shrinks away with it, while Round hangs under T beside Bg and
    // so outlives the shrink as the badge.
    engine::Text* text = TemplateLabel(TemplateRect("Text", bg, {620, 160}, {110, 0}), Loc::Get("New daily goals!"), 52,
                                       engine::Color::white(), true);
    (void)text;
    banner->m_rtBg = bg;
    engine::RectTransform* round = TemplateRect("Round", t, {160, 160}, {-330, 0});
    DailyGoalsUI::Picture("Icon", round, {150, 150}, {0, 0}, "ui/goals/goal_icon.png");
    banner->m_rtRound = round;
    return go;
}
