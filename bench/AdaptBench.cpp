// The game page's orientation work with every placed adapter and inset (the tool bar's banner inset,
// the settings panel's fit when open), on the virtual clock at 1080 x 1920:
//   BM_GamePageFlip        one flip to 1920 x 1080 or back, and the frame that follows it
//   BM_GamePageSizeStep    one size step of a window being dragged (one pixel wider or back), and its frame
//   BM_GamePageQuietFrame  a frame with nothing changing: no adapter works in it
#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "shell/Scenes.h"
#include "support/FreshProcess.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

void GamePage()
{
    engine::Debug::echo = false;
    test_support::ResetProcess([] {
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::SetSize(1080, 1920);
    });
    engine::SceneManager::LoadScene(Scenes::kFirstScene);
    for (int i = 0; i < 600 && !engine::GameObject::Find("Canvas/GamePage"); ++i) engine::PlayerLoop::Tick(kDt);
    engine::PlayerLoop::RunFor(4, kDt);
}

void BM_GamePageFlip(benchmark::State& state)
{
    GamePage();
    bool portrait = true;
    for (auto _ : state) {
        portrait = !portrait;
        engine::Screen::SetSize(portrait ? 1080 : 1920, portrait ? 1920 : 1080);
        engine::PlayerLoop::Tick(kDt);
    }
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GamePageFlip)->Unit(benchmark::kMillisecond);

void BM_GamePageSizeStep(benchmark::State& state)
{
    GamePage();
    bool wider = false;
    for (auto _ : state) {
        wider = !wider;
        engine::Screen::SetSize(wider ? 1081 : 1080, 1920);
        engine::PlayerLoop::Tick(kDt);
    }
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GamePageSizeStep)->Unit(benchmark::kMillisecond);

void BM_GamePageQuietFrame(benchmark::State& state)
{
    GamePage();
    for (auto _ : state) engine::PlayerLoop::Tick(kDt);
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GamePageQuietFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
