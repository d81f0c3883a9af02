#pragma once
#include "cardgame/solitaire/SolitaireOperation.h"

namespace CardGame::Solitaire {

class Table;

// Ends the win show: every pile emptied and the 52 cards gathered into the stock in index order, faces as
// they were. It has no revert.
class OperationEndWinAnimation : public SolitaireOperation {
public:
    explicit OperationEndWinAnimation(Table* table) : m_table(table) {}

    void Apply() override;
    void Revert() override {}

private:
    Table* m_table;
};

} // namespace CardGame::Solitaire
