/*
 * Checks the points that both suit rules give for operation flags, and the bonus computed from the
 * seconds played.
 */
#include <gtest/gtest.h>

#include "cardgame/spider/ScoreRule.h"

using CardGame::Spider::ScoreRule;

TEST(ScoreRule, FlagPointsAddUpPerSetBit)
{
    struct Case {
        int flags;
        int points;
    };
    // Flags 3 give 10 + 120 = 130. Flags 15 set two more bits and still give 130, because those
    // bits carry no points.
    const Case cases[] = {{0, 0},  {ScoreRule::TableauUncover, 10}, {ScoreRule::TableauToFoundation, 120},
                          {3, 130}, {ScoreRule::Hint, 0},            {ScoreRule::UseMagic, 0},
                          {15, 130}};
    for (const ScoreRule* rule : {&ScoreRule::StandardSingleSuit(), &ScoreRule::StandardComplexSuit()}) {
        EXPECT_EQ(rule->startedScore(), 0);
        for (const Case& c : cases)
            EXPECT_EQ(rule->GetMultipleOperationsScore(c.flags), c.points) << c.flags;
        EXPECT_EQ(rule->GetOperationScore(ScoreRule::TableauToFoundation), 120);
        EXPECT_EQ(rule->GetOperationScore(ScoreRule::TableauUncover), 10);
    }
}

TEST(ScoreRule, TimeBonusDividesByTheSecondsFromTwentyFiveOn)
{
    const ScoreRule& rule = ScoreRule::StandardComplexSuit();
    struct Case {
        int seconds;
        int bonus;
    };
    // The bonus is 2000000 / seconds, rounded down: 26 gives 76923. Below 25 seconds it stays at
    // 80000, so 0 never divides.
    for (const Case& c : {Case{0, 80000}, Case{20, 80000}, Case{25, 80000}, Case{26, 76923}, Case{100, 20000},
                          Case{601, 3327}, Case{2000001, 0}})
        EXPECT_EQ(rule.GetTimeBonus(c.seconds), c.bonus) << c.seconds;
}
