// The device-save upload, which runs on the win (or purchase, or chest claim) that triggers it.
//   BM_BackupWithDeviceID/N the backup document of a full profile (the player's records plus N more
//                           backed-up keys of each kind; a long career holds about 100) and the
//                           simulated push that stores it beside the data folder, written beside and
//                           renamed over. Goal: at most 4 ms at N = 100, well inside one 60 fps frame
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "android/ClassRegistry.h"
#include "android/MessageQueue.h"
#include "android/sim/Simulator.h"
#include "engine/core/Debug.h"
#include "engine/core/PlayerLoop.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/bridge/Platform.h"
#include "platform/cloud/TaskBackup.h"
#include "tasks/framework/TasksMgr.h"

namespace {

void BM_BackupWithDeviceID(benchmark::State& state) {
    engine::Debug::echo = false;
    engine::PlayerLoop::ResetForTests();
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    Platform::ResetForTests();
    android::Simulator::S().ResetForTests();
    DataMgr::S().Reset();
    TasksMgr::s_registryForTests = [] { return std::vector<std::shared_ptr<BasicTask>>{std::make_shared<TaskBackup>()}; };
    TasksMgr::S().Init();
    TasksMgr::SetTaskSettingBool(TaskID::Backup, TaskBackup::kIsSelectedSave, true, false, true);
    Player& player = DataMgr::S().player();
    player.set_coins(123456);
    player.set_totalExp(98765);
    PlayerPrefsMgr::KeyMap keys;
    for (int i = 0; i < state.range(0); ++i) {
        const std::string n = std::to_string(i);
        engine::PlayerPrefs::SetInt("Bench_int_" + n, i * 7919);
        engine::PlayerPrefs::SetFloat("Bench_float_" + n, i * 0.37f);
        engine::PlayerPrefs::SetString("Bench_text_" + n, "AAAAB,AAAAC,AAAAD," + n);
        keys["Bench_int_" + n] = PlayerPrefsMgr::ValueType::Int;
        keys["Bench_float_" + n] = PlayerPrefsMgr::ValueType::Float;
        keys["Bench_text_" + n] = PlayerPrefsMgr::ValueType::String;
    }
    PlayerPrefsMgr::AddBackupKeys(keys);
    PlayerPrefsMgr::Backup();  // the registry written once, as the game has it by the time it uploads
    size_t bytes = 0;
    for (auto _ : state) {
        TaskBackup::BackupWithDeviceID();
        state.PauseTiming();
        auto pushes = android::ClassRegistry::S().CallsTo("com.sorvik.velmargameshow.VelmarCloud", "pushDeviceData");
        if (pushes.size() != 1) state.SkipWithError("no upload");
        else bytes = std::get<std::string>(pushes[0].args[1]).size();
        android::ClassRegistry::S().ClearCalls();
        android::MessageQueue::S().Clear();
        state.ResumeTiming();
    }
    state.counters["document_bytes"] = static_cast<double>(bytes);
    state.counters["keys"] = static_cast<double>(PlayerPrefsMgr::backupKeyMap().size());
    TasksMgr::s_registryForTests = nullptr;
    TasksMgr::S().Init();
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    android::Simulator::S().ResetForTests();
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_BackupWithDeviceID)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
