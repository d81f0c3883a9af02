#pragma once
#include "cardgame/spider/TableAnimation.h"
#include "engine/core/Object.h"

namespace CardGame::Spider {

// The empty columns blink together while the table is dimmed.
class TableAnimationHintEmptyPile : public TableAnimation {
public:
    TableAnimationHintEmptyPile(std::string aTag, int hintStep, float animationDuration);
    ~TableAnimationHintEmptyPile() override;

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

    int hintStep() const { return m_hintStep; }

private:
    engine::Ref<SpiderTableCanvas> m_tableUI;
    int m_turnOffLightTimerId = -1;
    float m_animationDuration = 0.25f;
    int m_hintStep;
    int m_endTimerId = -1;  // the end when no column is empty
    int m_blinking = 0;
    Finished m_finishedAction;
};

} // namespace CardGame::Spider
