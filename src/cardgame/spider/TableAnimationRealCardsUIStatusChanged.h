#pragma once
#include <vector>

#include "cardgame/CardUI.h"
#include "cardgame/spider/TableAnimation.h"

namespace CardGame::Spider {

// The generic move: every card view of the stock, collection, tableau and deal-cards piles tweens from
// its recorded status to its real one. The only table animation that follows the animation speed.
class TableAnimationRealCardsUIStatusChanged : public TableAnimation {
public:
    TableAnimationRealCardsUIStatusChanged(std::string aTag, std::vector<CardUI::CardUIStatus> from,
                                           float duration = 0.25f);

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    std::vector<CardUI::CardUIStatus> m_uiStatusFrom;
    float m_duration;
    engine::Ref<SpiderTableCanvas> m_tableUI;
    std::vector<engine::Ref<CardUI>> m_cardUIs;
    size_t m_finishedCount = 0;
    Finished m_finishedAction;
    bool m_started = false;
};

} // namespace CardGame::Spider
