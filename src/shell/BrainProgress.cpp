/*
 * Animates the progress bar towards unlocking a difficulty and plays what follows when it is full.
 * Prepare has to run before Show: it sets the bar to its value before the gain and stores the
 * target and index that Show and OnFilled use. Show fills the bar, and OnFilled then either
 * settles the text, turns the icon to the next picture, or pays coins and shrinks the whole row
 * away. All the tweens target this component, so OnDestroy stops them together.
 */
#include "shell/BrainProgress.h"

#include <cmath>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/Player.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

void BrainProgress::WriteText(float value) {
    // Truncated, not rounded, so 0.999 reads 99% and 100% appears only when the bar is really
    // full.
    if (engine::Text* t = m_textBrainProgress.get())
        t->set_text(std::to_string(static_cast<int>(std::trunc(value * 100))) + "%");
}

void BrainProgress::SetSprite(int index) {
    engine::Image* image = m_imageBrainLevel.get();
    // An index with no picture leaves the present one in place.
    if (!image || index < 0 || index >= static_cast<int>(m_spriteBrainLevel.size())) return;
    image->set_sprite(m_spriteBrainLevel[static_cast<size_t>(index)]);
}

void BrainProgress::Prepare() {
    Difficulty::ExplicitDifficulty* d = DataMgr::S().difficulty().GetUnlockingExplicitDifficulty();
    // With nothing being unlocked, or no gain since the last show, the whole row is hidden.
    if (!d || d->increasedProgress == 0) {
        gameObject()->SetActive(false);
        return;
    }
    // Progress already includes the gain, so it is taken off again: at 0.6 with a gain of 0.2 the
    // bar starts at 0.4 and Show fills it to 0.6.
    const float before = d->progress() - d->increasedProgress;
    if (engine::Slider* s = m_sliderBrainProgress.get()) s->SetValueWithoutNotify(before);
    SetSprite(d->index);
    // Read back from the slider where there is one, so the text agrees with the value the bar
    // holds.
    WriteText(m_sliderBrainProgress ? m_sliderBrainProgress->value() : before);
    d->increasedProgress = 0;  // the gain is shown once
    m_targetProgress = d->progress();
    m_headIndex = d->index;
}

float BrainProgress::Show(float delay) {
    engine::Slider* slider = m_sliderBrainProgress.get();
    const engine::Ref<BrainProgress> self(this);
    const engine::Ref<engine::Slider> sliderRef(slider);
    const float from = slider ? slider->value() : 0;
    engine::Tweens::Float(from, m_targetProgress, 0.5f,
                          [self, sliderRef](float v) {
                              if (engine::Slider* s = sliderRef.get()) s->SetValueWithoutNotify(v);
                              if (BrainProgress* b = self.get()) b->WriteText(v);
                          })
        ->SetEase(engine::Ease::Linear)
        ->SetDelay(delay + 0.15f)
        ->SetTarget(this)
        ->OnComplete([self] {
            if (BrainProgress* b = self.get()) b->OnFilled();
        });
    // Counted from the end of `delay`: 0.15 s of waiting and 0.5 s of filling make 0.65. A full
    // bar adds 0.8 s, enough for the 0.7 s icon turn or the 0.3 s shrink in OnFilled.
    return m_targetProgress >= 1 ? 1.45f : 0.65f;
}

void BrainProgress::OnFilled() {
    if (m_targetProgress < 1) {
        // Writes the exact target after the last tween step.
        WriteText(m_targetProgress);
        return;
    }
    if (engine::Slider* s = m_sliderBrainProgress.get()) s->SetValueWithoutNotify(0);
    if (engine::Text* t = m_textBrainProgress.get()) t->set_text("0%");
    // Indexes 0 and 1 turn the icon to picture 1 or 2; from 2 on the coins are paid instead.
    if (m_headIndex < kLastTurningIndex) {
        engine::Image* image = m_imageBrainLevel.get();
        if (!image) return;
        engine::Transform* tr = image->transform();
        const engine::Ref<BrainProgress> self(this);
        const int next = m_headIndex + 1;
        engine::SequencePtr turn = engine::Tweens::NewSequence();
        turn->SetTarget(this);
        turn->AppendInterval(0.1f)
            ->Append(engine::Tweens::Scale(tr, {1.8f, 1.8f, 1}, 0.1f))
            ->Append(engine::Tweens::Scale(tr, {0.2f, 1.8f, 1}, 0.2f))
            ->AppendCallback([self, next] {
                if (BrainProgress* b = self.get()) b->SetSprite(next);
            })
            ->Append(engine::Tweens::Scale(tr, {1.8f, 1.8f, 1}, 0.2f))
            ->Append(engine::Tweens::Scale(tr, {1, 1, 1}, 0.1f));
        return;
    }
    const engine::Ref<BrainProgress> self(this);
    engine::Tweens::Scale(transform(), {0, 0, 1}, 0.3f)->SetTarget(this)->OnComplete([self] {
        if (BrainProgress* b = self.get()) b->gameObject()->SetActive(false);
    });
    Player& player = DataMgr::S().player();
    // Credited at once and not when the shrink ends, so closing the dialog during those 0.3 s does
    // not lose the coins.
    player.AddCoins(kRewardCoins);
    UIMgr::S().AddCoins(kRewardCoins, engine::Vector3::zero(), nullptr, true);
}

void BrainProgress::OnDestroy() { engine::Tweens::KillTarget(this); }

BrainProgress* BrainProgress::Build(engine::Transform* parent, float width) {
    using namespace PopupColors;
    engine::RectTransform* root = TemplateRect("BrainProgress", parent, {width, 120}, {0, 0});
    auto* brain = root->gameObject()->AddComponent<BrainProgress>();
    for (int i = 0; i < 4; ++i)
        brain->m_spriteBrainLevel.push_back(engine::Sprite::Load("art/ui/brain_level_" + std::to_string(i) + ".png"));
    engine::RectTransform* icon = TemplateRect("ImageBrainLevel", root, {110, 110}, {-width / 2 + 60, 0});
    auto* image = icon->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(brain->m_spriteBrainLevel[0]);
    image->raycastTarget = false;
    brain->m_imageBrainLevel = image;

    // The track fills the space between icon and text. At a width of 800 it is 500 wide and runs
    // from -270 to 230, leaving 15 to the icon on its left and 15 to the text on its right.
    const float trackW = width - 300;
    brain->m_sliderBrainProgress = TemplateBar("SliderBrainProgress", root, {trackW, 40}, {-width / 2 + 130 + trackW / 2, 0});
    brain->m_textBrainProgress =
        TemplateLabel(TemplateRect("TextBrainProgress", root, {150, 80}, {width / 2 - 80, 0}), "0%", 44, kInk, true);
    return brain;
}
