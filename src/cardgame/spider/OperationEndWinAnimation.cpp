/*
 * Empties the tableau, collection, hand and animation piles, then adds the table's cards to the
 * deal-cards pile in the order the table stores them.
 */
#include "cardgame/spider/OperationEndWinAnimation.h"

#include "cardgame/spider/Table.h"

namespace CardGame::Spider {

void OperationEndWinAnimation::Apply()
{
    for (auto& p : m_table->tableau.piles)
        p->ClearCards();
    for (auto& p : m_table->collection.piles)
        p->ClearCards();
    for (auto& p : m_table->hand.piles)
        p->ClearCards();
    m_table->animationArea.pile->ClearCards();
    Pile& end = *m_table->dealCardsArea.pile;
    for (Card& c : m_table->cards)
        end.AddCard(&c);
}

} // namespace CardGame::Spider
