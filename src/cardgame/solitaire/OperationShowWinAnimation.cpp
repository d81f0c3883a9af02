/*
 * Strips the table down to the animation pile, which takes its cards from the foundations alone.
 */
#include "cardgame/solitaire/OperationShowWinAnimation.h"

#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

void OperationShowWinAnimation::Apply()
{
    for (auto& p : m_table->tableau.piles)
        p->ClearCards();
    Pile& show = *m_table->animationArea.pile;
    // Thirteen rounds over four full foundations lay 13 * 4 = 52 cards.
    for (int round = 0; round < 13; ++round) {
        for (auto& p : m_table->foundation.piles) {
            // Calling front() on an empty container is undefined, so a foundation that has run out
            // sits out the remaining rounds.
            if (p->cards.empty())
                continue;
            Card* c = p->cards.front();
            p->cards.pop_front();
            c->pile = &show;
            show.AddCard(c);
        }
    }
    m_table->hand.pile->ClearCards();
    m_table->waste.pile->ClearCards();
    m_table->shuffleArea.pile->ClearCards();
}

} // namespace CardGame::Solitaire
