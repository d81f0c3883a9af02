/*
 * Rebuilds the stock from the table's own card array, so the result does not depend on which piles
 * held the cards before.
 */
#include "cardgame/solitaire/OperationEndWinAnimation.h"

#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

void OperationEndWinAnimation::Apply()
{
    // Every pile is emptied before any card is added, so no card ends up listed in two piles.
    for (auto& p : m_table->tableau.piles)
        p->ClearCards();
    for (auto& p : m_table->foundation.piles)
        p->ClearCards();
    m_table->waste.pile->ClearCards();
    m_table->shuffleArea.pile->ClearCards();
    m_table->animationArea.pile->ClearCards();
    Pile& stock = *m_table->hand.pile;
    stock.ClearCards();
    for (Card& c : m_table->cards) {
        c.pile = &stock;
        stock.AddCard(&c);
    }
}

} // namespace CardGame::Solitaire
