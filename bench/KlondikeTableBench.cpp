// The Klondike table at 1080 x 1920 while its views move.
//   BM_KlondikeDealFrameUpdate    one frame of the loop during the deal (28 views flying or turning)
//   BM_KlondikeDealOffscreenDraw  drawing that table in memory, mid-deal
//   BM_KlondikeFallFrameUpdate    one frame of the win fall (52 views, 104 tweens)
//   BM_KlondikeFallOffscreenDraw  drawing the fall halfway
#include <benchmark/benchmark.h>

#include <memory>

#include "cardgame/CardUI.h"
#include "cardgame/DataMgr.h"
#include "cardgame/solitaire/Round.h"
#include "cardgame/solitaire/SolitaireTableCanvas.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UISystem.h"

using namespace CardGame;
using namespace CardGame::Solitaire;

namespace {

// One frame at 60 per second, so RunFor(0.3, kDt) covers about 18 frames.
constexpr double kDt = 1.0 / 60.0;

// Owns the round and borrows the canvas from the scene. The canvas is handed a raw pointer to the
// round, so the round has to stay alive for as long as it is bound.
struct KlondikeTable {
    std::unique_ptr<Round> round;
    SolitaireTableCanvas* table = nullptr;

    KlondikeTable()
    {
        engine::Debug::echo = false;
        // PlayerLoop is static state, so it is cleared before the scene is built and nothing left
        // by an earlier benchmark ticks along.
        engine::PlayerLoop::ResetForTests();
        engine::Screen::SetSize(1080, 1920);
        DataMgr::S().SetSpecifiedAnimationIndex(0);  // the fall
        table = SolitaireTableCanvas::BuildSceneCanvas()->GetComponentInChildren<SolitaireTableCanvas>();
        engine::PlayerLoop::Tick(kDt);
    }
    ~KlondikeTable()
    {
        // The canvas lets go of the round first and the round is freed last, so nothing that runs
        // during the reset can reach a dead round.
        if (table) table->set_gameRound(nullptr);
        table = nullptr;
        engine::PlayerLoop::ResetForTests();
        round.reset();
    }
    void Bind()
    {
        round = std::make_unique<Round>();
        // The seed is fixed, so every start deals the same cards and runs stay comparable.
        round->InitByDatas(Round::DealFromSeed(7), GameMode::Draw1Card);
        table->set_gameRound(round.get());
    }
    // A fresh deal, stepped to the deal's first frame.
    void StartDeal()
    {
        Bind();
        table->ShowGame(true);
        // The deal may start some frames after ShowGame. This tag is the loop's only way out, so
        // it must match the canvas's.
        while (!(table->currentAnimation() && table->currentAnimation()->tag == "Licensing"))
            engine::PlayerLoop::Tick(kDt);
    }
    // A won table, stepped into the fall.
    void StartFall()
    {
        Bind();
        table->Reload(false);
        // The round is won first and the canvas reloaded from it, so the check below meets a
        // finished game.
        round->TestWinDirectly();
        table->Reload(true);
        table->CheckAutoCompleteAndWin();
        engine::PlayerLoop::Tick(kDt);
    }
    bool Running(const char* tag) const { return table->currentAnimation() && table->currentAnimation()->tag == tag; }
    int MovingViews() const
    {
        int n = 0;
        for (int id = 0; id < 52; ++id)
            if (CardUI* v = table->GetCardUI(id); v && v->isAnimating()) ++n;
        return n;
    }
};

void BM_KlondikeDealFrameUpdate(benchmark::State& state)
{
    KlondikeTable t;
    t.StartDeal();
    engine::PlayerLoop::RunFor(0.3, kDt);
    // Counted once before timing, so the counter describes this moment and not an average over the
    // timed frames.
    const int moving = t.MovingViews();
    for (auto _ : state) {
        // A finished deal is restarted with the clock paused and led in by the same 0.3 s, so the
        // setup is not timed.
        if (!t.Running("Licensing")) {
            state.PauseTiming();
            t.StartDeal();
            engine::PlayerLoop::RunFor(0.3, kDt);
            state.ResumeTiming();
        }
        engine::PlayerLoop::Tick(kDt);
    }
    state.counters["moving_views"] = moving;
}
BENCHMARK(BM_KlondikeDealFrameUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KlondikeDealOffscreenDraw(benchmark::State& state)
{
    KlondikeTable t;
    t.StartDeal();
    engine::PlayerLoop::RunFor(0.5, kDt);
    engine::SoftwareRenderer out(1080, 1920);
    // No tick happens in here, so each pass draws the same frozen table. The renderer is made
    // outside to keep its setup out of the timing.
    for (auto _ : state) engine::UISystem::S().Render(out, engine::Color::black());
    state.counters["graphics"] = static_cast<double>(engine::UISystem::S().lastGraphicCount());
    state.counters["moving_views"] = t.MovingViews();
}
BENCHMARK(BM_KlondikeDealOffscreenDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KlondikeFallFrameUpdate(benchmark::State& state)
{
    KlondikeTable t;
    t.StartFall();
    for (auto _ : state) {
        if (!t.Running("Win")) {
            state.PauseTiming();
            engine::PlayerLoop::RunFor(2, kDt);  // the end of the show folds the table
            t.StartFall();
            state.ResumeTiming();
        }
        engine::PlayerLoop::Tick(kDt);
    }
}
BENCHMARK(BM_KlondikeFallFrameUpdate)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_KlondikeFallOffscreenDraw(benchmark::State& state)
{
    KlondikeTable t;
    t.StartFall();
    // About 90 frames into the fall; the scene then stands still while it is drawn.
    engine::PlayerLoop::RunFor(1.5, kDt);
    engine::SoftwareRenderer out(1080, 1920);
    for (auto _ : state) engine::UISystem::S().Render(out, engine::Color::black());
    state.counters["graphics"] = static_cast<double>(engine::UISystem::S().lastGraphicCount());
}
BENCHMARK(BM_KlondikeFallOffscreenDraw)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
