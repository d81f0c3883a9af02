// The theme bag over the game page.
//   BM_BagScrolledFrame/page   one frame of the game page with the in-game bag open on a page while
//                              its list scrolls (grid pages 0, 1, 3, 4; the card-face table 2).
//                              Goal: within the game page's frame goal, at most 1 ms (BM_GamePageFrameUpdate)
#include <benchmark/benchmark.h>

#include "android/sim/Simulator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/data/DataMgr.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/ui/UIMgr.h"
#include "platform/bridge/Platform.h"
#include "rewards/theme/CardFaceTableView.h"
#include "rewards/theme/InGameBagDialog.h"
#include "shell/Scenes.h"
#include "tasks/framework/TasksMgr.h"

namespace {

// Times single ticks of the frame loop while the bag's list is kept moving. Each call starts from
// reset state, loads the first scene, waits for the game page, opens the bag on the page named by
// the benchmark argument and picks that page's scroll view. All of this runs before the timed
// loop.
constexpr double kDt = 1.0 / 60.0;

void BM_BagScrolledFrame(benchmark::State& state) {
    const int page = static_cast<int>(state.range(0));
    engine::Debug::echo = false;
    engine::PlayerLoop::ResetForTests();
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    Platform::ResetForTests();
    android::Simulator::S().ResetForTests();
    DataMgr::S().Reset();
    TasksMgr::S().Init();
    engine::Screen::SetSize(1080, 1920);
    // Set after DeleteAll, which would erase it, and before the bag is shown.
    PlayerPrefsMgr::SetInt("Theme_lastThemePageIndex", page, true);
    Scenes::Register();
    engine::SceneManager::LoadScene(Scenes::kFirstScene);
    // Stops as soon as the page exists, or after 600 ticks, ten seconds of virtual time.
    for (int i = 0; i < 600 && !engine::GameObject::Find("Canvas/GamePage"); ++i) engine::PlayerLoop::Tick(kDt);
    engine::PlayerLoop::RunFor(4, kDt);
    InGameBagDialog::Show();
    engine::PlayerLoop::RunFor(1, kDt);
    engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::InGameBagDialog);
    auto* bag = go ? go->GetComponent<InGameBagDialog>() : nullptr;
    if (!bag) {
        state.SkipWithError("no bag");
        return;
    }
    // The card-face page scrolls through its table, the others through the grid view's own object.
    engine::ScrollRect* scroll = page == BagDialog::kCardFacePage
                                     ? bag->m_uTableView->uITable()->ScrollRect()
                                     : bag->m_uGridListView->GetComponent<engine::ScrollRect>();
    float y = 0;
    for (auto _ : state) {
        // A new position each frame keeps the list from resting: 0.05, 0.10 and so on, back to 0
        // once 1 is reached.
        y = y >= 1 ? 0 : y + 0.05f;
        if (scroll) scroll->set_normalizedPosition({0, y});
        engine::PlayerLoop::Tick(kDt);
    }
    engine::PlayerLoop::ResetForTests();
}
// DenseRange includes both ends, so pages 0 to 4 are reported separately.
BENCHMARK(BM_BagScrolledFrame)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
