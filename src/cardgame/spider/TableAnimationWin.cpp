/*
 * Plays a theme's clip on the table's animator by putting it in place of the controller's default
 * clip, with one timer for the end and one for the sound. The end is timed from the clip's length,
 * not reported by the animator, so it also comes when there is no animator or clip. Cancel reports
 * the end as well, by way of End. Both timer callbacks keep the show alive while they are pending.
 */
#include "cardgame/spider/TableAnimationWin.h"

#include "cardgame/spider/CancelTimer.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "engine/anim/Animator.h"
#include "foundation/core/Timer.h"
#include "foundation/services/GameSound.h"
#include "foundation/services/SFXMgr.h"

namespace CardGame::Spider {

TableAnimationWin::TableAnimationWin(std::string aTag, engine::ClipPtr animationClip)
    : TableAnimation(std::move(aTag)), m_animationClip(std::move(animationClip))
{
}

TableAnimationWin::~TableAnimationWin()
{
    CancelTimer(m_callbackTimerId);
    CancelTimer(m_soundTimerId);
}

void TableAnimationWin::DoAnimation(SpiderTableCanvas* tableUI, Finished finished)
{
    m_tableUI = tableUI;
    m_finishedAction = std::move(finished);
    m_playing = true;
    engine::Animator* animator = tableUI ? tableUI->GetComponent<engine::Animator>() : nullptr;
    if (animator) {
        animator->set_enabled(true);
        // Wrapping an override made by an earlier show would hide "SolitaireDefault" behind that show's clip,
        // so the base controller is wrapped instead.
        std::shared_ptr<engine::AnimatorController> current = animator->runtimeAnimatorController();
        if (auto* earlier = dynamic_cast<engine::AnimatorOverrideController*>(current.get()); earlier && earlier->baseController())
            current = earlier->baseController();
        auto controller = std::make_shared<engine::AnimatorOverrideController>(current);
        controller->Override(kDefaultClip, m_animationClip);
        // The override must be in place before Play, so that the start state runs the theme's
        // clip.
        animator->set_runtimeAnimatorController(controller);
        animator->Play(kStartState, 0, 0);
    }
    const float length = m_animationClip ? m_animationClip->length() : 0.0f;
    auto self = std::static_pointer_cast<TableAnimationWin>(shared_from_this());
    // A clip of length 2.0 ends the show after 2.31; without a clip it ends after 0.31.
    m_callbackTimerId = Tessel::Timer::S()->Post2Scale(
        [self](int) {
            // Forgotten before End runs, so that a cancel from inside the finish action does not
            // aim at a fired timer.
            self->m_callbackTimerId = -1;
            self->End();
        },
        length + 0.31f);
    m_soundTimerId = Tessel::Timer::S()->Post2Scale(
        [self](int) {
            self->m_soundTimerId = -1;
            SFXMgr::S().Game(GameSound::WinAnimation);
        },
        0.45f);
}

void TableAnimationWin::End()
{
    m_playing = false;
    // A disabled animator no longer writes to the table's objects, which leaves them free for
    // normal play.
    if (SpiderTableCanvas* canvas = m_tableUI.get())
        if (auto* animator = canvas->GetComponent<engine::Animator>())
            animator->set_enabled(false);
    // Taking the action out makes the report happen once: a Cancel after a normal end finds it
    // empty.
    Finished f = std::move(m_finishedAction);
    m_finishedAction = nullptr;
    if (f)
        f();
}

void TableAnimationWin::Cancel()
{
    CancelTimer(m_callbackTimerId);
    CancelTimer(m_soundTimerId);
    // Only a show still running is put back to the clip's first frame. This has to come before
    // End, which clears m_playing and so would hide that the show was running.
    if (SpiderTableCanvas* canvas = m_tableUI.get(); canvas && m_playing && m_animationClip)
        m_animationClip->SampleAnimation(canvas->gameObject(), 0);
    End();
}

} // namespace CardGame::Spider
