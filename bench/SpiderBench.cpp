// Speed of the Spider model played by calls: the move finder, seeded deals, whole games by the play
// driver, and the saved game written and resumed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/DataMgr.h"
#include "cardgame/spider/PlayDriver.h"
#include "cardgame/spider/Round.h"
#include "engine/core/PlayerLoop.h"

using namespace CardGame;
using namespace CardGame::Spider;

namespace {

// A deal played `steps` driver steps in; not the game manager's round in play, so nothing is saved.
std::unique_ptr<Round> PlayedRound(int seed, GameMode mode, int steps)
{
    auto r = std::make_unique<Round>();
    r->InitByDatas(DataMgr::DealFromSeed(seed), mode);
    PlayDriver driver(*r, steps);
    driver.Play();
    return r;
}

// Cancelled clock entries leave the timer at its next tick.
void DrainTimer(benchmark::State& state)
{
    state.PauseTiming();
    engine::PlayerLoop::Tick(1.0 / 60.0);
    state.ResumeTiming();
}

} // namespace

// The hint list on a typical mid-game table (40 driver steps into a deal). Goal: at most 10 us.
static void BM_HintMoves(benchmark::State& state)
{
    const auto mode = static_cast<GameMode>(state.range(0));
    auto round = PlayedRound(17, mode, 40);
    std::size_t hints = 0;
    for (auto _ : state) {
        auto list = round->HintMoves();
        hints = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["hints"] = static_cast<double>(hints);
}
BENCHMARK(BM_HintMoves)->ArgName("mode")->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// A deal from a seed: a fresh built-in round each time, 104 draws and the sort. Goal: at most 5 us.
static void BM_DealFromSeed(benchmark::State& state)
{
    int seed = 1;
    for (auto _ : state) {
        DataMgr::BuiltinRound round;
        round.randomSeed = seed++;
        benchmark::DoNotOptimize(round.datas().data());
    }
}
BENCHMARK(BM_DealFromSeed)->Unit(benchmark::kMicrosecond);

// Whole games by the driver (at most 1000 steps each) over a fixed set of deals: the median time of one
// game and the share of deals won.
static void BM_DriverGame(benchmark::State& state)
{
    const auto mode = static_cast<GameMode>(state.range(0));
    constexpr int kDeals = 100;
    std::vector<double> micros;
    int won = 0;
    long steps = 0;
    for (auto _ : state) {
        micros.clear();
        won = 0;
        steps = 0;
        for (int seed = 1; seed <= kDeals; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            Round round;
            round.InitByDatas(DataMgr::DealFromSeed(seed), mode);
            PlayDriver driver(round);
            won += driver.Play() == Round::Status::Win ? 1 : 0;
            steps += driver.steps();
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        DrainTimer(state);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_game_ms"] = (micros[kDeals / 2 - 1] + micros[kDeals / 2]) / 2000.0;
    state.counters["won_share"] = static_cast<double>(won) / kDeals;
    state.counters["mean_steps"] = static_cast<double>(steps) / kDeals;
}
BENCHMARK(BM_DriverGame)->ArgName("mode")->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

// The saved game of the driver's first 300 steps: writing it, resuming it (with its complete check),
// and both together. Goal: both together at most 1 ms.
static void BM_SavedGame300(benchmark::State& state)
{
    const int part = static_cast<int>(state.range(0));  // 0 write, 1 resume, 2 both
    auto round = PlayedRound(3, GameMode::FourSuit, 300);
    const std::string text = round->jsonString();
    long n = 0;
    for (auto _ : state) {
        if (part == 0) {
            benchmark::DoNotOptimize(round->jsonString());
            continue;
        }
        const std::string saved = part == 2 ? round->jsonString() : text;
        Round resumed;
        resumed.InitDataBySavedObj(*Round::FromJson(saved));
        benchmark::DoNotOptimize(resumed.table());
        if (++n % 4096 == 0)
            DrainTimer(state);
    }
    state.counters["steps"] = static_cast<double>(round->userSteps().size());
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SavedGame300)->ArgName("write0_resume1_both2")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
