/*
 * Empties the tableau and hand, then gathers the collection piles into the animation pile in
 * rounds, taking the front card of each pile per round.
 */
#include "cardgame/spider/OperationShowWinAnimation.h"

#include "cardgame/spider/Table.h"

namespace CardGame::Spider {

void OperationShowWinAnimation::Apply()
{
    for (auto& p : m_table->tableau.piles)
        p->ClearCards();
    for (auto& p : m_table->hand.piles)
        p->ClearCards();
    Pile& show = *m_table->animationArea.pile;
    // Thirteen rounds use up piles of up to 13 cards; a shorter pile is passed over once empty.
    for (int round = 0; round < 13; ++round) {
        for (auto& p : m_table->collection.piles) {
            if (p->cards.empty())
                continue;
            show.AddCard(p->cards.front());
            p->cards.pop_front();
        }
    }
}

} // namespace CardGame::Spider
