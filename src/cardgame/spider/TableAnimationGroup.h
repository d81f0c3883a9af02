#pragma once
#include <vector>

#include "cardgame/spider/TableAnimation.h"

namespace CardGame::Spider {

// Children played one after another; the group reports its own tag. Children carry the empty tag.
class TableAnimationGroup : public TableAnimation {
public:
    TableAnimationGroup(std::string aTag, std::vector<TableAnimationPtr> animations);

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    std::vector<TableAnimationPtr> m_animations;
    size_t m_index = 0;
    bool m_cancelled = false;
};

} // namespace CardGame::Spider
