#pragma once
#include <vector>

#include "cardgame/CardUI.h"
#include "cardgame/spider/TableAnimation.h"

namespace CardGame::Spider {

// A tap with no move: the card and the cards lying on it shake as one block.
class TableAnimationUserOperationWrong : public TableAnimation {
public:
    TableAnimationUserOperationWrong(std::string aTag, CardUI* card, float animationDuration);
    ~TableAnimationUserOperationWrong() override;

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    engine::Ref<CardUI> m_cardUI;
    float m_animationDuration;
    std::vector<engine::Ref<CardUI>> m_animatedCards;
};

} // namespace CardGame::Spider
