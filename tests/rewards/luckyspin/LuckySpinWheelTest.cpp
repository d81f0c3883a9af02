// The wheels' numbers: the weighted pick, unusable tables, the weight set a stored claim count picks,
// the server reward's tables, and the slow-down that ends on the picked slot.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "platform/server/ZuRewardMgr.h"
#include "rewards/luckyspin/LuckySpinWheel.h"

namespace {

namespace W = LuckySpinWheel;

// How often each slot wins over every draw of the range once: exactly its weight.
std::vector<int> WinsOverAllDraws(const std::vector<int>& weights) {
    // Needs a usable table, since a pick of -1 would index before the vector. For {0, 3, 0, 0, 1}
    // the sum is 4, and the draws 0 to 3 give slot 1 three times and slot 4 once, which is the
    // weight list again.
    std::vector<int> wins(weights.size(), 0);
    for (int d = 0; d < W::WeightSum(weights); ++d) ++wins[W::PickIndex(weights, d)];
    return wins;
}

TEST(LuckySpinWheelTest, EveryDrawOfTheRangeGivesEachSlotItsWeightAndAWeightZeroSlotNever) {
    const std::vector<std::vector<int>> tables = {W::MenuTable().weights, W::InGameTable(0).weights,
                                                  W::InGameTable(2).weights, {0, 3, 0, 0, 1}};
    // Comparing whole vectors checks the zero slots too: a single win there makes the lists
    // differ.
    for (const auto& weights : tables) EXPECT_EQ(WinsOverAllDraws(weights), weights);
    // A weight below 0 counts 0.
    EXPECT_EQ(WinsOverAllDraws({2, -5, 1}), (std::vector<int>{2, 0, 1}));
}

TEST(LuckySpinWheelTest, ASeededRunOfMenuPicksFollowsTheWeights) {
    // The fixed seed makes the run repeatable, so the tolerances below cannot fail by chance from
    // one run to the next.
    engine::Random::InitState(39);
    const std::vector<int> weights = W::MenuTable().weights;
    std::vector<int> wins(5, 0);
    const int runs = 20000;
    // The draw goes from 0 up to the sum of the weights, the same range the exhaustive test walks
    // through.
    for (int i = 0; i < runs; ++i) ++wins[W::PickIndex(weights, engine::Random::Range(0, W::WeightSum(weights)))];
    // 75 coins three times out of five, 200 coins twice in a hundred.
    EXPECT_NEAR(wins[1] / double(runs), 0.60, 0.02);
    // The rare slot gets a tighter margin: 0.005 of 20000 runs is 100 picks around an expected
    // 400, where 0.02 would accept no wins at all.
    EXPECT_NEAR(wins[4] / double(runs), 0.02, 0.005);
    EXPECT_NEAR(wins[0] / double(runs), 0.20, 0.02);
}

TEST(LuckySpinWheelTest, TablesWithoutAPositiveWeightOrPastTheIntRangeAreNotUsable) {
    // INT_MAX / 2 + 1 is 2^30, so two of them make 2^31, one past the largest int. Each weight
    // fits by itself; only the sum does not.
    const std::vector<std::vector<int>> bad = {{}, {0, 0, 0, 0, 0}, {-1, -2, 0, 0, 0}, {INT_MAX, 1, 0, 0, 0},
                                               {INT_MAX / 2 + 1, INT_MAX / 2 + 1}};
    for (const auto& weights : bad) {
        EXPECT_FALSE(W::IsUsable(weights));
        EXPECT_EQ(W::PickIndex(weights, 0), -1);
    }
    // Zero and negative weights add nothing, so the sum is exactly INT_MAX and still fits. Its
    // highest draw, INT_MAX - 1, belongs to slot 0.
    EXPECT_TRUE(W::IsUsable({INT_MAX, 0, -7}));
    EXPECT_EQ(W::PickIndex({INT_MAX, 0, -7}, INT_MAX - 1), 0);
    // Draws out of the range pick nothing.
    EXPECT_EQ(W::PickIndex({1, 1}, 2), -1);
    // The draws for {1, 1} are 0 and 1, so the checks take the first value on either side.
    EXPECT_EQ(W::PickIndex({1, 1}, -1), -1);
}

TEST(LuckySpinWheelTest, AStoredClaimCountOutsideZeroToThreeSelectsTheFirstSet) {
    // Both ends of the int range are included, so the choice must hold for any stored number
    // without overflowing.
    const struct { int stored; int set; } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}, {INT_MIN, 0}, {INT_MAX, 0}};
    for (const auto& c : cases) EXPECT_EQ(W::WeightSetOf(c.stored), c.set) << c.stored;
    EXPECT_EQ(W::InGameTable(1).weights, (std::vector<int>{0, 1, 1, 3, 0}));
    EXPECT_EQ(W::InGameTable(3).weights, (std::vector<int>{0, 0, 1, 2, 2}));
    EXPECT_EQ(W::InGameTable(0).bonusNum, (std::vector<int>{200, 175, 150, 125, 110}));
}

// The number of detail types is passed separately from the amounts and weights, so a test can
// build a reward whose lists disagree in length.
ZuReward Reward(ZuReward::RewardType id, std::vector<int> nums, std::vector<int> weights, size_t types) {
    ZuReward r;
    r.rewardId = id;
    r.rewardDetailNums = std::move(nums);
    r.rewardDetailWeights = std::move(weights);
    r.rewardDetailTypes.assign(types, ZuReward::RewardDetailType::Coin);
    return r;
}

