#pragma once
// The win show of a theme with a clip on the Spider table: the shared clip show (cardgame/TableAnimationWin.h).
#include "cardgame/TableAnimationWin.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "cardgame/spider/TableAnimation.h"

namespace CardGame::Spider {

using TableAnimationWin = TableAnimationWinOf<SpiderTableCanvas>;

} // namespace CardGame::Spider
