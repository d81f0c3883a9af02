#pragma once
#include "cardgame/spider/TableAnimation.h"
#include "engine/core/Object.h"

namespace CardGame::Spider {

// What the hint animations share: the step of the hint they show, the dimmed table turned back on by a
// timer, and the end reported once.
class TableAnimationHint : public TableAnimation {
public:
    ~TableAnimationHint() override;

    int hintStep() const { return m_hintStep; }

protected:
    TableAnimationHint(std::string aTag, int hintStep, float animationDuration);

    // Lights the table again after `delay`, on whatever canvas the animation then holds.
    void PostTurnOnLight(float delay);
    // Calls the finished action at most once.
    void ReportFinished();
    // The end of a cancel: the table lit at once, the canvas and the finished action forgotten.
    void ForgetAfterCancel(SpiderTableCanvas* canvas);

    engine::Ref<SpiderTableCanvas> m_tableUI;
    int m_turnOffLightTimerId = -1;
    float m_animationDuration = 0.25f;
    int m_hintStep;
    Finished m_finishedAction;
};

} // namespace CardGame::Spider
