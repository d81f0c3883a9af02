// Speed of the Klondike round played by calls: the hint search, seeded deals and starts, a tap, the snapshot,
// the shuffle and its undo, and whole games by the play driver.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/solitaire/HintSolution.h"
#include "cardgame/solitaire/PlayDriver.h"
#include "cardgame/solitaire/Round.h"
#include "engine/core/PlayerLoop.h"

using namespace CardGame;
using namespace CardGame::Solitaire;

namespace {

// Cancelled clock entries leave the timer at its next tick.
void DrainTimer(benchmark::State& state)
{
    state.PauseTiming();
    engine::PlayerLoop::Tick(1.0 / 60.0);
    state.ResumeTiming();
}

// The first card of the table whose tap moves it (not a draw), or nullptr.
Card* MovingTap(Round& r)
{
    std::vector<Card*> tops;
    tops.push_back(r.table()->waste.pile->cards.empty() ? nullptr : r.table()->waste.pile->cards.back());
    for (auto& p : r.table()->tableau.piles) {
        for (Card* c : p->cards) {
            if (c->faceUp)
                tops.push_back(c);
        }
    }
    for (Card* c : tops) {
        if (!c)
            continue;
        auto step = r.CardClicked(c);
        if (!step || step->solutionType == UserSolutionType::NoSolution)
            continue;
        r.Undo();
        return c;
    }
    return nullptr;
}

// A typical mid-game table: the first seed whose game is still in play 40 driver actions in, with a tap that
// moves a card and two or more candidate steps.
struct MidGame {
    int seed = 0;
    std::unique_ptr<Round> round;
    Card* tap = nullptr;
};

MidGame MakeMidGame(GameMode mode)
{
    for (int seed = 1;; ++seed) {
        MidGame g{seed, std::make_unique<Round>(), nullptr};
        g.round->InitByDatas(Round::DealFromSeed(seed), mode);
        PlayDriver driver(*g.round, 40);
        driver.Play();
        if (driver.steps() < 40 || g.round->status() != Round::Status::Playing ||
            g.round->nextAutoComSteps().size() < 2)
            continue;
        g.tap = MovingTap(*g.round);
        if (g.tap)
            return g;
    }
}

} // namespace

// The hint search on a mid-game table. Goal: at most 10 us.
static void BM_KlondikeHintFind(benchmark::State& state)
{
    const auto mode = static_cast<GameMode>(state.range(0));
    MidGame game = MakeMidGame(mode);
    const HintSolution hints;
    std::size_t found = 0;
    for (auto _ : state) {
        auto list = hints.Find(*game.round->table(), mode);
        found = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["steps"] = static_cast<double>(found);
    state.counters["seed"] = game.seed;
}
BENCHMARK(BM_KlondikeHintFind)->ArgName("mode")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// A seeded deal of 52 cards. Goal: at most 5 us.
static void BM_KlondikeDealFromSeed(benchmark::State& state)
{
    int seed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(Round::DealFromSeed(seed++).data());
}
BENCHMARK(BM_KlondikeDealFromSeed)->Unit(benchmark::kMicrosecond);

// A start from a deal with its first refresh. Goal: at most 20 us.
static void BM_KlondikeInitByDatas(benchmark::State& state)
{
    const auto mode = static_cast<GameMode>(state.range(0));
    const auto deal = Round::DealFromSeed(23);
    Round round;
    long n = 0;
    for (auto _ : state) {
        round.InitByDatas(deal, mode);
        benchmark::DoNotOptimize(round.table());
        if (++n % 4096 == 0)
            DrainTimer(state);
    }
}
BENCHMARK(BM_KlondikeInitByDatas)->ArgName("mode")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// A tap that moves a card, with its refresh, on a mid-game table; its undo is not timed. Goal: at most 20 us.
static void BM_KlondikeTapMove(benchmark::State& state)
{
    const auto mode = static_cast<GameMode>(state.range(0));
    MidGame game = MakeMidGame(mode);
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.round->CardClicked(game.tap));
        state.PauseTiming();
        game.round->Undo();
        state.ResumeTiming();
    }
    state.counters["seed"] = game.seed;
}
BENCHMARK(BM_KlondikeTapMove)->ArgName("mode")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// A mid-game snapshot written and read back into another table with its checks. Goal: at most 10 us.
static void BM_KlondikeSnapshot(benchmark::State& state)
{
    MidGame game = MakeMidGame(GameMode::Draw1Card);
    Table copy;
    for (auto _ : state) {
        const std::string text = game.round->table()->Serialize();
        copy.Deserialize(text);
        benchmark::DoNotOptimize(copy.hand.pile->cards.size());
    }
}
BENCHMARK(BM_KlondikeSnapshot)->Unit(benchmark::kMicrosecond);

// The shuffle booster through the round (search, step and refresh), and its undo; each timed alone.
// Goal: at most 30 us each.
static void BM_KlondikeShuffle(benchmark::State& state)
{
    const bool timeUndo = state.range(0) == 1;
    MidGame game = MakeMidGame(GameMode::Draw1Card);
    Round* round = game.round.get();
    for (auto _ : state) {
        if (timeUndo)
            state.PauseTiming();
        const bool shuffled = round->Shuffle();
        if (timeUndo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        if (!shuffled) {
            state.SkipWithError("the table cannot be shuffled");
            break;
        }
        round->Undo();
        if (!timeUndo)
            state.ResumeTiming();
    }
}
BENCHMARK(BM_KlondikeShuffle)->ArgName("shuffle0_undo1")->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// Whole games by the driver (at most 1000 actions each) over seeds 1..100: the median time of one game, the
// share of deals won and the mean actions per game.
static void BM_KlondikeDriverGame(benchmark::State& state)
{
    const auto mode = static_cast<GameMode>(state.range(0));
    constexpr int kDeals = 100;
    std::vector<double> micros;
    int won = 0;
    long actions = 0;
    for (auto _ : state) {
        micros.clear();
        won = 0;
        actions = 0;
        for (int seed = 1; seed <= kDeals; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            Round round;
            round.InitByDatas(Round::DealFromSeed(seed), mode);
            PlayDriver driver(round);
            won += driver.Play() == Round::Status::Win ? 1 : 0;
            actions += driver.steps();
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        DrainTimer(state);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_game_us"] = (micros[kDeals / 2 - 1] + micros[kDeals / 2]) / 2.0;
    state.counters["won_share"] = static_cast<double>(won) / kDeals;
    state.counters["mean_actions"] = static_cast<double>(actions) / kDeals;
}
BENCHMARK(BM_KlondikeDriverGame)->ArgName("mode")->DenseRange(0, 1)->Iterations(1)->Unit(benchmark::kMillisecond);
