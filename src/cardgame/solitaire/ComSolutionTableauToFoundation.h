#pragma once
#include "cardgame/solitaire/ComSolution.h"

namespace CardGame::Solitaire {

// Each tableau pile's top card that a foundation accepts, moved home.
class ComSolutionTableauToFoundation : public ComSolution {
public:
    std::optional<Steps> Find(Table& table, FindOrder order) override;
};

} // namespace CardGame::Solitaire
