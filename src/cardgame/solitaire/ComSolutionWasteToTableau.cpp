/*
 * Turns the accepting piles listed for the waste's top card into alternative steps of one card
 * each, in the order of that list.
 */
#include "cardgame/solitaire/ComSolutionWasteToTableau.h"

#include "cardgame/Card.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

std::optional<ComSolution::Steps> ComSolutionWasteToTableau::Find(Table& table, FindOrder order)
{
    Pile& waste = *table.waste.pile;
    if (waste.cards.empty())
        return std::nullopt;
    const auto targets = GetTableauNextCardsConditions(table, order);
    Steps steps;
    // A king finds at most one pile here even when several are empty, so the hints do not repeat
    // what is in effect the same move.
    for (Pile* to : targets[waste.cards.back()->index()]) {
        steps.push_back(MakeStep(ComSolutionType::WasteToTableau, ScoreRule::WasteToTableau,
                                 {std::make_shared<OperationPileTrans>(&waste, to, 1)}));
    }
    return NullIfEmpty(std::move(steps));
}

} // namespace CardGame::Solitaire
