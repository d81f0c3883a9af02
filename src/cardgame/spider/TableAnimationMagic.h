#pragma once
#include <vector>

#include "cardgame/CardUI.h"
#include "cardgame/spider/TableAnimationCollection.h"

namespace CardGame::Spider {

// The wand's gathering: the run stacks up in the animation pile, one card after another, before the
// collection in the same group flies it to its pile.
class TableAnimationMagic : public TableAnimation {
public:
    static constexpr float kDuration = 0.3f;
    static constexpr float kDelayStep = 0.1f;

    TableAnimationMagic(std::string aTag, TableAnimationCollection::Views views);

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    TableAnimationCollection::Views m_cardUIs;
    engine::Ref<SpiderTableCanvas> m_tableUI;
    size_t m_landedCount = 0;
    Finished m_finishedAction;
};

} // namespace CardGame::Spider
