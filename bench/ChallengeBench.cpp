// The daily challenge on 7 March 2024 (UTC), at 1080 x 1920.
//   BM_ChallengeRefreshRecord   the medal table and both held months rebuilt with "FirstDay" ten years
//                               back (121 months read). Goal: at most 0.5 ms
//   BM_CalendarOpeningFrame     the calendar opened and its first frame of the loop: the grid builds its
//                               42 cells and the dialog draws itself. Goal: at most 4 ms of update
//   BM_CalendarLaterFrame       a frame of the loop with the calendar open. Goal: at most 1 ms
//   BM_WinDialogStampFrame      a frame of the loop while the win dialog stamps the day and runs the bar.
//                               Goal: at most 1 ms
#include <benchmark/benchmark.h>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/GameDefines.h"
#include "foundation/storage/DateTime.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/framework/TasksMgr.h"
#include "tasks/ui/ChallengeDialogs.h"
#include "tasks/ui/DailyChallengeDialog.h"
#include "tasks/ui/InGameDailyChallengeDialog.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

TaskDailyChallenge& FreshTask() {
    engine::Debug::echo = false;
    engine::PlayerLoop::ResetForTests();
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    engine::Clock::SetTimeZoneForTests("UTC");
    engine::Clock::SetNowForTests(DateTime(2024, 3, 7, 12, 0, 0, DateTime::Kind::Utc).wallMillis());
    PlayerPrefsMgr::SetInt("Task_6_FirstDay", static_cast<int>(DateTime::DaysFromCivil(2014, 3, 1) * 86400), false);
    DataMgr::S().Reset();
    TasksMgr::S().Init();
    TaskDailyChallenge* task = TaskDailyChallenge::S();
    task->RefreshRecord();
    return *task;
}

// A UI manager over a canvas scaled from the portrait reference, the challenge's templates registered.
TaskDailyChallenge& FreshScreen() {
    TaskDailyChallenge& task = FreshTask();
    engine::Screen::SetSize(1080, 1920);
    UIMgr::S().Reset();
    engine::SortingLayer::Define({UIMgr::kPopupLayer, UIMgr::kSystemLayer});
    engine::DontDestroyOnLoad(GameDefines::BuildTemplate());
    auto* go = engine::GameObject::Create("Canvas");
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
    UIMgr::S().uiCanvas = go->AddComponent<engine::Canvas>();
    RegisterChallengeDialogs();
    return task;
}

void BM_ChallengeRefreshRecord(benchmark::State& state) {
    TaskDailyChallenge& task = FreshTask();
    for (auto _ : state) task.RefreshRecord();
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_ChallengeRefreshRecord)->Unit(benchmark::kMicrosecond);

void BM_CalendarOpeningFrame(benchmark::State& state) {
    FreshScreen();
    for (auto _ : state) {
        DailyChallengeDialog::Show(-1, nullptr);
        engine::PlayerLoop::Tick(kDt);
        state.PauseTiming();
        UIMgr::S().CloseUIDialog(UIDialogName::DailyChallenge);
        engine::PlayerLoop::Tick(kDt);
        state.ResumeTiming();
    }
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_CalendarOpeningFrame)->Unit(benchmark::kMillisecond);

void BM_CalendarLaterFrame(benchmark::State& state) {
    FreshScreen();
    DailyChallengeDialog::Show(-1, nullptr);
    engine::PlayerLoop::Run(3, kDt);
    for (auto _ : state) engine::PlayerLoop::Tick(kDt);
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_CalendarLaterFrame)->Unit(benchmark::kMillisecond);

void BM_WinDialogStampFrame(benchmark::State& state) {
    TaskDailyChallenge& task = FreshScreen();
    bool open = false;
    const auto reopen = [&] {
        task.set_playingChallenge(task.currentMonthlyRecord()->selectedDailyRecord()->challenges);
        open = true;
        InGameDailyChallengeDialog::Show([&] { open = false; });
        // Past the slide-in, to where the crown leaves for the day.
        for (int i = 0; i < 75; ++i) engine::PlayerLoop::Tick(kDt);
    };
    reopen();
    for (auto _ : state) {
        engine::PlayerLoop::Tick(kDt);
        if (!open) {
            state.PauseTiming();
            engine::PlayerLoop::Tick(kDt);
            reopen();
            state.ResumeTiming();
        }
    }
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_WinDialogStampFrame)->Unit(benchmark::kMillisecond);

}  // namespace
