#pragma once
#include "cardgame/spider/TableAnimationHint.h"

namespace CardGame::Spider {

// The empty columns blink together while the table is dimmed.
class TableAnimationHintEmptyPile : public TableAnimationHint {
public:
    TableAnimationHintEmptyPile(std::string aTag, int hintStep, float animationDuration);
    ~TableAnimationHintEmptyPile() override;

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    int m_endTimerId = -1;  // the end when no column is empty
    int m_blinking = 0;
};

} // namespace CardGame::Spider
