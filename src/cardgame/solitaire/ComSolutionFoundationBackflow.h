#pragma once
#include "cardgame/solitaire/ComSolution.h"

namespace CardGame::Solitaire {

// Brings a foundation's top card down onto a tableau pile so that the waste's top card and a pile's
// face-up run can follow it, in one step.
class ComSolutionFoundationBackflow : public ComSolution {
public:
    std::optional<Steps> Find(Table& table, FindOrder order) override;
};

} // namespace CardGame::Solitaire
