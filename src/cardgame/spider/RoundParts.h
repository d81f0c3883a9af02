#pragma once
// Small lookups the round's rules (Round.cpp), wand (RoundMagic.cpp) and saved game (RoundSave.cpp)
// share; only those files include it.
#include "cardgame/SpiderGameMode.h"
#include "cardgame/spider/OperationGroup.h"
#include "cardgame/spider/ScoreRule.h"
#include "cardgame/spider/SpiderStep.h"
#include "cardgame/spider/UserStep.h"

namespace CardGame::Spider::RoundParts {

inline const ScoreRule& RuleFor(GameMode mode)
{
    return mode == GameMode::OneSuit ? ScoreRule::StandardSingleSuit() : ScoreRule::StandardComplexSuit();
}

inline UserStep* AsUserStep(SpiderStep* step)
{
    return dynamic_cast<UserStep*>(step);
}

inline OperationGroup* FirstGroup(SpiderStep& step)
{
    return step.operations.empty() ? nullptr : dynamic_cast<OperationGroup*>(step.operations.front().get());
}

} // namespace CardGame::Spider::RoundParts
