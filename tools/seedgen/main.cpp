// spider_seedgen [--candidates N] [--size K] [--threads T] [output folder]
//
// Writes the built-in Spider seed lists: for each suit mode it plays the seeds 1..N (N at most and by
// default 199999) with the play driver, ranks them by grade and writes <mode>/Easy.txt and
// <mode>/Standard.txt, plus newplayer/Easy.txt for one suit, as comma-separated seeds. The same arguments
// always give the same files, whatever the thread count.
//
// The grade, best first: won; then runs collected; then face-down cards turned up; then fewer driver steps.
// The driver rarely wins with more than one suit, so past the first key the others separate most deals.
// As one number (for the printed means) it is 1000*won + 100*runs + 2*uncovered + (1000 - steps)/1000,
// which orders deals exactly as the keys do.
//
// The lists, each K seeds (300 by default), in ascending seed order (the game draws uniformly from a list):
//   newplayer/Easy   the K best one-suit deals (they serve the first games in one suit);
//   <mode>/Easy      the K best deals of the mode, after the new-player ones for one suit;
//   <mode>/Standard  K deals spread evenly over the ranks between the 10th and 90th percentile, so it plays
//                    like a typical deal without the hopeless tail; the band widens if it holds too few.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/spider/PlayDriver.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/RoundHost.h"
#include "foundation/core/MonoSingleton.h"

namespace {

using CardGame::DataMgr;
using CardGame::Spider::GameMode;
using CardGame::Spider::PlayDriver;
using CardGame::Spider::Round;

namespace fs = std::filesystem;

// Daily challenge seeds are dates, the smallest 200011 (year 2000, January 1): candidates stay below it,
// so no built-in deal is also a day's challenge.
constexpr int kMaxCandidates = 199999;
constexpr int kInitialFaceDown = 44;

// The generator plays rounds by calls and keeps none of them: its host saves nothing.
class NoSaveHost : public CardGame::Spider::RoundHost {
public:
    void SaveGame() override {}
    Round* playingRound() const override { return nullptr; }
};

struct Grade {
    int seed = 0;
    bool won = false;
    int runs = 0;
    int uncovered = 0;
    int steps = 0;
    bool failed = false;  // the round threw; such a seed is left out

    double value() const
    {
        return 1000.0 * won + 100.0 * runs + 2.0 * uncovered + (PlayDriver::kMaxSteps - steps) / 1000.0;
    }
};

bool Better(const Grade& a, const Grade& b)
{
    if (a.won != b.won)
        return a.won;
    if (a.runs != b.runs)
        return a.runs > b.runs;
    if (a.uncovered != b.uncovered)
        return a.uncovered > b.uncovered;
    if (a.steps != b.steps)
        return a.steps < b.steps;
    return a.seed < b.seed;
}

Grade PlaySeed(int seed, GameMode mode)
{
    Grade g;
    g.seed = seed;
    try {
        Round round;
        round.InitByDatas(DataMgr::DealFromSeed(seed), mode);
        PlayDriver driver(round);
        g.won = driver.Play() == Round::Status::Win;
        g.steps = driver.steps();
        const auto& table = *round.table();
        for (const auto& pile : table.collection.piles)
            g.runs += pile->cards.empty() ? 0 : 1;
        int faceDown = 0;
        for (const auto& column : table.tableau.piles) {
            for (const auto* card : column->cards)
                faceDown += card->faceUp ? 0 : 1;
        }
        g.uncovered = kInitialFaceDown - faceDown;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seed %d, mode %d: %s\n", seed, static_cast<int>(mode), e.what());
        g.failed = true;
    }
    return g;
}

std::vector<Grade> GradeAll(int candidates, GameMode mode, int threads)
{
    std::vector<Grade> grades(candidates);
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < candidates; i = next++)
            grades[i] = PlaySeed(i + 1, mode);
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(work);
    for (auto& t : pool)
        t.join();
    return grades;
}

struct List {
    std::string path;  // below the output folder
    std::vector<Grade> grades;
};

void Report(const std::string& name, const std::vector<Grade>& grades)
{
    double wins = 0, value = 0, runs = 0, uncovered = 0, steps = 0;
    for (const auto& g : grades) {
        wins += g.won;
        value += g.value();
        runs += g.runs;
        uncovered += g.uncovered;
        steps += g.steps;
    }
    const double n = grades.empty() ? 1.0 : static_cast<double>(grades.size());
    std::printf("%-20s %6zu seeds  win %6.2f%%  grade %8.2f  runs %4.2f  uncovered %5.2f  steps %6.1f\n",
                name.c_str(), grades.size(), 100.0 * wins / n, value / n, runs / n, uncovered / n, steps / n);
}

