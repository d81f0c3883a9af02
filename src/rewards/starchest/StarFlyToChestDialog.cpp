/*
 * Plays a star's flight as a chain of tween sequences and then runs the caller's callback. Show
 * hands the dialog its callback and target position, Start waits 0.3 seconds, Step0 lifts and
 * enlarges the star, and Step1 flies it to the target. The chain ends in Finish, either after the
 * chest's own animation or at once when there is no hook for it. Every sequence has the dialog as
 * its target, so OnDestroy can stop them all.
 */
#include "rewards/starchest/StarFlyToChestDialog.h"

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

void StarFlyToChestDialog::Show(std::function<void()> finishedCallback) {
    bool given = false;
    // The lambda captures locals by reference and sets given, which is read right after the call,
    // so it has to run before OpenUIDialog returns.
    UIMgr::S().OpenUIDialog(UIDialogName::StarFlyToBoxDialog, [&](engine::GameObject* go) {
        StarFlyToChestDialog* dialog = go ? go->GetComponent<StarFlyToChestDialog>() : nullptr;
        if (!dialog) return;
        dialog->m_finishedCallback = std::move(finishedCallback);
        const std::optional<engine::Vector3> target = buttons.chestStarPos ? buttons.chestStarPos() : std::nullopt;
        dialog->m_vec3StarPos = target.value_or(go->transform()->position());
        given = true;
    });
    // If no dialog took the callback, it runs here, so a caller waiting on it still goes on.
    if (!given && finishedCallback) finishedCallback();
}

void StarFlyToChestDialog::Start() {
    if (engine::Image* star = m_imageStar.get()) star->gameObject()->SetActive(false);
    const engine::Ref<StarFlyToChestDialog> self(this);
    engine::SequencePtr wait = engine::Tweens::NewSequence();
    wait->AppendInterval(0.3f);
    wait->AppendCallback([self] {
        if (StarFlyToChestDialog* d = self.get()) d->Step0();
    });
    wait->SetTarget(this);
}

void StarFlyToChestDialog::Step0() {
    engine::Image* star = m_imageStar.get();
    // A missing star skips the flight but still goes through Finish, so the callback is not lost.
    if (!star) return Finish();
    m_nMoveStep = 0;
    engine::Transform* t = star->transform();
    star->gameObject()->SetActive(true);
    // The start position is set before localPosition is read below, because the lift is measured
    // from it.
    if (const std::optional<engine::Vector3> from = buttons.playStarPos ? buttons.playStarPos() : std::nullopt) t->set_position(*from);
    if (buttons.hidePlayStar) buttons.hidePlayStar();
    const float u = engine::Random::Range(0.5f, 0.7f), v = engine::Random::Range(0.8f, 0.9f), w = engine::Random::Range(0.1f, 0.2f);
    const float y = t->localPosition().y;
    engine::SequencePtr seq = engine::Tweens::NewSequence();
    // With u from 0.5 to 0.7 the star rises 40 to 56 units while x moves to 0; the scale grows to
    // between 2.16 and 2.43.
    seq->Append(engine::Tweens::LocalMove(t, {0, y + 80 * u, 0}, 0.3f)->SetEase(engine::Ease::OutBack));
    seq->Join(engine::Tweens::Scale(t, 2.7f * v, 0.3f));
    seq->Join(engine::Tweens::LocalRotate(t, {0, 0, 0}, 0.3f)->SetEase(engine::Ease::OutQuad));
    seq->Append(engine::Tweens::PunchScale(t, {w, w, w}, 0.02f, 10, 1));
    const engine::Ref<StarFlyToChestDialog> self(this);
    seq->AppendCallback([self] {
        if (StarFlyToChestDialog* d = self.get()) d->Step1();
    });
    seq->SetTarget(this);
}

void StarFlyToChestDialog::Step1() {
    engine::Image* star = m_imageStar.get();
    if (!star) return Finish();
    m_nMoveStep = 1;
    engine::Transform* t = star->transform();
    engine::SequencePtr seq = engine::Tweens::NewSequence();
    seq->AppendInterval(0.1f);
    // Move works in world space, matching the world position stored by Show; the lift in Step0
    // used local space.
    seq->Append(engine::Tweens::Move(t, m_vec3StarPos, 0.5f)->SetEase(engine::Ease::InBack));
    seq->Join(engine::Tweens::Scale(t, 1, 0.5f));
    seq->Join(engine::Tweens::Rotate(t, {0, 0, 0}, 0.5f));
    const engine::Ref<StarFlyToChestDialog> self(this);
    seq->AppendCallback([self] {
        StarFlyToChestDialog* d = self.get();
        if (!d) return;
        if (engine::Image* s = d->m_imageStar.get()) s->gameObject()->SetActive(false);
        ++d->m_nMoveOverStarCount;
        if (buttons.addChestStars) {
            // With the hook set, the dialog stays open until the chest button reports the end of
            // its animation.
            buttons.addChestStars([self] {
                if (StarFlyToChestDialog* dd = self.get()) dd->Finish();
            }, d->m_nStarCount);
        } else {
            d->Finish();
        }
    });
    seq->SetTarget(this);
}

void StarFlyToChestDialog::Finish() {
    if (buttons.showPlayStarAnimated) buttons.showPlayStarAnimated();
    // The callback is taken out before the dialog closes, so it no longer depends on the dialog's
    // lifetime. Clearing the field keeps a second Finish from running it again.
    std::function<void()> callback = std::move(m_finishedCallback);
    m_finishedCallback = nullptr;
    UIMgr::S().CloseUIDialog(UIDialogName::StarFlyToBoxDialog);
    if (callback) callback();
}

void StarFlyToChestDialog::OnDestroy() { engine::Tweens::KillTarget(this); }

engine::GameObject* StarFlyToChestDialog::BuildTemplate() {
    engine::RectTransform* root = PopupTemplateRoot("StarFlyToChestDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<StarFlyToChestDialog>();
    auto* star = TemplateRect("ImageStar", root, {90, 90}, {0, 0})->gameObject()->AddComponent<engine::Image>();
    star->set_sprite(engine::Sprite::Load("art/ui/icon_star.png"));
    star->raycastTarget = false;
    dialog->m_imageStar = star;
    return go;
}
