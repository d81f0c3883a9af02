// A game-server answer as the client judges it: the first two bytes are the status, the rest the answer
// text. Every answer raises the answer event exactly once, a failure or an error with no result and a
// text, a result only as an object or a list; the reward manager's handler reads only what was posted,
// so its reward stays empty and no coin moves.
#include "FuzzSupport.h"
#include "engine/core/PlayerLoop.h"
#include "engine/net/WebRequest.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "platform/server/ZuIServer.h"
#include "platform/server/ZuRewardMgr.h"

namespace {

using Json = nlohmann::ordered_json;
int s_raised = 0;
int s_rewards = 0;
Json s_result;
std::string s_error;

void Start()
{
    ZuIServer* server = ZuIServer::Current();
    fuzz::Require(server != nullptr, "no client");
    server->eventGetRewards.Add([](const Json& r, const std::string& e, const Json&) {
        ++s_raised;
        s_result = r;
        s_error = e;
    });
    // Subscribes the manager; with the shipped empty base address its request fails at once.
    ZuRewardMgr::S().GetReward(ZuReward::RewardType::LuckyWheel);
    ZuRewardMgr::S().eventRewardResult.Add([](int id, bool) {
        ++s_rewards;
        fuzz::Require(id == 1, "the reward's id came from elsewhere than the post data");
    });
    engine::PlayerLoop::Tick(1.0 / 60);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const long status = static_cast<long>(data[0]) << 8 | data[1];
    const std::string text(fuzz::Text(data + 2, size - 2));
    const engine::WebResponse response = engine::WebResponse::FromAnswer(status, text);
    const int coins = DataMgr::S().player().coins();
    s_raised = 0;
    s_rewards = 0;
    const Json postData = {{"uid", "device"}, {"id", 1}};
    ZuIServer::OnResponse(response, postData, ZuIServer::Current()->eventGetRewards);
    fuzz::Require(s_raised == 1 && s_rewards == 1, "an answer was not reported exactly once");
    fuzz::Require(s_result.is_null() || s_result.is_object() || s_result.is_array(), "a result of another kind");
    fuzz::Require(s_result.is_null() || s_error.empty(), "a result came with an error");
    if (response.failed())
        fuzz::Require(s_result.is_null() && !s_error.empty(), "a failed request gave a result or no error text");
    if (status < 200 || status >= 300)
        fuzz::Require(response.failed(), "status " + std::to_string(status) + " passed as an answer");
    fuzz::Require(ZuRewardMgr::S().reward().rewardId == ZuReward::RewardType::None &&
                      ZuRewardMgr::S().reward().rewardDetailNums.empty(),
                  "an answer filled the reward");
    fuzz::Require(DataMgr::S().player().coins() == coins, "an answer moved coins");
    return 0;
}
