#pragma once
// The server reward the retention spin and chest dialogs read. Nothing fills it yet, so the held
// reward reads as empty; the request is not sent from here yet.
#include <vector>

#include "engine/core/Delegate.h"
#include "foundation/core/TSingleton.h"

struct ZuReward {
    enum class RewardType { None = 0, LuckyWheel = 1, OneChest = 2, DoubleChest = 3 };
    enum class RewardDetailType { Coin = 1 };

    RewardType rewardId = RewardType::None;
    double expireDate = 0;
    std::vector<RewardDetailType> rewardDetailTypes;
    std::vector<int> rewardDetailNums;
    std::vector<int> rewardDetailWeights;
};

class ZuRewardMgr : public Tessel::TSingleton<ZuRewardMgr> {
public:
    using OnRewardResult = engine::Delegate<void(int rewardId, bool success)>;

    const ZuReward& reward() const { return m_reward; }

    OnRewardResult eventRewardResult;

    void GetReward(ZuReward::RewardType /*rewardId*/) {}

private:
    friend class Tessel::TSingleton<ZuRewardMgr>;
    ZuRewardMgr() = default;
    ZuReward m_reward;
};
