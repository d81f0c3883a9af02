#pragma once
#include "cardgame/spider/TableAnimation.h"
#include "engine/core/Object.h"

namespace CardGame::Spider {

// The stock pile the next deal takes blinks. With no stock pile holding cards nothing blinks and the
// hint ends after its duration.
class TableAnimationHintHandPile : public TableAnimation {
public:
    TableAnimationHintHandPile(std::string aTag, int hintStep, bool tableFadeIn, bool tableFadeOut,
                               float animationDuration);
    ~TableAnimationHintHandPile() override;

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

    int hintStep() const { return m_hintStep; }

private:
    void End();

    engine::Ref<SpiderTableCanvas> m_tableUI;
    int m_turnOffLightTimerId = -1;
    float m_animationDuration = 0.25f;
    int m_hintStep;
    bool m_tableFadeIn;
    bool m_tableFadeOut;
    int m_endTimerId = -1;
    Finished m_finishedAction;
};

} // namespace CardGame::Spider
