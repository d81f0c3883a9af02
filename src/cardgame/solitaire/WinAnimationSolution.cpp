/*
 * Wraps the start and the end of the win show each in a new step with a single operation made from
 * the table's address; the class keeps no state, so every call yields a separate step.
 */
#include "cardgame/solitaire/WinAnimationSolution.h"

#include "cardgame/solitaire/OperationEndWinAnimation.h"
#include "cardgame/solitaire/OperationShowWinAnimation.h"

namespace CardGame::Solitaire {

std::shared_ptr<WinAnimationStep> WinAnimationSolution::ShowAnimation(Table& table) const
{
    auto step = std::make_shared<WinAnimationStep>();
    step->operations.push_back(std::make_shared<OperationShowWinAnimation>(&table));
    return step;
}

std::shared_ptr<WinAnimationStep> WinAnimationSolution::EndAnimation(Table& table) const
{
    auto step = std::make_shared<WinAnimationStep>();
    step->operations.push_back(std::make_shared<OperationEndWinAnimation>(&table));
    return step;
}

} // namespace CardGame::Solitaire
