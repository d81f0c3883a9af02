#pragma once
#include "cardgame/solitaire/SolitaireOperation.h"

namespace CardGame::Solitaire {

class Table;

// Lays the foundations' cards into the animation pile round by round (foundations 0..3 in turn, bottom card
// first), so aces come first and kings last. Applied once when the game is won; it has no revert.
class OperationShowWinAnimation : public SolitaireOperation {
public:
    explicit OperationShowWinAnimation(Table* table) : m_table(table) {}

    void Apply() override;
    void Revert() override {}

private:
    Table* m_table;
};

} // namespace CardGame::Solitaire
