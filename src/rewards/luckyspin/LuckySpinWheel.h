#pragma once
// The wheels' numbers without a view: the prize tables, the weighted pick, which in-game weight set
// a stored claim count selects, and the slow-down onto the picked slot.
#include <optional>
#include <vector>

struct ZuReward;

namespace LuckySpinWheel {

inline constexpr int kSlotCount = 5;

struct Table {
    std::vector<int> bonusNum;  // coins per slot
    std::vector<int> weights;   // chance per slot
};

Table MenuTable();
// The in-game coins with the weight set of `set` (0..3).
Table InGameTable(int set);
// The weight set a stored claim count selects: 0 for anything outside 0..3 (a restore can write any
// number), which is also what the count is stored back as.
int WeightSetOf(int storedClaimCount);
bool IsStoredClaimCountInRange(int storedClaimCount);

// Whether a pick can be made: some weight above 0 and the positive weights' sum within int. A weight
// below 0 counts 0.
bool IsUsable(const std::vector<int>& weights);
// The sum of the positive weights (only meaningful for a usable table).
int WeightSum(const std::vector<int>& weights);
// The slot whose running sum first passes `draw` (0 <= draw < WeightSum), as a list with each slot
// repeated by its weight would give: a weight-0 slot never wins. -1 for an unusable table or a draw
// out of range.
int PickIndex(const std::vector<int>& weights, int draw);

// The retention wheel's table from the held server reward: only a wheel reward with five or more
// numbers and weights, none of the first five coins below 0 and usable weights; else none.
std::optional<Table> RetainTable(const ZuReward& reward);
// The chests' coins from the held reward: two for a double chest, one for a single chest, none for
// anything else or a negative amount.
std::optional<std::vector<int>> RetainChestCoins(const ZuReward& reward);

// The angle to turn (negative, in [-540, -180]) so that a wheel whose up direction points at `c`
// degrees comes to rest pointing at `g` (both atan2 of the up direction's x and y).
float NeededAngle(float c, float g);
// The up direction's angle of a wheel turned `zDegrees` about its forward axis.
float UpAngle(float zDegrees);
// The turn since the slow-down began after `t` seconds: full speed `v` falling evenly to 0 over
// T = -2 needed / v, then exactly `needed`.
float SlowDownTurn(float t, float needed, float v);
float StopTime(float needed, float v);

}  // namespace LuckySpinWheel
