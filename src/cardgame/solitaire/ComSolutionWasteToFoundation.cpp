/*
 * Looks up the foundation for the waste's top card and gives one step or none; the scan order
 * plays no part.
 */
#include "cardgame/solitaire/ComSolutionWasteToFoundation.h"

#include "cardgame/Card.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

std::optional<ComSolution::Steps> ComSolutionWasteToFoundation::Find(Table& table, FindOrder)
{
    Pile& waste = *table.waste.pile;
    // Must precede back(), which an empty waste does not allow. The transfer needs no uncover
    // handling, unlike one from the tableau.
    if (waste.cards.empty())
        return std::nullopt;
    Pile* to = GetFoundationNextCardsConditions(table)[waste.cards.back()->index()];
    if (!to)
        return std::nullopt;
    return Steps{MakeStep(ComSolutionType::WasteToFoundation, ScoreRule::WasteToFoundation,
                          {std::make_shared<OperationPileTrans>(&waste, to, 1)})};
}

} // namespace CardGame::Solitaire
