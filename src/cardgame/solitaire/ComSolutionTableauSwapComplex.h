#pragma once
#include "cardgame/solitaire/ComSolution.h"

namespace CardGame::Solitaire {

// Frees a face-up card for a foundation: the cards above it go onto another tableau pile first, then it
// goes home; one step per card that qualifies.
class ComSolutionTableauSwapComplex : public ComSolution {
public:
    std::optional<Steps> Find(Table& table, FindOrder order) override;
};

} // namespace CardGame::Solitaire