void Write(const fs::path& file, std::vector<Grade> grades)
{
    std::sort(grades.begin(), grades.end(), [](const Grade& a, const Grade& b) { return a.seed < b.seed; });
    fs::create_directories(file.parent_path());
    std::string text;
    for (std::size_t i = 0; i < grades.size(); ++i) {
        if (i)
            text += i % 10 == 0 ? ",\n" : ",";
        text += std::to_string(grades[i].seed);
    }
    text += "\n";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

// The ranked deals of one mode into its lists; `ranked` is best first.
std::vector<List> Choose(const std::string& folder, GameMode mode, const std::vector<Grade>& ranked, int size)
{
    const int n = static_cast<int>(ranked.size());
    const int wanted = mode == GameMode::OneSuit ? 3 * size : 2 * size;
    if (n < wanted)
        throw std::runtime_error(folder + ": " + std::to_string(n) + " playable candidates, " +
                                 std::to_string(wanted) + " needed");
    auto slice = [&](int from, int count) {
        return std::vector<Grade>(ranked.begin() + from, ranked.begin() + from + count);
    };

    std::vector<List> lists;
    int used = 0;
    if (mode == GameMode::OneSuit) {
        lists.push_back({"newplayer/Easy.txt", slice(0, size)});
        used = size;
    }
    lists.push_back({folder + "/Easy.txt", slice(used, size)});
    used += size;

    int lo = std::max(used, n / 10);
    int hi = n - n / 10;
    if (hi - lo < size) {
        hi = n;
        lo = std::max(used, std::min(lo, hi - size));
    }
    std::vector<Grade> standard;
    for (int i = 0; i < size; ++i)
        standard.push_back(ranked[lo + static_cast<long long>(i) * (hi - lo) / size]);
    lists.push_back({folder + "/Standard.txt", standard});
    return lists;
}

int Usage()
{
    std::fprintf(stderr, "usage: spider_seedgen [--candidates N] [--size K] [--threads T] [output folder]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    static NoSaveHost host;
    CardGame::Spider::RoundHost::Set(&host);
    int candidates = kMaxCandidates;
    int size = 300;
    int threads = std::min(8, std::max(1, static_cast<int>(std::thread::hardware_concurrency())));
    fs::path output = SEEDGEN_DEFAULT_OUTPUT;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto number = [&](int& into) {
            if (i + 1 >= argc)
                return false;
            into = std::atoi(argv[++i]);
            return true;
        };
        if (arg == "--candidates" || arg == "--size" || arg == "--threads") {
            int& into = arg == "--candidates" ? candidates : arg == "--size" ? size : threads;
            if (!number(into) || into < 1)
                return Usage();
        } else if (!arg.empty() && arg[0] != '-') {
            output = arg;
        } else {
            return Usage();
        }
    }
    if (candidates > kMaxCandidates)
        return Usage();

    // No frame loop runs here: with component singletons switched off a round starts no clock and saves
    // nowhere, so the worker threads share no state. The card lookup tables are built once before them.
    Tessel::MonoSingleton::set_isApplicationQuit(true);
    CardGame::Card::Rules::Init();

    const char* const folders[] = {"1suit", "2suits", "3suits", "4suits"};
    try {
        std::vector<List> lists;
        for (int m = 0; m < 4; ++m) {
            const auto mode = static_cast<GameMode>(m);
            const auto start = std::chrono::steady_clock::now();
            std::vector<Grade> grades = GradeAll(candidates, mode, threads);
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::vector<Grade> ranked;
            for (const auto& g : grades) {
                if (!g.failed)
                    ranked.push_back(g);
            }
            std::sort(ranked.begin(), ranked.end(), Better);
            std::printf("%s: %d candidates in %.1f s, %zu failed\n", folders[m], candidates, seconds,
                        grades.size() - ranked.size());
            Report(std::string(folders[m]) + " (all)", ranked);
            for (auto& list : Choose(folders[m], mode, ranked, size)) {
                Report(list.path, list.grades);
                lists.push_back(std::move(list));
            }
            std::fflush(stdout);
        }
        for (const auto& list : lists)
            Write(output / list.path, list.grades);
        std::printf("written to %s\n", output.string().c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spider_seedgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
