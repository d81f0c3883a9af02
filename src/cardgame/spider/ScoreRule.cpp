/*
 * Gives the points for scoring flags and the time bonus of a game from one fixed table.
 */
#include "cardgame/spider/ScoreRule.h"

#include <algorithm>

namespace CardGame::Spider {

ScoreRule::ScoreRule()
    : m_startedScore(0),
      m_operationScores{{TableauToFoundation, 120}, {TableauUncover, 10}, {Hint, 0}, {UseMagic, 0}},
      m_undoScore(0),
      m_allowNegative(false)
{
    // Times under 25 seconds count as 25, which caps the bonus at 80000 and avoids dividing by
    // zero; 100 seconds give 20000.
    m_timeBonus.Add([](int seconds) { return 2000000 / std::max(seconds, 25); });
}

const ScoreRule& ScoreRule::StandardSingleSuit()
{
    static const ScoreRule rule;
    return rule;
}

const ScoreRule& ScoreRule::StandardComplexSuit()
{
    static const ScoreRule rule;
    return rule;
}

int ScoreRule::GetOperationScore(OperationType type) const
{
    auto it = m_operationScores.find(type);
    return it == m_operationScores.end() ? 0 : it->second;
}

// Flags 3 give 10 + 120 = 130.
int ScoreRule::GetMultipleOperationsScore(int flags) const
{
    int sum = 0;
    for (const auto& [type, points] : m_operationScores) {
        if (flags & type)
            sum += points;
    }
    return sum;
}

} // namespace CardGame::Spider
