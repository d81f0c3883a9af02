// The Spider table during the opening deal at 1080 x 1920: 54 column and 5 stock card views on their way.
//   BM_TableDealFrameUpdate   one frame of the loop while the deal runs (tweens of every moving view, timers)
//   BM_TableDealOffscreenDraw drawing that table in memory. Goal: at most 4 ms
//   BM_TableDealMovingDraw    the same while the deal runs on: each draw follows a frame of the loop, so the
//                             cards in flight have moved and need fresh scaled copies. Goal: at most 4 ms
//   BM_TableLateOffscreenDraw a table 150 moves into a game, drawn in memory. Goal: at most 4 ms
//   BM_TableQuietFrame        a frame of the window loop at rest: update, then found quiet by the change
//                             counter, so no draw list is built and nothing is drawn. Goal: at most 1 ms;
//                             far less, as it runs sixty times a second while the player thinks
//   BM_TableDealAreaFrame     a frame of the window loop (540 x 960) while the opening deal runs: update,
//                             then drawn again where it changed (cards landing under cards in flight)
//   BM_TableDragFrame         a frame of the window loop (540 x 960) while a card is dragged to and fro:
//                             the pointer moved, update, then drawn again where the card was and is
#include <benchmark/benchmark.h>

#include "cardgame/Card.h"
#include "cardgame/CardUI.h"
#include "cardgame/DataMgr.h"
#include "cardgame/Pile.h"
#include "cardgame/spider/PlayDriver.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderTableCanvas.h"
#include "cardgame/spider/Table.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

using namespace CardGame;
using namespace CardGame::Spider;

namespace {

constexpr double kDt = 1.0 / 60.0;

struct DealTable {
    std::unique_ptr<Round> round;
    SpiderTableCanvas* table = nullptr;

