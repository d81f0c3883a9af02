// The game as it starts: the three scenes on the virtual clock and the game page at 1080 x 1920.
//   BM_StartToFirstFrame      a fresh process state to scene "preloading" drawn once offscreen. Goal: at
//                             most 100 ms
//   BM_StartToGamePage        a fresh process state to the game page's first frame, the clock stepping
//                             1/60 s a frame as fast as the machine allows (the designed waits cost no
//                             wall time), no consent asked
//   BM_GamePageFrameUpdate    one frame of the loop on the game page after the deal (table, bars). Goal:
//                             at most 1 ms
//   BM_GamePageOffscreenDraw  drawing that page in memory
//   BM_MenuQuietFrame         one frame of the in-game menu at rest over that page, its floating spin
//                             button shown; "redraws" counts the share of frames that changed the picture
//                             (only the attention animations and a count-down should)
//   BM_TurningWheelFrame      one frame, update and draw, of the menu wheel turning at full speed
// The resident memory after the deal is reported as the counter "rss_MB" (goal: at most 80 MB).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/core/VisibleState.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/luckyspin/LuckySpinDialog.h"
#include "shell/HomeDialog.h"
#include "shell/Scenes.h"
#include "support/FreshProcess.h"

namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr engine::Color kClear{0.05f, 0.25f, 0.16f, 1};

void FreshProcess()
{
    engine::Debug::echo = false;
    test_support::ResetProcess([] {
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::SetSize(1080, 1920);
    });
}

bool OnGamePage() { return engine::GameObject::Find("Canvas/GamePage") != nullptr; }

double ResidentMB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_StartToFirstFrame(benchmark::State& state)
{
    engine::SoftwareRenderer out(1080, 1920);
    for (auto _ : state) {
        state.PauseTiming();
        FreshProcess();
        state.ResumeTiming();
        engine::SceneManager::LoadScene(Scenes::kFirstScene);
        engine::PlayerLoop::Tick(kDt);
        engine::UISystem::S().Render(out, kClear);
    }
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

void BM_StartToGamePage(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        FreshProcess();
        state.ResumeTiming();
        engine::SceneManager::LoadScene(Scenes::kFirstScene);
        for (int i = 0; i < 600 && !OnGamePage(); ++i) engine::PlayerLoop::Tick(kDt);
        engine::PlayerLoop::Tick(kDt);
    }
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_StartToGamePage)->Unit(benchmark::kMillisecond);

// The game page after its opening deal.
void DealtGamePage()
{
    FreshProcess();
    engine::SceneManager::LoadScene(Scenes::kFirstScene);
    for (int i = 0; i < 600 && !OnGamePage(); ++i) engine::PlayerLoop::Tick(kDt);
    engine::PlayerLoop::RunFor(4, kDt);
}

void BM_GamePageFrameUpdate(benchmark::State& state)
{
    DealtGamePage();
    state.counters["rss_MB"] = ResidentMB();
    for (auto _ : state) engine::PlayerLoop::Tick(kDt);
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GamePageFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_GamePageOffscreenDraw(benchmark::State& state)
{
    DealtGamePage();
    engine::SoftwareRenderer out(1080, 1920);
    for (auto _ : state) engine::UISystem::S().Render(out, kClear);
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GamePageOffscreenDraw)->Unit(benchmark::kMillisecond);

void BM_MenuQuietFrame(benchmark::State& state)
{
    DealtGamePage();
    HomeDialog::Show(nullptr, nullptr);
    engine::PlayerLoop::RunFor(6, kDt);  // the pop-in and the spin button's appearance
    int64_t frames = 0, changed = 0;
    for (auto _ : state) {
        const uint64_t before = engine::VisibleState::version();
        engine::PlayerLoop::Tick(kDt);
        ++frames;
        changed += engine::VisibleState::version() != before;
    }
    state.counters["redraws"] = frames ? static_cast<double>(changed) / static_cast<double>(frames) : 0;
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_MenuQuietFrame)->Unit(benchmark::kMicrosecond);

void BM_TurningWheelFrame(benchmark::State& state)
{
    DealtGamePage();
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::FullScreenLuckySpinDialog);
    LuckySpinDialog* wheel = go ? go->GetComponent<LuckySpinDialog>() : nullptr;
    engine::PlayerLoop::Tick(kDt);
    if (wheel && wheel->m_mainButton) wheel->m_mainButton->onClick();
    engine::PlayerLoop::RunFor(2, kDt);  // at full speed
    engine::SoftwareRenderer out(1080, 1920);
    for (auto _ : state) {
        engine::PlayerLoop::Tick(kDt);
        engine::UISystem::S().Render(out, kClear);
    }
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_TurningWheelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
