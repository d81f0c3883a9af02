#pragma once
#include <functional>
#include <map>

#include "cardgame/Actions.h"

namespace CardGame::Solitaire {

// A Klondike scoring table: points per scoring kind, the started and undo scores and the time bonus of a won
// game. A step's scoreHints is a bit set of the kinds; its points are the sum over the set bits.
class ScoreRule {
public:
    enum OperationType {
        WasteToFoundation = 1,
        WasteToTableau = 2,
        WasteToHand = 4,
        TableauToFoundation = 8,
        TableauUncover = 16,
        FoundationToTableau = 32,
        UseMagic = 64,
        UseShuffle = 128,
    };

    ScoreRule(std::map<OperationType, int> operationScores, int startedScore, int undoScore, bool allowNegative,
              std::function<int(int)> timeBonus);

    // The two rules of the draw modes; they score alike.
    static const ScoreRule& Standard1Card();
    static const ScoreRule& Standard3Cards();

    int startedScore() const { return m_startedScore; }
    int undoScore() const { return m_undoScore; }
    int GetTimeBonus(int usedTime) const { return m_timeBonus(usedTime); }
    // The sum of the points of every kind whose bit is set in `operations`.
    int GetMultipleOperationsScore(int operations) const;

private:
    int m_startedScore;
    std::map<OperationType, int> m_operationScores;
    int m_undoScore;
    ActionTemplate<int, int> m_timeBonus;
    [[maybe_unused]] bool m_allowNegative;  // carried, never consulted: the score is not clamped
};

} // namespace CardGame::Solitaire
