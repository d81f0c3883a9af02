#pragma once
#include "cardgame/PileUI.h"

namespace CardGame::Spider {

// The fake cards of a hint.
class SpiderHintPile : public PileUI {
public:
    engine::Ref<engine::RectTransform> m_rtCardsContainer;

    engine::RectTransform* pileBaseUI() override { return m_rtCardsContainer.get(); }
    void ShowArea() override {}
    void HideArea() override {}
    void AddCard(CardUI* card) override;
};

}  // namespace CardGame::Spider
