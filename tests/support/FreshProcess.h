#pragma once
// What a new process of the game starts without, for tests and benchmarks that run the whole game in
// one process: the engine's loop, the once-per-process flags, the platform's records, the data, the
// tasks and the scenes.
#include <functional>

#include "android/ClassRegistry.h"
#include "android/sim/Simulator.h"
#include "engine/core/PlayerLoop.h"
#include "foundation/data/DataMgr.h"
#include "platform/ad/ADMgr.h"
#include "platform/attribution/ZuAdjust.h"
#include "platform/bridge/Platform.h"
#include "platform/cloud/KrCloud.h"
#include "platform/statistics/KrSta.h"
#include "shell/Scenes.h"
#include "tasks/framework/TasksMgr.h"

namespace test_support {

// `afterLoop` runs once the engine's loop is reset (it resets the screen), before the game's own
// parts start again: where a benchmark clears the store and sets the screen size.
inline void ResetProcess(const std::function<void()>& afterLoop = nullptr) {
    engine::PlayerLoop::ResetForTests();
    if (afterLoop) afterLoop();
    Platform::ResetForTests();
    // The platform's reset drops the ad manager's subscriptions to the ad bridge; a new process
    // makes them again, and starts with no cool-downs or listeners.
    ADMgr::S().ResetForTests();
    KrSta::ResetForTests();
    KrCloud::ResetForTests();
    ZuAdjust::ResetForTests();
    android::Simulator::S().ResetForTests();
    DataMgr::S().Reset();
    TasksMgr::S().Init();
    android::ClassRegistry::S().ClearCalls();
    Scenes::Register();
}

}  // namespace test_support
