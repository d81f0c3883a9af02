#pragma once
// The server reward the retention spin and chest dialogs ask for. Nothing fills the held reward from
// an answer, so it reads as empty; an answer only reports its id and whether it carried no error.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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

    // The manager; none once the application is quitting.
    static ZuRewardMgr* Instance();

    const ZuReward& reward() const { return m_reward; }

    OnRewardResult eventRewardResult;

    // Asks the server for the reward; the answer raises eventRewardResult.
    void GetReward(ZuReward::RewardType rewardId);

private:
    friend class Tessel::TSingleton<ZuRewardMgr>;
    ZuRewardMgr() = default;
    void OnGetRewards(const nlohmann::ordered_json& result, const std::string& error,
                      const nlohmann::ordered_json& postData);
    ZuReward m_reward;
};
