/*
 * Offers a single step that turns the stock over or refills it, whatever the scan order, since
 * there is one stock and one waste.
 */
#include "cardgame/solitaire/ComSolutionDraw.h"

#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

std::optional<ComSolution::Steps> ComSolutionDraw::Find(Table& table, FindOrder)
{
    if (!table.hand.pile->cards.empty())
        return Steps{MakeStep(ComSolutionType::Draw, 0, {SolitaireRules::Draw(table, m_gameMode)})};
    // Reached with an empty stock, so a recycle never competes with a draw.
    if (!table.waste.pile->cards.empty())
        return Steps{MakeStep(ComSolutionType::WasteToHand, ScoreRule::WasteToHand, {SolitaireRules::Recycle(table)})};
    return std::nullopt;
}

} // namespace CardGame::Solitaire
