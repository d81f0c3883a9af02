#pragma once
#include "cardgame/solitaire/ComSolution.h"

namespace CardGame::Solitaire {

// Each pile's whole face-up run onto every tableau pile accepting its lowest card; a king already at
// the bottom of its pile is left where it is.
class ComSolutionTableauSwapSingle : public ComSolution {
public:
    std::optional<Steps> Find(Table& table, FindOrder order) override;
};

} // namespace CardGame::Solitaire
