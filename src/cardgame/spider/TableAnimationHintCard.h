#pragma once
#include <vector>

#include "cardgame/CardUI.h"
#include "cardgame/spider/TableAnimation.h"

namespace CardGame::Spider {

// One hint step that moves cards: fake views fly from the source to the destination, then fade out.
// Only the first step of a hint dims the table and only the last restores it.
class TableAnimationHintCard : public TableAnimation {
public:
    TableAnimationHintCard(std::string aTag, int hintStep, std::vector<CardUI::CardUIStatus> from, bool tableFadeIn,
                           bool tableFadeOut, float animationDuration);
    ~TableAnimationHintCard() override;

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

    int hintStep() const { return m_hintStep; }

private:
    void OnFlown();

    engine::Ref<SpiderTableCanvas> m_tableUI;
    int m_callbackTimerId = -1;
    int m_turnOffLightTimerId = -1;
    float m_animationDuration = 0.25f;
    std::vector<CardUI::CardUIStatus> m_uiStatusFrom;
    int m_hintStep;
    bool m_tableFadeIn;
    bool m_tableFadeOut;
    Finished m_finishedAction;
};

} // namespace CardGame::Spider
