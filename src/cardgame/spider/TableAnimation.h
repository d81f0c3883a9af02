#pragma once
// The table animations of this table: the shared one-shot animation, run on this table's canvas.
#include "cardgame/TableAnimation.h"

namespace CardGame::Spider {

class SpiderTableCanvas;

using TableAnimation = TableAnimationOf<SpiderTableCanvas>;
using TableAnimationPtr = std::shared_ptr<TableAnimation>;

}  // namespace CardGame::Spider
