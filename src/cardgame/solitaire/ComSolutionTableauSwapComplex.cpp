/*
 * Searches the face-up runs for a card that could go to a foundation if the cards lying on it
 * moved aside. For each split of a run it needs two things at once: a tableau pile for the upper
 * part and a foundation for the card just below it. Both are looked up in tables made before the
 * scan, and the resulting step parks first and goes home second.
 */
#include "cardgame/solitaire/ComSolutionTableauSwapComplex.h"

#include "cardgame/Card.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

std::optional<ComSolution::Steps> ComSolutionTableauSwapComplex::Find(Table& table, FindOrder order)
{
    const auto home = GetFoundationNextCardsConditions(table);
    const auto targets = GetTableauNextCardsConditions(table, order);
    Steps steps;
    for (int k = 0; k < 7; ++k) {
        Pile& pile = TableauAt(table, order, k);
        const int lowest = SolitaireRules::LowestFaceUp(pile);
        if (lowest < 0)
            continue;
        const int count = static_cast<int>(pile.cards.size());
        // Starts one above the lowest face-up card so that the freed card, x - 1, is face up too.
        // With lowest = 2 and count = 5, x runs over 3 and 4.
        for (int x = lowest + 1; x < count; ++x) {
            const Card* above = pile.GetCardAtIndex(x);
            const Card* freed = pile.GetCardAtIndex(x - 1);
            const auto& parking = targets[above->index()];
            Pile* to = home[freed->index()];
            if (parking.empty() || !to)
                continue;
            int hints = ScoreRule::TableauToFoundation;
            // One parking pile is enough, so the first in scan order is taken.
            auto park = std::make_shared<OperationPileTrans>(&pile, parking.front(), count - x);
            // The freed card is the top once the cards above it are parked.
            auto goHome = SolitaireRules::TransferWithUncover(pile, x - 1, 1, *to, hints);
            auto step = MakeStep(ComSolutionType::TableauSwapComplex, hints, {std::move(park), std::move(goHome)});
            steps.push_back(std::move(step));
        }
    }
    return NullIfEmpty(std::move(steps));
}

} // namespace CardGame::Solitaire
