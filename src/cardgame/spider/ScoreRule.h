#pragma once
#include <map>

#include "cardgame/Actions.h"

namespace CardGame::Spider {

// A scoring table: points per scoring flag and the time bonus of a won game.
class ScoreRule {
public:
    // Bit flags, combined in a step's scoreHints.
    enum OperationType { TableauUncover = 1, TableauToFoundation = 2, Hint = 4, UseMagic = 8 };

    // One suit, and every other mode (built alike).
    static const ScoreRule& StandardSingleSuit();
    static const ScoreRule& StandardComplexSuit();

    int startedScore() const { return m_startedScore; }
    int GetOperationScore(OperationType type) const;
    // The sum over every flag set in `flags`.
    int GetMultipleOperationsScore(int flags) const;
    int GetTimeBonus(int seconds) const { return m_timeBonus(seconds); }

private:
    ScoreRule();

    int m_startedScore = 0;
    std::map<OperationType, int> m_operationScores;
    [[maybe_unused]] int m_undoScore = 0;          // carried, never consulted
    ActionTemplate<int, int> m_timeBonus;
    [[maybe_unused]] bool m_allowNegative = false;  // carried, never consulted
};

} // namespace CardGame::Spider
