#pragma once
#include <vector>

#include "cardgame/spider/TableAnimation.h"
#include "engine/anim/Tween.h"

namespace CardGame::Spider {

// The win show without a clip: all cards of the animation pile fall in waves and bounce on one floor.
// A cancelled show still reports its end.
class TableAnimationWinFall : public TableAnimation {
public:
    explicit TableAnimationWinFall(std::string aTag);

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    void End();

    std::vector<engine::TweenPtr> m_listTweener;
    Finished m_finishedAction;
    size_t m_landing = 0;
};

} // namespace CardGame::Spider