    explicit DealTable(int width = 1080, int height = 1920)
    {
        engine::Debug::echo = false;
        engine::PlayerLoop::ResetForTests();
        engine::Screen::SetSize(width, height);
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        go->AddComponent<engine::CanvasScaler>()->referenceResolution = {1080, 1920};
        go->AddComponent<engine::Canvas>()->UpdatePlacement();
        engine::GameObject* root = SpiderTableCanvas::BuildTemplate();
        root->transform()->SetParent(go->transform(), false);
        root->SetActive(true);
        table = root->GetComponent<SpiderTableCanvas>();
        round = std::make_unique<Round>();
        round->InitByDatas(CardGame::DataMgr::DealFromSeed(7), GameMode::FourSuit);
        table->set_gameRound(round.get());
        engine::PlayerLoop::Run(2, kDt);
    }
    ~DealTable()
    {
        table = nullptr;
        engine::PlayerLoop::ResetForTests();
        round.reset();
    }
    // Starts the opening deal and steps to its first frame.
    void StartDeal()
    {
        table->ShowGame(true);
        while (!table->m_tableAnimation)
            engine::PlayerLoop::Tick(kDt);
    }
    // Steps the deal a frame; once it has landed, starts it again outside the timing.
    void StepDeal(benchmark::State& state)
    {
        if (!table->m_tableAnimation) {
            state.PauseTiming();
            StartDeal();
            state.ResumeTiming();
        }
        engine::PlayerLoop::Tick(kDt);
    }
    int MovingViews() const
    {
        int n = 0;
        for (int id = 0; id < 104; ++id)
            if (CardUI* v = table->GetCardUI(id); v && v->isAnimating())
                ++n;
        return n;
    }
};

void BM_TableDealFrameUpdate(benchmark::State& state)
{
    DealTable t;
    t.StartDeal();
    const int moving = t.MovingViews();
    for (auto _ : state) {
        t.StepDeal(state);
    }
    state.counters["moving_views"] = moving;
}
BENCHMARK(BM_TableDealFrameUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TableDealOffscreenDraw(benchmark::State& state)
{
    DealTable t;
    t.StartDeal();
    engine::PlayerLoop::RunFor(0.8, kDt);  // midway: some cards landed, some in flight, some still waiting
    engine::SoftwareRenderer out(1080, 1920);
    for (auto _ : state)
        engine::UISystem::S().Render(out, engine::Color::black());
    state.counters["graphics"] = static_cast<double>(engine::UISystem::S().lastGraphicCount());
    state.counters["moving_views"] = t.MovingViews();
}
BENCHMARK(BM_TableDealOffscreenDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TableDealMovingDraw(benchmark::State& state)
{
    DealTable t;
    t.StartDeal();
    engine::SoftwareRenderer out(1080, 1920);
    for (auto _ : state) {
        state.PauseTiming();
        if (!t.table->m_tableAnimation)
            t.StartDeal();
        engine::PlayerLoop::Tick(kDt);
        state.ResumeTiming();
        engine::UISystem::S().Render(out, engine::Color::black());
    }
    state.counters["graphics"] = static_cast<double>(engine::UISystem::S().lastGraphicCount());
}
BENCHMARK(BM_TableDealMovingDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TableLateOffscreenDraw(benchmark::State& state)
{
    DealTable t;
    PlayDriver driver(*t.round, 150);
    driver.Play();
    t.table->set_gameRound(t.round.get());
    t.table->ShowGame(false);
    engine::PlayerLoop::RunFor(1.0, kDt);
    engine::SoftwareRenderer out(1080, 1920);
    for (auto _ : state)
        engine::UISystem::S().Render(out, engine::Color::black());
    state.counters["graphics"] = static_cast<double>(engine::UISystem::S().lastGraphicCount());
    state.counters["moves"] = driver.steps();
}
BENCHMARK(BM_TableLateOffscreenDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TableQuietFrame(benchmark::State& state)
{
    DealTable t;
    t.StartDeal();
    engine::PlayerLoop::RunFor(6.0, kDt);  // the deal has landed
    engine::SoftwareRenderer out(1080, 1920);
    engine::UISystem::S().RenderIfChanged(out, engine::Color::black());
    const uint64_t drawn = engine::UISystem::S().framesDrawn();
    for (auto _ : state) {
        engine::PlayerLoop::Tick(kDt);
        engine::UISystem::S().RenderIfChanged(out, engine::Color::black());
    }
    state.counters["frames_drawn"] = static_cast<double>(engine::UISystem::S().framesDrawn() - drawn);
}
BENCHMARK(BM_TableQuietFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TableDealAreaFrame(benchmark::State& state)
{
    DealTable t(540, 960);
    engine::SoftwareRenderer out(540, 960);
    t.StartDeal();
    uint64_t partial = 0, frames = 0;
    for (auto _ : state) {
        t.StepDeal(state);
        if (engine::UISystem::S().RenderIfChanged(out, engine::Color::black())) {
            ++frames;
            const engine::Rect& a = engine::UISystem::S().drawnArea();
            if (a.width * a.height < 540.f * 960.f) ++partial;
        }
    }
    state.counters["partial_share"] = frames ? static_cast<double>(partial) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_TableDealAreaFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_TableDragFrame(benchmark::State& state)
{
    DealTable t(540, 960);
    t.table->ShowGame(false);
    engine::PlayerLoop::RunFor(1.0, kDt);
    engine::SoftwareRenderer out(540, 960);
    engine::UISystem::S().RenderIfChanged(out, engine::Color::black());
    // The middle of the first column's face-up card.
    engine::RectTransform* rt = t.table->GetCardUI(t.round->table()->tableau.piles[0]->cards.back()->cardID)->GetComponent<engine::RectTransform>();
    engine::Vector3 c[4];
    rt->GetWorldCorners(c);
    const engine::Vector2 a = rt->WorldToScreenPoint(c[0]), b = rt->WorldToScreenPoint(c[2]);
    const engine::Vector2 at{(a.x + b.x) / 2, (a.y + b.y) / 2};
    engine::Input::PointerDown(at);
    engine::PlayerLoop::Tick(kDt);
    engine::UISystem::S().RenderIfChanged(out, engine::Color::black());
    const uint64_t drawn = engine::UISystem::S().framesDrawn();
    int i = 0;
    for (auto _ : state) {
        const float d = static_cast<float>((i++ % 60 < 30 ? i % 30 : 30 - i % 30) * 6);
        engine::Input::PointerMove({at.x + d, at.y - d});
        engine::PlayerLoop::Tick(kDt);
        engine::UISystem::S().RenderIfChanged(out, engine::Color::black());
    }
    state.counters["frames_drawn"] = static_cast<double>(engine::UISystem::S().framesDrawn() - drawn);
    engine::Input::PointerUp(at);
    engine::PlayerLoop::Tick(kDt);
}
BENCHMARK(BM_TableDragFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
