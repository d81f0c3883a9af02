#pragma once
#include "cardgame/Step.h"

namespace CardGame {
class Card;
}

namespace CardGame::Solitaire {

// One undoable action of the Klondike table. Steps have no text form.
class SolitaireStep : public Step {
public:
    // ScoreRule::OperationType bits of what the step does; builders or them in.
    int scoreHints = 0;
};

// The magic booster's step: `targetCard` went to a foundation.
class MagicStep : public SolitaireStep {
public:
    Card* targetCard = nullptr;
};

class ShuffleStep : public SolitaireStep {};

// The win show's layout and end; applied once, never undone.
class WinAnimationStep : public SolitaireStep {};

} // namespace CardGame::Solitaire
