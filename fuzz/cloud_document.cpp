// A device save pulled from the cloud at start, through the backup task: the answer's document meets
// the version test and the backed-up data reader. Any document reads without a fault; the task then
// either settles (nothing usable), skips this version (no usable version mark, or a newer one) or
// offers the choice, and nothing restores by itself: the player's store keeps its coins, the task
// framework keeps ticking and no scene is loaded. A mark that gives no version number says so in the
// log.
//
// Input: the document text the service answers with.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "android/ClassRegistry.h"
#include "android/MessageQueue.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "platform/bridge/Platform.h"
#include "platform/cloud/KrCloud.h"
#include "platform/cloud/TaskBackup.h"
#include "tasks/framework/TasksMgr.h"

namespace {
constexpr int kCoins = 4321;
std::string s_document;
// The document as the answer carried it: a byte that is no UTF-8 arrives replaced.
std::string s_delivered;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    TasksMgr::s_registryForTests = [] { return std::vector<std::shared_ptr<BasicTask>>{std::make_shared<TaskBackup>()}; };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::FreshStore(2024, 5, 10);
    const fuzz::DeviceRun device;
    engine::PlayerLoop::ResetForTests();
    Platform::ResetForTests();
    Platform::Init();
    KrCloud::ResetForTests();
    KrCloud::Start("parlorcardsxv");
    DataMgr::S().Reset();
    DataMgr::S().player().set_coins(kCoins);
    s_document.assign(reinterpret_cast<const char*>(data), size);
    android::ClassRegistry::S().RegisterStatic(
        "com.sorvik.velmargameshow.VelmarCloud", "pullDeviceData",
        android::Method(android::JavaType::Void, {android::JavaType::String}, [](const android::JavaArgs&) {
            nlohmann::json answer{{"errcode", 0}, {"data", std::string(s_document)}};
            const std::string text = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            s_delivered = nlohmann::json::parse(text)["data"].get<std::string>();
            android::MessageQueue::S().PostToReceiver("onCloudPullDeviceData", text);
            return android::JavaValue();
        }));
    TasksMgr::S().Init();
    TasksMgr::S().OnStart();
    engine::PlayerLoop::Tick(1.0 / 60);
    fuzz::Require(android::MessageQueue::S().pendingCount() == 0, "the answer was not delivered");
    const bool settled = TaskBackup::isSelectedSave(), skipped = TaskBackup::skipThisVersion();
    const TaskBackup* task = TaskBackup::S();
    fuzz::Require(task != nullptr, "no backup task");
    const bool offered = task->choiceTimerId() != -1;
    fuzz::Require(int(settled) + int(skipped) + int(offered) == 1, "the pull ended in " + std::to_string(int(settled) + int(skipped) + int(offered)) + " outcomes");
    if (offered)
        fuzz::Require(TaskBackup::PassesVersionTest(JsonHelper::Json::parse(s_delivered, nullptr, false)),
                      "a choice offered past the version test");
    fuzz::Require(DataMgr::S().player().coins() == kCoins, "the store changed by itself");
    fuzz::Require(TasksMgr::S().running(), "the task framework stopped");
    fuzz::Require(!engine::SceneManager::isLoadPending(), "a scene load without a choice");
    TasksMgr::S().Init();
    DataMgr::S().Reset();
    return 0;
}
