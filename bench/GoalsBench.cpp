// The daily goals at 1080 x 1920 on the virtual clock.
//   BM_GoalsOnNewDay          a new day's reset: the stored progress cleared, every goal reset (each write
//                             stores the whole set and announces it), the progress read again, the day
//                             stored. Goal: at most 0.1 ms
//   BM_GoalsDialogOpenFrame   the goals dialog opened and its first frame of the loop (boxes, three rows
//                             built and filled). Goal: at most 3 ms
//   BM_GoalsClaimFrame        one frame of the loop while the dialog claims all three goals (stamps,
//                             tokens, bar, chest popups). Goal: at most 1 ms
#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "foundation/adapt/OrientatableCanvas.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/services/GameDefines.h"
#include "foundation/ui/NotificationMgr.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/framework/TasksMgr.h"
#include "tasks/ui/DailyGoalDialog.h"
#include "tasks/ui/DailyGoalRewardDialog.h"
#include "tasks/ui/DailyGoalsUI.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
using Type = TaskDailyGoals::DailyGoalType;

// A fresh store, the goals task of a new start, and (with `ui`) the game scene's interface canvas with
// a coin display that reports its end at once.
TaskDailyGoals* Fresh(bool ui) {
    engine::Debug::echo = false;
    engine::PlayerLoop::ResetForTests();
    Tessel::EventSystem::S().OnCacheReset();
    UIMgr::S().Reset();
    NotificationMgr::S().Reset();
    engine::PlayerPrefs::DeleteAll();
    DataMgr::S().Reset();
    TasksMgr::S().Init();
    TaskDailyGoals* task = TaskDailyGoals::S();
    task->OnStart();
    task->OnNewDay();
    if (ui) {
        engine::Screen::SetSize(1080, 1920);
        engine::SortingLayer::Define({UIMgr::kPopupLayer, UIMgr::kSystemLayer});
        GameDefines* defines = GameDefines::BuildTemplate()->GetComponent<GameDefines>();
        engine::DontDestroyOnLoad(defines->gameObject());
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
        auto* canvas = go->AddComponent<engine::Canvas>();
        go->AddComponent<OrientatableCanvas>();
        UIMgr::S().uiCanvas = canvas;
        DailyGoalsUI::Register();
        Tessel::EventSystem::S().Register(UICommonMessage::RefreshCoins, engine::ListenerId::Token(),
                                          [](int, const Tessel::Args& a) {
                                              if (a[2].has_value()) std::any_cast<std::function<void()>>(a[2])();
                                          });
    }
    return task;
}

void FinishAll(TaskDailyGoals* task) {
    for (const auto& goal : task->GetAllDailyGoals()) goal->set_progress(goal->conditionValue);
}

// The benchmarks measure nothing without the goal table.
bool Missing(benchmark::State& state, TaskDailyGoals* task) {
    if (task && task->GetAllDailyGoals().size() == 3) return false;
    state.SkipWithError("the goal table did not load");
    return true;
}

void BM_GoalsOnNewDay(benchmark::State& state) {
    TaskDailyGoals* task = Fresh(false);
    if (Missing(state, task)) return;
    for (auto _ : state) {
        state.PauseTiming();
        FinishAll(task);
        task->SetSettingInt(TaskDailyGoals::kDayName, 0, false, true);
        state.ResumeTiming();
        task->OnNewDay();
    }
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GoalsOnNewDay)->Unit(benchmark::kMicrosecond);

void BM_GoalsDialogOpenFrame(benchmark::State& state) {
    if (Missing(state, Fresh(true))) return;
    for (auto _ : state) {
        DailyGoalDialog::Show(false, 0, nullptr);
        engine::PlayerLoop::Tick(kDt);
        state.PauseTiming();
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::DailyGoalDialog);
        if (!go || go->GetComponent<DailyGoalDialog>()->m_cells.size() != 3) {
            state.SkipWithError("the dialog did not build its rows");
            break;
        }
        UIMgr::S().CloseUIDialog(UIDialogName::DailyGoalDialog);
        engine::PlayerLoop::Tick(kDt);
        state.ResumeTiming();
    }
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GoalsDialogOpenFrame)->Unit(benchmark::kMillisecond);

void BM_GoalsClaimFrame(benchmark::State& state) {
    TaskDailyGoals* task = Fresh(true);
    if (Missing(state, task)) return;
    int chests = 0;
    auto claim = [task] {
        for (const auto& goal : task->GetAllDailyGoals()) goal->ResetRecord();
        FinishAll(task);
        task->ProcessDailyGoals(1.5f, nullptr);
        engine::PlayerLoop::Tick(kDt);  // the opening frame, measured on its own above
    };
    claim();
    for (auto _ : state) {
        engine::PlayerLoop::Tick(kDt);
        state.PauseTiming();
        if (engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::DailyGoalRewardDialog))
        {
            go->GetComponent<DailyGoalRewardDialog>()->onClickDone();
            ++chests;
        }
        if (!UIMgr::S().GetOpenedUIDialogByName(UIDialogName::DailyGoalDialog)) {
            engine::PlayerLoop::Tick(kDt);
            claim();
        }
        state.ResumeTiming();
    }
    // Chest popups per frame measured: the claims did run.
    state.counters["chests_per_kframe"] = 1000.0 * chests / static_cast<double>(state.iterations());
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GoalsClaimFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
