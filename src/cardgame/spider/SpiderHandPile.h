/*
 * Shows one stock pile in a container, with a light that can blink and be stopped early.
 */
#pragma once
#include "cardgame/PileUI.h"
#include "engine/anim/Sequence.h"
#include "engine/ui/Image.h"

namespace CardGame::Spider {

// One stock pile (ten cards of a deal), stacked face down.
class SpiderHandPile : public PileUI {
public:
    engine::Ref<engine::RectTransform> m_rtCardsContainer;
    engine::Ref<engine::Image> m_imagePileLight;
    engine::Ref<engine::Image> m_imageAreaBg;
    engine::Ref<engine::Image> m_imageAreaIcon;

    engine::RectTransform* pileBaseUI() override { return m_rtCardsContainer.get(); }
    void ShowArea() override {}
    void HideArea() override {}
    void AddCard(CardUI* card) override;
    void ReloadTheme() {}
    void DoBlinkAnimation(float duration, std::function<void()> finished);
    void CancelAnimation();

private:
    // The blink in progress; DoBlinkAnimation passes it to BlinkLight, and CancelAnimation kills
    // it and leaves it null.
    engine::SequencePtr m_animationSeq;
};

}  // namespace CardGame::Spider
