#pragma once
#include "cardgame/solitaire/ComSolution.h"
#include "cardgame/solitaire/GameMode.h"

namespace CardGame::Solitaire {

// Every sensible next step, one ply deep: the seven finders' results in their fixed order of preference
// (home moves first, the draw or recycle last). Hints, the auto-complete and the fail test read it.
class HintSolution {
public:
    // Empty when nothing is possible.
    ComSolution::Steps Find(Table& table, GameMode mode) const;
};

} // namespace CardGame::Solitaire
