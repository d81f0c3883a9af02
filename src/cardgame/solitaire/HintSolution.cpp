/*
 * Runs the finders one after another over the same unchanged table and joins their steps into one
 * list. The steps are alternatives, not a sequence: playing one can make the others invalid, so
 * the search has to be run again after a move.
 */
#include "cardgame/solitaire/HintSolution.h"

#include "cardgame/solitaire/ComSolutionDraw.h"
#include "cardgame/solitaire/ComSolutionFoundationBackflow.h"
#include "cardgame/solitaire/ComSolutionTableauSwapComplex.h"
#include "cardgame/solitaire/ComSolutionTableauSwapSingle.h"
#include "cardgame/solitaire/ComSolutionTableauToFoundation.h"
#include "cardgame/solitaire/ComSolutionWasteToFoundation.h"
#include "cardgame/solitaire/ComSolutionWasteToTableau.h"

namespace CardGame::Solitaire {

ComSolution::Steps HintSolution::Find(Table& table, GameMode mode) const
{
    // The order of this array is the order of preference in the result, so moving an entry changes
    // which hint comes first.
    std::unique_ptr<ComSolution> finders[] = {
        std::make_unique<ComSolutionTableauToFoundation>(), std::make_unique<ComSolutionWasteToFoundation>(),
        std::make_unique<ComSolutionTableauSwapSingle>(),   std::make_unique<ComSolutionWasteToTableau>(),
        std::make_unique<ComSolutionTableauSwapComplex>(),  std::make_unique<ComSolutionFoundationBackflow>(),
        std::make_unique<ComSolutionDraw>(mode),
    };
    ComSolution::Steps all;
    for (auto& finder : finders) {
        // A finder without a result adds nothing. As the draw finder gives a step while stock or
        // waste holds a card, an empty list means both are empty too.
        if (auto found = finder->Find(table, ComSolution::FindOrder::L2R))
            all.insert(all.end(), found->begin(), found->end());
    }
    return all;
}

} // namespace CardGame::Solitaire
