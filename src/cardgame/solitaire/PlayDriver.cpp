/*
 * Turns the round's first hint into the call a player's tap would make, and reports whether that
 * call made the move.
 */
#include "cardgame/solitaire/PlayDriver.h"

namespace CardGame::Solitaire {

bool PlayDriver::FollowHint()
{
    const ComSolution::Steps* hints = m_round.nextHintSteps();
    if (!hints || hints->empty())
        return false;
    const auto& hint = hints->front();
    Pile& stock = *m_round.table()->hand.pile;
    switch (hint->solutionType) {
    case ComSolutionType::Draw: {
        if (stock.cards.empty())
            return false;
        auto step = m_round.CardClicked(stock.cards.back());
        // CardClicked also returns a step when the tap has no move, so a non-null pointer alone
        // does not prove that a card was drawn.
        return step && step->solutionType == UserSolutionType::Draw;
    }
    case ComSolutionType::WasteToHand:
        return m_round.PileClicked(&stock);
    default:
        return m_round.ApplyStep(hint);
    }
}

} // namespace CardGame::Solitaire