TEST(LuckySpinWheelTest, TheRetentionWheelTakesOnlyAUsableWheelReward) {
    using T = ZuReward::RewardType;
    const auto ok = W::RetainTable(Reward(T::LuckyWheel, {1, 2, 3, 4, 5, 6}, {1, 1, 1, 1, 1, 1}, 5));
    ASSERT_TRUE(ok);
    // Six amounts and weights are accepted and cut to the wheel's five slots; the sixth amount is
    // dropped.
    EXPECT_EQ(ok->bonusNum, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ok->weights.size(), 5u);
    // After the empty reward, each row breaks one rule: the reward type, too few amounts, too few
    // weights, no positive weight, a sum past the int range and a negative amount.
    const ZuReward bad[] = {
        ZuReward{},
        Reward(T::OneChest, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, 5),
        Reward(T::LuckyWheel, {1, 2, 3, 4}, {1, 1, 1, 1, 1}, 5),
        Reward(T::LuckyWheel, {1, 2, 3, 4, 5}, {1, 1, 1, 1}, 5),
        Reward(T::LuckyWheel, {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, 5),
        Reward(T::LuckyWheel, {1, 2, 3, 4, 5}, {INT_MAX, 1, 0, 0, 0}, 5),
        Reward(T::LuckyWheel, {1, -2, 3, 4, 5}, {1, 1, 1, 1, 1}, 5),
    };
    for (const ZuReward& r : bad) EXPECT_FALSE(W::RetainTable(r));
}

TEST(LuckySpinWheelTest, TheRetentionChestsTakeOneOrTwoNonNegativeAmounts) {
    using T = ZuReward::RewardType;
    // Weights are empty here, since the chests do not need them. The amounts come back in their
    // stored order.
    EXPECT_EQ(W::RetainChestCoins(Reward(T::DoubleChest, {30, 70}, {}, 2)), (std::vector<int>{30, 70}));
    EXPECT_EQ(W::RetainChestCoins(Reward(T::OneChest, {50}, {}, 1)), (std::vector<int>{50}));
    // The number of amounts must match the chest type exactly, so two amounts for OneChest are
    // refused and not cut as the wheel's are. A DoubleChest also needs two detail types.
    const ZuReward bad[] = {ZuReward{}, Reward(T::DoubleChest, {30}, {}, 2), Reward(T::DoubleChest, {30, 70}, {}, 1),
                            Reward(T::OneChest, {30, 70}, {}, 1), Reward(T::OneChest, {-1}, {}, 1),
                            Reward(T::LuckyWheel, {50}, {}, 1)};
    for (const ZuReward& r : bad) EXPECT_FALSE(W::RetainChestCoins(r));
}

TEST(LuckySpinWheelTest, TheNeededAngleTurnsOnBetween180And540Degrees) {
    // With the target straight up (g = 0), the difference is c itself.
    const struct { float diff; float needed; } cases[] = {{0, -360}, {90, -270}, {180, -180}, {-90, -450}, {179, -181}};
    // The difference is taken as the short way round and a full turn is subtracted: 90 gives 90 -
    // 360 = -270, and -90 gives -450.
    for (const auto& c : cases) EXPECT_NEAR(W::NeededAngle(c.diff, 0), c.needed, 1e-3) << c.diff;
    // Here the target is not straight up: 100 - 10 = 90, so the result equals that of the 90 row
    // above.
    EXPECT_NEAR(W::NeededAngle(100, 10), -270, 1e-3);
    EXPECT_NEAR(W::NeededAngle(-170, 170), -340, 1e-3);  // across the half turn: 20 degrees short
}

TEST(LuckySpinWheelTest, TheSlowDownEndsOnThePickedSlotFromAnyStartAngle) {
    // In degrees per second, so a sixtieth of a second at full speed is a turn of 3 degrees, the
    // number checked at the end.
    const float v = 180;
    for (int k = 0; k < W::kSlotCount; ++k) {
        // The starts cover negative angles, several turns in both directions and 72 * k, where the
        // wheel already stands on its target and must still make a full turn of -360.
        for (float start : {0.0f, -37.5f, -359.0f, -1000.0f, 72.0f * k, 12345.6f}) {
            const float target = k * 72.0f;
            const float needed = W::NeededAngle(W::UpAngle(start), W::UpAngle(target));
            // The margin of 0.001 leaves room for float rounding at the two limits, -540 and -180.
            ASSERT_GE(needed, -540.001f);
            ASSERT_LE(needed, -179.999f);
            // Frame by frame: the wheel never turns back and never passes its end.
            const float T = W::StopTime(needed, v);
            float last = 0;
            // Runs 0.1 seconds past the stop time, so the bound on the turn also shows that the
            // wheel holds its end position instead of drifting on.
            for (float t = 0; t < T + 0.1f; t += 1.0f / 60) {
                const float turn = W::SlowDownTurn(t, needed, v);
                ASSERT_LE(turn, last + 1e-3f);
                ASSERT_GE(turn, needed - 1e-3f);
                last = turn;
            }
            const float end = start + W::SlowDownTurn(T, needed, v);
            // The end angle may be many turns away from the target, as from 12345.6, so only the
            // distance to the nearest full turn counts.
            const double rest = std::remainder(static_cast<double>(end) - target, 360.0);
            EXPECT_NEAR(rest, 0, 1e-2) << "slot " << k << " from " << start;
        }
    }
    // It leaves at full speed: the first frame turns about v / 60.
    EXPECT_NEAR(W::SlowDownTurn(1.0f / 60, -360, v), -3, 0.05);
}

}  // namespace
