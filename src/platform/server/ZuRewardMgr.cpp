/*
 * Requests a reward from the server and tells listeners how the request ended. GetReward
 * subscribes OnGetRewards and sends the id; the handler takes that id back from the posted data.
 */
#include "platform/server/ZuRewardMgr.h"

#include "foundation/storage/JsonHelper.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/server/ZuIServer.h"

ZuRewardMgr* ZuRewardMgr::Instance() {
    if (HbVessaMessenger::applicationIsQuitting) return nullptr;
    return &S();
}

void ZuRewardMgr::GetReward(ZuReward::RewardType rewardId) {
    ZuIServer* server = ZuIServer::Current();
    if (!server) return;  // quitting
    // Removed before it is added, so repeated requests leave one subscription and one result per
    // answer.
    server->eventGetRewards.Remove(this, &ZuRewardMgr::OnGetRewards);
    server->eventGetRewards.Add(this, &ZuRewardMgr::OnGetRewards);
    server->GetRewards(static_cast<int>(rewardId));
}

void ZuRewardMgr::OnGetRewards(const nlohmann::ordered_json& /*result*/, const std::string& error,
                               const nlohmann::ordered_json& postData) {
    // Only what was posted is read: no answer sets the reward or pays anything.
    const int id = JsonHelper::GetInt(postData, "id", 0);
    m_reward = ZuReward{};
    if (eventRewardResult.size() > 0) eventRewardResult(id, error.empty());
}
