#pragma once
#include "cardgame/spider/TableAnimation.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"

namespace CardGame::Spider {

// An effect the host plays (the wand). Its end is in the host's hands: a cancel asks the host to stop,
// and the host may still report the end.
class TableAnimationExternal : public TableAnimation {
public:
    TableAnimationExternal(std::string aTag, Tessel::Args info);

    void DoAnimation(SpiderTableCanvas* tableUI, Finished finished) override;
    void Cancel() override;

private:
    Tessel::Args m_info;
    engine::Ref<SpiderTableCanvas> m_tableUI;
};

} // namespace CardGame::Spider
