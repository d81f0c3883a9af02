/*
 * Builds the standard scoring table and adds up the points of a step from its bit set. Both draw
 * modes get their own rule object from the same builder, so a change to the builder alters both.
 */
#include "cardgame/solitaire/ScoreRule.h"

#include <algorithm>
#include <utility>

namespace CardGame::Solitaire {

namespace {

ScoreRule MakeStandard()
{
    ActionTemplate<int, int> timeBonus;
    // Times under 25 seconds count as 25, which keeps zero from dividing and caps the bonus at
    // 700000 / 25 = 28000; 100 seconds give 7000.
    timeBonus = [](int seconds) { return 700000 / std::max(seconds, 25); };
    return ScoreRule({{ScoreRule::WasteToFoundation, 10},
                      {ScoreRule::WasteToTableau, 5},
                      {ScoreRule::WasteToHand, 0},
                      {ScoreRule::TableauToFoundation, 10},
                      {ScoreRule::TableauUncover, 5},
                      {ScoreRule::FoundationToTableau, -10},
                      {ScoreRule::UseMagic, 0},
                      {ScoreRule::UseShuffle, 0}},
                     0, 0, false, std::move(timeBonus));
}

} // namespace

ScoreRule::ScoreRule(std::map<OperationType, int> operationScores, int startedScore, int undoScore,
                     bool allowNegative, std::function<int(int)> timeBonus)
    : m_startedScore(startedScore),
      m_operationScores(std::move(operationScores)),
      m_undoScore(undoScore),
      m_allowNegative(allowNegative)
{
    m_timeBonus.Add(std::move(timeBonus));
}

const ScoreRule& ScoreRule::Standard1Card()
{
    // Built on the first call and kept until the program ends, so a round can hold its address.
    static const ScoreRule rule = MakeStandard();
    return rule;
}

const ScoreRule& ScoreRule::Standard3Cards()
{
    static const ScoreRule rule = MakeStandard();
    return rule;
}

int ScoreRule::GetMultipleOperationsScore(int operations) const
{
    int sum = 0;
    for (const auto& [type, points] : m_operationScores) {
        // Each kind counts at most once per step: hints of 8 + 16 = 24 give 10 + 5 = 15 points,
        // and hints of 0 give none.
        if (operations & type)
            sum += points;
    }
    return sum;
}

} // namespace CardGame::Solitaire
