#pragma once
#include <memory>

#include "cardgame/solitaire/SolitaireRules.h"
#include "cardgame/solitaire/SolitaireStep.h"

namespace CardGame::Solitaire {

class Table;

// The magic booster: the next card some foundation needs, lowest value first (spade, heart, club, diamond
// within a value), taken from wherever it lies and turned up.
class MagicSolution {
public:
    // nullptr when no foundation needs a card.
    std::shared_ptr<MagicStep> Find(Table& table) const;
    // The foundation pile needing each card: the next of each pile's suit; for empty piles every ace not on
    // a foundation yet, the lowest-numbered empty pile winning.
    static SolitaireRules::PileTable GetFoundationNextCardsConditions(const Table& table);
};

} // namespace CardGame::Solitaire
