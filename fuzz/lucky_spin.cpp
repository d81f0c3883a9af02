// The server reward record the retention wheel and chests read, and the stored in-game claim count,
// at any values: a usable table or none, never a crash. A wheel table has five slots, no negative
// coins and a weight sum within int, and every draw of its range picks a slot of positive weight;
// the chests give one or two non-negative amounts; any stored count selects one of the four sets.
//
// Input, one field a line: the reward id, the number of detail types, the detail numbers and the
// detail weights (comma-separated), and the stored claim count.
#include <climits>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/server/ZuRewardMgr.h"
#include "rewards/luckyspin/LuckySpinWheel.h"

namespace {

std::vector<int> Ints(const std::string& field) {
    std::vector<int> out;
    std::stringstream in(field);
    std::string item;
    while (std::getline(in, item, ',') && out.size() < 64) out.push_back(fuzz::IntField(item));
    return out;
}

void RequirePicks(const std::vector<int>& weights, const std::string& what) {
    const int sum = LuckySpinWheel::WeightSum(weights);
    fuzz::Require(sum > 0, what + ": a usable table without a positive sum");
    for (int draw : {0, sum / 2, sum - 1}) {
        const int slot = LuckySpinWheel::PickIndex(weights, draw);
        fuzz::Require(slot >= 0 && slot < static_cast<int>(weights.size()) && weights[slot] > 0,
                      what + ": a draw picked a slot without weight");
    }
    fuzz::Require(LuckySpinWheel::PickIndex(weights, sum) == -1, what + ": a draw past the range picked a slot");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> f = fuzz::Fields(data, size, 5);
    ZuReward reward;
    reward.rewardId = static_cast<ZuReward::RewardType>(fuzz::IntField(f[0]));
    const int types = fuzz::IntField(f[1]);
    reward.rewardDetailTypes.assign(types > 0 && types < 64 ? types : 0, ZuReward::RewardDetailType::Coin);
    reward.rewardDetailNums = Ints(f[2]);
    reward.rewardDetailWeights = Ints(f[3]);

    if (const auto table = LuckySpinWheel::RetainTable(reward)) {
        fuzz::Require(reward.rewardId == ZuReward::RewardType::LuckyWheel, "a wheel table from another reward");
        fuzz::Require(table->bonusNum.size() == 5 && table->weights.size() == 5, "a wheel table of other than five slots");
        for (int coins : table->bonusNum) fuzz::Require(coins >= 0, "a wheel slot that takes coins");
        RequirePicks(table->weights, "the retention wheel");
    }
    if (const auto chests = LuckySpinWheel::RetainChestCoins(reward)) {
        fuzz::Require(chests->size() == 1 || chests->size() == 2, "other than one or two chests");
        for (int coins : *chests) fuzz::Require(coins >= 0, "a chest that takes coins");
    }

    const int stored = fuzz::IntField(f[4]);
    const int set = LuckySpinWheel::WeightSetOf(stored);
    fuzz::Require(set >= 0 && set <= 3, "a claim count outside the four sets");
    fuzz::Require(LuckySpinWheel::IsStoredClaimCountInRange(stored) == (set == stored), "a stray count kept as it stands");
    RequirePicks(LuckySpinWheel::InGameTable(set).weights, "the in-game wheel");
    return 0;
}
