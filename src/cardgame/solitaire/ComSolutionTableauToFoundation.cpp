/*
 * Checks the top card of the tableau piles against a table of foundation targets made once before
 * the scan, giving at most one step per pile.
 */
#include "cardgame/solitaire/ComSolutionTableauToFoundation.h"

#include "cardgame/Card.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

std::optional<ComSolution::Steps> ComSolutionTableauToFoundation::Find(Table& table, FindOrder order)
{
    const auto home = GetFoundationNextCardsConditions(table);
    Steps steps;
    for (int k = 0; k < 7; ++k) {
        Pile& pile = TableauAt(table, order, k);
        // Must come first, as back() on an empty vector is undefined.
        if (pile.cards.empty())
            continue;
        Pile* to = home[pile.cards.back()->index()];
        if (!to)
            continue;
        int hints = ScoreRule::TableauToFoundation;
        // The start index is the top card, so one card moves: a pile of 5 starts at 4.
        auto op = SolitaireRules::TransferWithUncover(pile, static_cast<int>(pile.cards.size()) - 1, *to, hints);
        steps.push_back(MakeStep(ComSolutionType::TableauToFoundation, hints, {std::move(op)}));
    }
    return NullIfEmpty(std::move(steps));
}

} // namespace CardGame::Solitaire
