// The game as it starts: the three scenes on the virtual clock and the game page at 1080 x 1920.
//   BM_StartToFirstFrame      a fresh process state to scene "preloading" drawn once offscreen. Goal: at
//                             most 100 ms
//   BM_StartToGamePage        a fresh process state to the game page's first frame, the clock stepping
//                             1/60 s a frame as fast as the machine allows (the designed waits cost no
//                             wall time), no consent asked
//   BM_GamePageFrameUpdate    one frame of the loop on the game page after the deal (table, bars). Goal:
//                             at most 1 ms
//   BM_GamePageOffscreenDraw  drawing that page in memory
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
#include "engine/ui/UISystem.h"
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

}  // namespace
