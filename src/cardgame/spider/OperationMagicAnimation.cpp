/*
 * Moves one card to the end of the animation pile by splicing its list node, and undoes that
 * through the inherited transfer.
 */
#include "cardgame/spider/OperationMagicAnimation.h"

#include <stdexcept>

#include "cardgame/Pile.h"

namespace CardGame::Spider {

OperationMagicAnimation::OperationMagicAnimation(Pile* from, Pile* to, Card* card, int fromPosition, int toPosition)
    : OperationPileTrans(from, to, 1, fromPosition, toPosition), m_card(card)
{
}

void OperationMagicAnimation::Apply()
{
    auto it = m_card ? m_pileFrom->Find(m_card) : m_pileFrom->cards.end();
    if (it == m_pileFrom->cards.end())
        throw std::logic_error("wand move: the card is not in its source pile");
    // Only the list node changes piles; the card's own fields stay untouched.
    m_pileTo->cards.splice(m_pileTo->cards.end(), m_pileFrom->cards, it);
}

void OperationMagicAnimation::RevertChecked()
{
    // Fetched before the base call, which takes the card away from this position.
    Card* moving = m_pileTo->GetCardAtIndex(m_toPosition);
    OperationPileTrans::RevertChecked();
    if (!m_card)
        m_card = moving;
}

} // namespace CardGame::Spider
