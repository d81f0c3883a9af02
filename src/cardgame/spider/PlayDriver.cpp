/*
 * Turns the round's first hint into the matching player action; the result is false when there is
 * no hint, its kind is not handled, or the action returns null.
 */
#include "cardgame/spider/PlayDriver.h"

namespace CardGame::Spider {

bool PlayDriver::FollowAdvice()
{
    const auto hints = m_round.HintMoves();
    if (hints.empty())
        return false;
    const auto& advice = hints.front();
    switch (advice->solutionType) {
    case UserSolutionType::MoveCards:
        return m_round.OnDragEnd(advice) != nullptr;
    case UserSolutionType::Draw:
        return m_round.OnPileClick() != nullptr;
    case UserSolutionType::EmptyPile:
        if (Card* card = EmptyPileTapTarget())
            return m_round.OnCardClick(card) != nullptr;
        return false;
    default:
        return false;
    }
}

// Only the first column with an untouchable card counts: if nothing in it can be touched, the
// answer is null and later columns are not tried.
Card* PlayDriver::EmptyPileTapTarget() const
{
    for (auto& column : m_round.table()->tableau.piles) {
        bool frozen = false;
        for (const Card* c : column->cards)
            frozen = frozen || !c->CanTouch();
        if (!frozen)
            continue;
        for (Card* c : column->cards) {
            if (c->CanTouch())
                return c;
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace CardGame::Spider
