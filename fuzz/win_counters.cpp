// The counter arithmetic of a start and a win at any stored values, the ends of the 32-bit range among
// them: the player's play, win and daily counts, experience and coins, and the all-time record's counts.
// After one start and one win each counter is its old value plus its gain, stopped at the top of the
// range: none goes down, none wraps. The stage reported is the one after the wins, the tasks hear of the
// win once, and the record reads back what the win stored.
//
// Input, one field a line: totalPlayCount, totalWinCount, dailyPlayCount, dailyWinCount,
// totalRandomPlayCount, totalRandomWinCount, totalAllPlayCount, totalExp, coins, the all-time record's
// win count, play count and total seconds, and whether the deal is a random one (any text).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "FuzzSupport.h"
#include "android/ClassRegistry.h"
#include "cardgame/DataMgr.h"
#include "cardgame/spider/Round.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/data/Record.h"
#include "foundation/services/GameDefines.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "shell/GameMgr.h"
#include "tasks/framework/TasksMgr.h"

namespace {

// The one task of the run, accepted at any win count: counts the wins it hears of.
class WinSpy : public BasicTask {
public:
    WinSpy()
    {
        taskId = TaskID::RetainBonus;
        taskMinLevel = INT_MIN;
    }
    void OnGameWin() override { ++wins; }
    int wins = 0;
};

// The player's counters, by their stored names, in the input's order.
constexpr const char* kCounters[] = {"totalPlayCount", "totalWinCount", "dailyPlayCount", "dailyWinCount",
                                     "totalRandomPlayCount", "totalRandomWinCount", "totalAllPlayCount",
                                     "totalExp", "coins"};
constexpr size_t kCounterCount = std::size(kCounters);

int Stored(const char* name) { return PlayerPrefsMgr::GetInt(std::string(Player::kPrefix) + name); }

// The old value plus the gain, stopped at the ends of the range; worked out in 64 bits.
int Expected(int old, int gain)
{
    return static_cast<int>(std::clamp<int64_t>(int64_t{old} + gain, INT_MIN, INT_MAX));
}

void RequireGain(const std::string& what, int old, int now, int gain)
{
    const std::string values = what + " went from " + std::to_string(old) + " to " + std::to_string(now);
    if (gain >= 0)
        fuzz::Require(now >= old, values + ": it went down");
    fuzz::Require(now == Expected(old, gain), values + " for a gain of " + std::to_string(gain));
}

std::vector<int> AllTime(Record& record)
{
    const Record::TotalRecord& r = record.GetTotalRecord(true, 0);
    return {r.winCount, r.playCount, r.totalTime};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> f = fuzz::Fields(data, size, kCounterCount + 4);
    fuzz::FreshStore(2024, 5, 10);
    const fuzz::DeviceRun device;
    int old[kCounterCount];
    for (size_t i = 0; i < kCounterCount; ++i) {
        old[i] = fuzz::IntField(f[i]);
        PlayerPrefsMgr::SetInt(std::string(Player::kPrefix) + kCounters[i], old[i], false);
    }
    const std::vector<int> oldRecord = {fuzz::IntField(f[kCounterCount]), fuzz::IntField(f[kCounterCount + 1]),
                                        fuzz::IntField(f[kCounterCount + 2])};
    // score, moves, time, winCount, playCount, totalTime
    PlayerPrefsMgr::SetStringArray(std::string(Record::kPrefix) + "history_0",
                                   {"0", "2147483647", "2147483647", std::to_string(oldRecord[0]),
                                    std::to_string(oldRecord[1]), std::to_string(oldRecord[2])},
                                   ',', false);
    const bool random = !f[kCounterCount + 3].empty();

    auto spy = std::make_shared<WinSpy>();
    TasksMgr::s_registryForTests = [spy] { return std::vector<std::shared_ptr<BasicTask>>{spy}; };
    DataMgr::S().Reset();
    TasksMgr::S().OnStart();  // accepts the task whatever the win count
    fuzz::Require(AllTime(DataMgr::S().record()) == oldRecord, "the stored record does not read as itself");

    GameMgr& mgr = *GameMgr::S();
    CardGame::Spider::Round* round =
        mgr.StartGame(CardGame::DataMgr::DealFromSeed(3), CardGame::Spider::GameMode::OneSuit, "", 0);
    fuzz::Require(round != nullptr, "no round was dealt");
    if (random)
        round->SetUserExtraInfo("IsRandom", std::string("1"));
    RequireGain("totalAllPlayCount at the start", old[6], Stored("totalAllPlayCount"), 1);
    const int seconds = round->timePassed();
    android::ClassRegistry::S().ClearCalls();
    mgr.Win();

    const GameDefines* defines = GameDefines::S();
    const int coins = defines ? defines->kWinCoins : GameDefines::kDefaultWinCoins;
    const int exp = defines ? defines->kWinExp : GameDefines::kDefaultWinExp;
    const int gains[kCounterCount] = {1, 1, 1, 1, random ? 1 : 0, random ? 1 : 0, 1, exp, coins};
    for (size_t i = 0; i < kCounterCount; ++i)
        RequireGain(kCounters[i], old[i], Stored(kCounters[i]), gains[i]);
    RequireGain("the coins still to show", 0, DataMgr::S().player().undisplayedCoins(), coins);
    fuzz::Require(spy->wins == 1, "the tasks heard of " + std::to_string(spy->wins) + " wins");
    const auto ends = android::ClassRegistry::S().CallsTo("com.sorvik.velmargameshow.VelmarSta", "onLevelEnd");
    const auto& stage = ends.empty() ? android::JavaValue{} : ends[0].args.at(0);
    const std::string stageText =
        std::holds_alternative<std::string>(stage) ? std::get<std::string>(stage) : android::ToText(stage);
    fuzz::Require(ends.size() == 1 && stageText == std::to_string(Expected(old[1], 1)),
                  "the win reports another stage than the one after the wins");

    const std::vector<int> now = AllTime(DataMgr::S().record());
    const char* names[] = {"the record's win count", "the record's play count", "the record's seconds"};
    const int recordGains[] = {1, 1, seconds};
    for (size_t i = 0; i < 3; ++i)
        RequireGain(names[i], oldRecord[i], now[i], recordGains[i]);
    DataMgr::S().Reset();
    fuzz::Require(AllTime(DataMgr::S().record()) == now, "the record the win stored reads back otherwise");

    TasksMgr::s_registryForTests = nullptr;
    TasksMgr::S().Init();
    return 0;
}
