#include "rewards/starchest/TaskStarChest.h"

#include "engine/core/Random.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"

void TaskStarChest::OpenOnce() {
    if (realStars() < targetStars()) return;
    m_rewardInfos.clear();
    RewardInfo coins;
    coins.rewardType = RewardType::Coin;
    coins.coins = engine::Random::Range(10, 20);
    m_rewardInfos.push_back(coins);
    Player& player = DataMgr::S().player();
    player.set_coins(Tessel::SaturatingAdd(player.coins(), coins.coins));
    set_realStars(0);
    set_displayedStars(0);
    set_openStarChestCount(Tessel::SaturatingAdd(openStarChestCount(), 1));
}
