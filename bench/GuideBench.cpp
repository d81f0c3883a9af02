// The game page with the tutorial finger looping and the developer readouts on.
//   BM_GamePageFrameWithFingerAndReadout   one frame of the loop on the dealt game page while a free
//                                          finger loops on a guide target and the frame-rate readout
//                                          and sampler run. Goal: at most 1 ms of update
//   BM_GamePageDrawListWithFingerAndReadout  the draw list of that page, the immediate-mode labels
//                                          included
#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "shell/CalculateFPS.h"
#include "shell/FPSDisplay.h"
#include "shell/Scenes.h"
#include "support/FreshProcess.h"
#include "tasks/ui/GuideButton.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

// The dealt game page with a looping finger on one of its buttons and both readouts on.
bool GuidedGamePage() {
    engine::Debug::echo = false;
    test_support::ResetProcess([] {
        engine::PlayerPrefs::DeleteAll();
        engine::Screen::SetSize(1080, 1920);
    });
    engine::SceneManager::LoadScene(Scenes::kFirstScene);
    for (int i = 0; i < 600 && !engine::GameObject::Find("Canvas/GamePage"); ++i) engine::PlayerLoop::Tick(kDt);
    engine::PlayerLoop::RunFor(4, kDt);
    engine::GameObject* page = engine::GameObject::Find("Canvas/GamePage");
    engine::Button* button = page ? page->GetComponentInChildren<engine::Button>() : nullptr;
    if (!button) return false;
    auto* target = button->gameObject()->AddComponent<GuideButton>();
    target->guideTag = "Bench";
    target->ShowFreeGuide(nullptr);
    auto* readout = engine::GameObject::Create("FPSDisplay")->AddComponent<FPSDisplay>();
    auto* sampler = engine::GameObject::Create("CalculateFPS")->AddComponent<CalculateFPS>();
    sampler->set_drawOnGUI(true);
    engine::PlayerLoop::RunFor(2, kDt);
    // A release build has no "Fps" switch: the readout turned itself off when it started.
    readout->gameObject()->SetActive(true);
    engine::PlayerLoop::Tick(kDt);
    return target->m_tfGuideEffect.get() != nullptr;
}

void BM_GamePageFrameWithFingerAndReadout(benchmark::State& state) {
    if (!GuidedGamePage()) {
        state.SkipWithError("no finger on the game page");
        return;
    }
    for (auto _ : state) engine::PlayerLoop::Tick(kDt);
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GamePageFrameWithFingerAndReadout)->Unit(benchmark::kMicrosecond);

void BM_GamePageDrawListWithFingerAndReadout(benchmark::State& state) {
    if (!GuidedGamePage()) {
        state.SkipWithError("no finger on the game page");
        return;
    }
    engine::DrawList list;
    for (auto _ : state) {
        list.Clear();
        engine::UISystem::S().Build(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    engine::PlayerLoop::ResetForTests();
}
BENCHMARK(BM_GamePageDrawListWithFingerAndReadout)->Unit(benchmark::kMicrosecond);

}  // namespace
