/*
 * Shared ground of the hint finders: static helpers that look up where cards may go, translate the
 * scan order into pile numbers and pack operations into a step. Nothing here moves a card; a step
 * merely describes moves.
 */
#include "cardgame/solitaire/ComSolution.h"

#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

SolitaireRules::PileTable ComSolution::GetFoundationNextCardsConditions(const Table& table)
{
    return SolitaireRules::FoundationPile(table);
}

SolitaireRules::PileListTable ComSolution::GetTableauNextCardsConditions(const Table& table, FindOrder order)
{
    return SolitaireRules::TableauPiles(table, order == FindOrder::R2L, false);
}

Pile& ComSolution::TableauAt(Table& table, FindOrder order, int k)
{
    // R2L mirrors the number: k = 0 gives pile 6 and k = 6 gives pile 0.
    return *table.tableau.piles[order == FindOrder::R2L ? 6 - k : k];
}

std::shared_ptr<ComStep> ComSolution::MakeStep(ComSolutionType type, int scoreHints,
                                               std::vector<std::shared_ptr<Operation>> operations)
{
    auto step = std::make_shared<ComStep>(type);
    step->scoreHints = scoreHints;
    step->operations = std::move(operations);
    return step;
}

std::optional<ComSolution::Steps> ComSolution::NullIfEmpty(Steps steps)
{
    // Keeps the promise of Find that a returned list has at least one step.
    if (steps.empty())
        return std::nullopt;
    return steps;
}

} // namespace CardGame::Solitaire
