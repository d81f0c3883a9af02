/*
 * Nothing here holds state: every result depends only on the arguments, and the draw comes from
 * the caller. A table's weights give WeightSum as the draw's upper bound and PickIndex as the
 * slot. Angles from UpAngle feed NeededAngle, whose turn SlowDownTurn spreads over StopTime
 * seconds.
 */
#include "rewards/luckyspin/LuckySpinWheel.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/server/ZuRewardMgr.h"

namespace LuckySpinWheel {

namespace {
// Columns follow the coins in InGameTable, so higher sets lean to smaller prizes: 110 coins has
// chance 0 in set 0 and 2 of 5 in set 3.
constexpr int kInGameWeights[4][kSlotCount] = {{1, 1, 1, 2, 0}, {0, 1, 1, 3, 0}, {0, 0, 1, 3, 1}, {0, 0, 1, 2, 2}};

int64_t PositiveSum(const std::vector<int>& weights) {
    int64_t sum = 0;
    for (int w : weights)
        if (w > 0) sum += w;
    return sum;
}
}  // namespace

Table MenuTable() { return {{50, 75, 100, 150, 200}, {20, 60, 15, 3, 2}}; }

Table InGameTable(int set) {
    const int s = WeightSetOf(set);
    return {{200, 175, 150, 125, 110}, std::vector<int>(kInGameWeights[s], kInGameWeights[s] + kSlotCount)};
}

bool IsStoredClaimCountInRange(int storedClaimCount) { return storedClaimCount >= 0 && storedClaimCount <= 3; }
int WeightSetOf(int storedClaimCount) { return IsStoredClaimCountInRange(storedClaimCount) ? storedClaimCount : 0; }

bool IsUsable(const std::vector<int>& weights) {
    // Summed in 64 bits, so a total past the int limit is refused here before WeightSum narrows
    // it.
    const int64_t sum = PositiveSum(weights);
    return sum > 0 && sum <= std::numeric_limits<int>::max();
}

int WeightSum(const std::vector<int>& weights) { return IsUsable(weights) ? static_cast<int>(PositiveSum(weights)) : 0; }

int PickIndex(const std::vector<int>& weights, int draw) {
    if (!IsUsable(weights) || draw < 0 || draw >= WeightSum(weights)) return -1;
    int64_t total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) total += weights[i];
        // The sum must exceed the draw: with the menu weights 20, 60, 15, 3, 2, draw 19 gives slot
        // 0 and draw 20 gives slot 1.
        if (total > draw) return static_cast<int>(i);
    }
    return -1;
}

std::optional<Table> RetainTable(const ZuReward& reward) {
    if (reward.rewardId != ZuReward::RewardType::LuckyWheel) return std::nullopt;
    // Must come before the copies below, which read kSlotCount entries from each list; extra
    // entries are dropped.
    if (reward.rewardDetailNums.size() < kSlotCount || reward.rewardDetailWeights.size() < kSlotCount) return std::nullopt;
    Table table{{reward.rewardDetailNums.begin(), reward.rewardDetailNums.begin() + kSlotCount},
                {reward.rewardDetailWeights.begin(), reward.rewardDetailWeights.begin() + kSlotCount}};
    for (int coins : table.bonusNum)
        if (coins < 0) return std::nullopt;
    if (!IsUsable(table.weights)) return std::nullopt;
    return table;
}

std::optional<std::vector<int>> RetainChestCoins(const ZuReward& reward) {
    size_t chests = 0;
    if (reward.rewardId == ZuReward::RewardType::DoubleChest) chests = 2;
    else if (reward.rewardId == ZuReward::RewardType::OneChest) chests = 1;
    if (chests == 0 || reward.rewardDetailTypes.size() != chests || reward.rewardDetailNums.size() != chests)
        return std::nullopt;
    for (int coins : reward.rewardDetailNums)
        if (coins < 0) return std::nullopt;
    return reward.rewardDetailNums;
}

float UpAngle(float zDegrees) {
    const double r = zDegrees * M_PI / 180.0;
    // The up direction (0, 1) turned about the forward axis.
    return static_cast<float>(std::atan2(-std::sin(r), std::cos(r)) * 180.0 / M_PI);
}

// The turn is c - g, not g - c, because UpAngle falls as the wheel's rotation rises. The
// difference is wrapped into (-180, 180] and then loses 360, so at least half a turn is left: 90
// becomes -270, 0 becomes -360, -90 becomes -450.
float NeededAngle(float c, float g) {
    double d = std::fmod(static_cast<double>(c) - g, 360.0);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    if (d > 0) d -= 360;
    if (d > -180) d -= 360;
    return static_cast<float>(d);
}

float StopTime(float needed, float v) { return v > 0 ? -2 * needed / v : 0; }

float SlowDownTurn(float t, float needed, float v) {
    const float T = StopTime(needed, v);
    // Also catches v <= 0, where T is 0 and the formula below would divide by it. With needed -270
    // and v 180, T is 3 s and the turn after 1 s is -150.
    if (t >= T) return needed;
    return t * (v / T * t) * 0.5f - t * v;
}

}  // namespace LuckySpinWheel
