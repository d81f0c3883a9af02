#pragma once
#include "cardgame/PileUI.h"

namespace CardGame::Spider {

// Cards in flight (the wand's run, the win show). Added views keep their world position.
class SpiderAnimationPile : public PileUI {
public:
    engine::Ref<engine::RectTransform> m_rtCardsContainer;

    engine::RectTransform* pileBaseUI() override { return m_rtCardsContainer.get(); }
    void ShowArea() override;
    void HideArea() override {}
    void AddCard(CardUI* card) override;
    engine::Vector3 GetBottomCenterWorldPosition();
};

}  // namespace CardGame::Spider
