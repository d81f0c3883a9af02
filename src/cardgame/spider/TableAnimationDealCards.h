#pragma once
#include <vector>

#include "cardgame/CardUI.h"
#include "cardgame/spider/TableAnimation.h"

namespace CardGame::Spider {

// The opening deal: row by row over the columns, then the top card of each stock pile, each card
// flying from the deal-cards pile with a growing delay and turning over where it lands when its card is
// face up in the model.
class TableAnimationDealCards : public TableAnimation {
public:
    static constexpr float kDelayStep = 0.03f;

    TableAnimationDealCards(std::string aTag, float duration, std::vector<CardUI::CardUIStatus> from);

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    void OnLanded(CardUI* view);
    void FinishWhenDone();

    std::vector<CardUI::CardUIStatus> m_uiStatusFrom;
    float m_duration;
    std::vector<engine::Ref<CardUI>> m_cardUIs;
    size_t m_landedCount = 0;
    int m_turning = 0;
    Finished m_finishedAction;
};

} // namespace CardGame::Spider
