#pragma once
#include "cardgame/spider/TableAnimationHint.h"

namespace CardGame::Spider {

// The stock pile the next deal takes blinks. With no stock pile holding cards nothing blinks and the
// hint ends after its duration.
class TableAnimationHintHandPile : public TableAnimationHint {
public:
    TableAnimationHintHandPile(std::string aTag, int hintStep, bool tableFadeIn, bool tableFadeOut,
                               float animationDuration);
    ~TableAnimationHintHandPile() override;

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    void End();

    bool m_tableFadeIn;
    bool m_tableFadeOut;
    int m_endTimerId = -1;
};

} // namespace CardGame::Spider
