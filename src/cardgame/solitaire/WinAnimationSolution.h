#pragma once
#include <memory>

#include "cardgame/solitaire/SolitaireStep.h"

namespace CardGame::Solitaire {

class Table;

// Builds the two steps of the win show; they are applied once and never undone.
class WinAnimationSolution {
public:
    std::shared_ptr<WinAnimationStep> ShowAnimation(Table& table) const;
    std::shared_ptr<WinAnimationStep> EndAnimation(Table& table) const;
};

} // namespace CardGame::Solitaire
