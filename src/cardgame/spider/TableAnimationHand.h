#pragma once
#include <vector>

#include "cardgame/CardUI.h"
#include "cardgame/spider/TableAnimation.h"

namespace CardGame::Spider {

// A stock deal: the dealt views fly to their columns one after another and turn face up; the other
// column views re-space at once.
class TableAnimationHand : public TableAnimation {
public:
    static constexpr float kDuration = 0.3f;
    static constexpr float kDelayStep = 0.06f;

    TableAnimationHand(std::string aTag, std::vector<engine::Ref<CardUI>> dealt, std::vector<CardUI::CardUIStatus> from);

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    void OnLanded(CardUI* view);

    std::vector<engine::Ref<CardUI>> m_cardUIs;
    std::vector<CardUI::CardUIStatus> m_uiStatusFrom;
    size_t m_turnedCount = 0;
    Finished m_finishedAction;
};

} // namespace CardGame::Spider
