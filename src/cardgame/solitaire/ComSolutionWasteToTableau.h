#pragma once
#include "cardgame/solitaire/ComSolution.h"

namespace CardGame::Solitaire {

// The waste's top card onto every tableau pile accepting it.
class ComSolutionWasteToTableau : public ComSolution {
public:
    std::optional<Steps> Find(Table& table, FindOrder order) override;
};

} // namespace CardGame::Solitaire
