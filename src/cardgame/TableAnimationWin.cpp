/*
 * Runs a win clip on the canvas's animator, with one timer for the end and one for the sound. Play
 * swaps the clip into the controller and starts both timers, whose callbacks keep the show and its
 * owner alive. The normal end and Cancel both go through End, which switches the animator off and
 * reports once.
 */
#include "cardgame/TableAnimationWin.h"

#include "cardgame/CancelTimer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "foundation/core/Timer.h"
#include "foundation/services/GameSound.h"
#include "foundation/services/SFXMgr.h"

namespace CardGame {

WinClipShow::~WinClipShow()
{
    CancelTimer(m_callbackTimerId);
    CancelTimer(m_soundTimerId);
}

void WinClipShow::Play(engine::Component* canvas, std::function<void()> finished, std::shared_ptr<void> owner)
{
    m_canvas = canvas;
    m_finishedAction = std::move(finished);
    m_playing = true;
    if (engine::Animator* animator = canvas ? canvas->GetComponent<engine::Animator>() : nullptr) {
        animator->set_enabled(true);
        // Wrapping an override made by an earlier show would hide "SolitaireDefault" behind that show's clip,
        // so the base controller is wrapped instead.
        std::shared_ptr<engine::AnimatorController> current = animator->runtimeAnimatorController();
        if (auto* earlier = dynamic_cast<engine::AnimatorOverrideController*>(current.get());
            earlier && earlier->baseController())
            current = earlier->baseController();
        auto controller = std::make_shared<engine::AnimatorOverrideController>(current);
        controller->Override(kDefaultClip, m_animationClip);
        animator->set_runtimeAnimatorController(controller);
        animator->Play(kStartState, 0, 0);
    }
    // With no clip the length counts as 0, so the show still ends, after 0.31 s.
    const float length = m_animationClip ? m_animationClip->length() : 0.f;
    auto self = shared_from_this();
    m_callbackTimerId = Tessel::Timer::S()->Post2Scale(
        [self, owner](int) {
            (void)owner;  // held until the show ends
            // Cleared before End, because the finished callback may start another show, which
            // stores a new id here.
            self->m_callbackTimerId = -1;
            self->End();
        },
        length + 0.31f);
    m_soundTimerId = Tessel::Timer::S()->Post2Scale(
        [self, owner](int) {
            (void)owner;
            self->m_soundTimerId = -1;
            SFXMgr::S().Game(GameSound::WinAnimation);
        },
        0.45f);
}

void WinClipShow::End()
{
    m_playing = false;
    // The canvas may be gone by the time the timer fires; the end is reported all the same.
    if (engine::Component* canvas = m_canvas.get())
        if (auto* animator = canvas->GetComponent<engine::Animator>()) animator->set_enabled(false);
    // The callback is moved out before the call, so a second End, such as a Cancel after the
    // normal end, finds nothing to report, and the callback can set up a new Play without having
    // it overwritten.
    std::function<void()> f = std::move(m_finishedAction);
    m_finishedAction = nullptr;
    if (f) f();
}

void WinClipShow::Cancel()
{
    CancelTimer(m_callbackTimerId);
    CancelTimer(m_soundTimerId);
    // The clip is sampled at time 0 only during a running show; a Cancel after the end leaves the
    // final pose alone.
    if (engine::Component* canvas = m_canvas.get(); canvas && m_playing && m_animationClip)
        m_animationClip->SampleAnimation(canvas->gameObject(), 0);
    End();
}

}  // namespace CardGame
