/*
 * Offers to move whole face-up runs between tableau piles, giving one step for each pile that
 * accepts the run's lowest card. Runs are not split here.
 */
#include "cardgame/solitaire/ComSolutionTableauSwapSingle.h"

#include "cardgame/Card.h"
#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

std::optional<ComSolution::Steps> ComSolutionTableauSwapSingle::Find(Table& table, FindOrder order)
{
    const auto targets = GetTableauNextCardsConditions(table, order);
    Steps steps;
    for (int k = 0; k < 7; ++k) {
        Pile& pile = TableauAt(table, order, k);
        const int lowest = SolitaireRules::LowestFaceUp(pile);
        // Negative means there is no face-up card to move.
        if (lowest < 0)
            continue;
        const Card* card = pile.GetCardAtIndex(lowest);
        // A king at the bottom would only move to another empty pile, which gains nothing.
        if (lowest == 0 && card->value == Card::Value::VK)
            continue;
        for (Pile* to : targets[card->index()]) {
            // The move has no score hint of its own, so it starts from 0. MakeStep comes after
            // TransferWithUncover, which is handed hints as well.
            int hints = 0;
            auto op = SolitaireRules::TransferWithUncover(pile, lowest, *to, hints);
            steps.push_back(MakeStep(ComSolutionType::TableauSwapSingle, hints, {std::move(op)}));
        }
    }
    return NullIfEmpty(std::move(steps));
}

} // namespace CardGame::Solitaire
