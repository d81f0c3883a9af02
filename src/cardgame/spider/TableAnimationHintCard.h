#pragma once
#include <vector>

#include "cardgame/CardUI.h"
#include "cardgame/spider/TableAnimationHint.h"

namespace CardGame::Spider {

// One hint step that moves cards: fake views fly from the source to the destination, then fade out.
// Only the first step of a hint dims the table and only the last restores it.
class TableAnimationHintCard : public TableAnimationHint {
public:
    TableAnimationHintCard(std::string aTag, int hintStep, std::vector<CardUI::CardUIStatus> from, bool tableFadeIn,
                           bool tableFadeOut, float animationDuration);
    ~TableAnimationHintCard() override;

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    void OnFlown();

    int m_callbackTimerId = -1;
    std::vector<CardUI::CardUIStatus> m_uiStatusFrom;
    bool m_tableFadeIn;
    bool m_tableFadeOut;
};

} // namespace CardGame::Spider
