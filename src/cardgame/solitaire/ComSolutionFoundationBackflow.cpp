/*
 * Looks for a three-part move that takes a foundation card back so that the waste card and then a
 * face-up run can be laid on it. The target lists are worked out once from the table as it stands,
 * and a step is built for each fitting pair of run and landing pile. The three operations must be
 * played in the order given, as each later one needs the card before it in place.
 */
#include "cardgame/solitaire/ComSolutionFoundationBackflow.h"

#include "cardgame/Card.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/Table.h"

namespace CardGame::Solitaire {

std::optional<ComSolution::Steps> ComSolutionFoundationBackflow::Find(Table& table, FindOrder order)
{
    const auto targets = GetTableauNextCardsConditions(table, order);
    Pile& waste = *table.waste.pile;
    Steps steps;
    for (int k = 0; k < 4; ++k) {
        Pile& foundation = *table.foundation.piles[order == FindOrder::R2L ? 3 - k : k];
        if (foundation.cards.empty())
            continue;
        Card* f = foundation.cards.back();
        const auto& bridges = targets[f->index()];
        if (bridges.empty() || waste.cards.empty())
            continue;
        Card* w = waste.cards.back();
        // The chain descends from f to w to the run's lowest card: a black 8 on the foundation, a
        // red 7 on the waste, a run starting with a black 6.
        if (!SolitaireRules::Stacks(*f, *w))
            continue;
        for (int p = 0; p < 7; ++p) {
            Pile& run = TableauAt(table, order, p);
            const int lowest = SolitaireRules::LowestFaceUp(run);
            if (lowest < 0 || !SolitaireRules::Stacks(*w, *run.GetCardAtIndex(lowest)))
                continue;
            // The run's own pile cannot be among these: with f an 8 and the run starting at 6, its
            // top could take a 5 at most.
            for (Pile* to : bridges) {
                int hints = ScoreRule::FoundationToTableau | ScoreRule::WasteToTableau;
                auto down = std::make_shared<OperationPileTrans>(&foundation, to, 1);
                auto across = std::make_shared<OperationPileTrans>(&waste, to, 1);
                auto follow = SolitaireRules::TransferWithUncover(run, lowest, *to, hints);
                steps.push_back(MakeStep(ComSolutionType::FoundationBackflow, hints,
                                         {std::move(down), std::move(across), std::move(follow)}));
            }
        }
    }
    return NullIfEmpty(std::move(steps));
}

} // namespace CardGame::Solitaire
