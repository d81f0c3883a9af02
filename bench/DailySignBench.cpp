// The sign-in and the reminders where time is short.
//   BM_GoingToBackgroundHooks   the reminder tasks' going-to-background hooks with every switch on: the
//                               sign-in reminder, the idle one, the goals reminder, thirty nights, the
//                               next-day noon and four Saturdays (37 notifications and their keys).
//                               Goal: at most 2 ms (a pausing application gets little time)
//   BM_DailySignDialogFrames    frames of the game page with the sign-in dialog open, through the whole
//                               collection and after it; "s_per_frame" is one frame. Goal: at most 1 ms
#include <benchmark/benchmark.h>

#include "android/ClassRegistry.h"
#include "android/sim/Simulator.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/ui/UIMgr.h"
#include "platform/bridge/Platform.h"
#include "shell/Scenes.h"
#include "tasks/TaskDailySign.h"
#include "tasks/TaskIdlePush.h"
#include "tasks/TaskNightPush.h"
#include "tasks/TaskNoonPush.h"
#include "tasks/framework/TasksMgr.h"
#include "tasks/ui/DailySignDialog.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

void FreshStore() {
    engine::Debug::echo = false;
    engine::PlayerLoop::ResetForTests();
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    Platform::ResetForTests();
    android::Simulator::S().ResetForTests();
    DataMgr::S().Reset();
    TasksMgr::S().Init();
    android::ClassRegistry::S().ClearCalls();
}

void BM_GoingToBackgroundHooks(benchmark::State& state) {
    FreshStore();
    engine::Clock::SetTimeZoneForTests("UTC");
    // A Friday afternoon with wins and one goal claimed: every reminder has something to schedule.
    int64_t now = static_cast<int64_t>(DateTime(2024, 5, 10, 14, 0, 0, DateTime::Kind::Utc).ToUniversalTime().wallMillis());
    DataMgr::S().player().set_dailyWinCount(3);
    TaskNightPush::finishedAndClaimedCountForTests = [] { return 1; };
    TaskDailySign& sign = *TaskDailySign::S();
    TaskIdlePush& idle = *TaskIdlePush::S();
    TaskNightPush& night = *TaskNightPush::S();
    TaskNoonPush& noon = *TaskNoonPush::S();
    engine::Clock::SetNowForTests(now);
    sign.SetTodayIsSigned(1);
    for (auto _ : state) {
        state.PauseTiming();
        now += 3000;  // past the idle reminder's two seconds
        engine::Clock::SetNowForTests(now);
        android::ClassRegistry::S().ClearCalls();
        state.ResumeTiming();
        sign.OnEnterBackground();
        idle.OnEnterBackground();
        night.OnEnterBackground();
        noon.OnEnterBackground();
    }
    state.counters["notifications"] = static_cast<double>(android::Simulator::S().notifications.size());
    TaskNightPush::finishedAndClaimedCountForTests = nullptr;
    engine::Clock::SetNowForTests(std::nullopt);
    engine::Clock::SetTimeZoneForTests("");
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GoingToBackgroundHooks)->Unit(benchmark::kMicrosecond);

void BM_DailySignDialogFrames(benchmark::State& state) {
    constexpr int kFrames = 60 * 7;
    FreshStore();
    engine::Screen::SetSize(1080, 1920);
    Scenes::Register();
    engine::SceneManager::LoadScene(Scenes::kFirstScene);
    for (int i = 0; i < 600 && !engine::GameObject::Find("Canvas/GamePage"); ++i) engine::PlayerLoop::Tick(kDt);
    engine::PlayerLoop::RunFor(4, kDt);
    for (auto _ : state) {
        state.PauseTiming();
        UIMgr::S().CloseUIDialog(UIDialogName::DailySignDialog);
        engine::PlayerLoop::Tick(kDt);
        TaskDailySign::S()->ClearDailySignMultipleList();
        DailySignDialog::Show(1, nullptr);
        state.ResumeTiming();
        for (int f = 0; f < kFrames; ++f) engine::PlayerLoop::Tick(kDt);
        state.PauseTiming();
        if (!UIMgr::S().GetOpenedUIDialogByName(UIDialogName::DailySignDialog)) state.SkipWithError("no sign-in dialog");
        state.ResumeTiming();
    }
    state.counters["s_per_frame"] =
        benchmark::Counter(kFrames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_DailySignDialogFrames)->Unit(benchmark::kMillisecond);

}  // namespace
