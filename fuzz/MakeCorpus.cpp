// Writes the seed corpus of every fuzz target from the game's own writers: fuzz_corpus <folder>.
// Each target's inputs go to <folder>/<target>/; scripts/fuzz --corpus refreshes fuzz/corpus with it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "cardgame/DataMgr.h"
#include "cardgame/spider/JsonReader.h"
#include "cardgame/spider/PlayDriver.h"
#include "cardgame/spider/Round.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/crosspromotion/KrCBItemMoreGame.h"
#include "platform/push/ZuPush.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/TaskDailySign.h"
#include "tasks/TaskGuide.h"
#include "tasks/TaskIdlePush.h"
#include "tasks/TaskNightPush.h"
#include "tasks/TaskNoonPush.h"
#include "tasks/framework/TasksMgr.h"
#include "tools/packer/PackBundle.h"

namespace fs = std::filesystem;
using namespace CardGame;
using namespace CardGame::Spider;
using json = nlohmann::ordered_json;

namespace {

fs::path s_root;

void Write(const std::string& target, const std::string& name, const std::string& bytes)
{
    fs::create_directories(s_root / target);
    std::ofstream(s_root / target / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Saved games, their snapshots and logs, and the saves as JSON texts.
void Games()
{
    struct Game {
        const char* name;
        int seed;
        GameMode mode;
        int steps;
        bool wand;
    };
    const Game games[] = {
        {"fresh-1suit", 3, GameMode::OneSuit, 0, false},   {"played-1suit", 3, GameMode::OneSuit, 40, false},
        {"played-2suits", 5, GameMode::TwoSuit, 25, false}, {"wand-2suits", 5, GameMode::TwoSuit, 10, true},
        {"played-4suits", 8, GameMode::FourSuit, 15, false}, {"won-1suit", 3, GameMode::OneSuit, 1000, false},
    };
    for (const Game& g : games) {
        Round round;
        round.InitByDatas(DataMgr::DealFromSeed(g.seed), g.mode);
        PlayDriver(round, g.steps).Play();
        if (g.wand && round.CanMagic())
            round.UseMagicTest();
        round.SetUserExtraInfo("from", std::string(g.name));
        const std::string saved = round.jsonString();
        Write("saved_game", g.name, saved);
        const json members = json::parse(saved);
        const std::string snapshot = members["m_tableSnapshot"].get<std::string>();
        Write("table_snapshot", g.name, snapshot);
        Write("step_log", g.name, snapshot + "\n" + members["m_userStepsSnapshot"].get<std::string>());
        if (g.steps <= 25)
            Write("json_reader", std::string("saved-") + g.name, saved);
    }
}

void Backups()
{
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    PlayerPrefsMgr::SetInt("Player_coins", 1250, true);
    PlayerPrefsMgr::SetInt("Player_level", -3, true);
    PlayerPrefsMgr::SetFloat("Difficulty_EDProgress_1", 0.25f, true);
    PlayerPrefsMgr::SetString("Player_playerName", "Zo\xc3\xab \"Q\" ;", true);
    PlayerPrefsMgr::SetStringArray("Record_round_0", {"120", "1", "95", "0", "300", "1"}, ',', true);
    const std::string player = PlayerPrefsMgr::Backup();
    Write("backup", "player", player);
    // The same with a stray part in its registry (a key that once held a comma).
    json stray = json::parse(player);
    stray[PlayerPrefsMgr::kCachedKeysKey] = "Player_level,1,a,b,1," + stray[PlayerPrefsMgr::kCachedKeysKey].get<std::string>();
    Write("backup", "stray-item", stray.dump());
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    PlayerPrefsMgr::SetString("empty", "", true);
    Write("backup", "empty-text", PlayerPrefsMgr::Backup());
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
}

// More-games lists as the native side hands them over: entries the game itself writes back.
void MoreGames()
{
    KrCBItemMoreGame full;
    full.Package = "com.example.solitaire";
    full.ImageURL = "https://example.invalid/icon.png";
    full.StoreURL = "https://example.invalid/store";
    full.Name = "Solitaire";
    full.StoreJumpAction = KrCBStoreJumpAction::JumpOut;
    full.AdjustTracker = "trk";
    full.AdjustCreative = "cr";
    full.Tag = 4;
    full.LocalImagePath = "/data/icons/solitaire.png";
    KrCBItemMoreGame bare;
    bare.Name = "Freecell";
    Write("more_games", "two", json::array({full.ToJsonData(), bare.ToJsonData()}).dump());
    json mixed = json::array({1, "x", nullptr, json::object(), bare.ToJsonData()});
    Write("more_games", "mixed", mixed.dump());
}

void SeedLists()
{
    auto list = [](std::initializer_list<int> seeds, const char* separator) {
        std::string text;
        for (int s : seeds)
            text += (text.empty() ? "" : separator) + std::to_string(s);
        return text;
    };
    Write("seed_list", "three", list({1, 2, 3}, ","));
    Write("seed_list", "spaced", list({2147483647, -2147483647 - 1, 0, 77}, " , ") + ",");
    Write("seed_list", "one", "20240131");
}

void NativeMessages()
{
    const auto& names = HbVessaMessenger::MessageNames();
    int count = 0;
    auto message = [&](const std::string& method, const std::string& text) {
        const auto at = std::find(names.begin(), names.end(), method);
        Write("native_messages", std::to_string(++count) + "-" + method,
              std::string(1, static_cast<char>(at - names.begin())) + text);
    };
    message("productPurchaseSucceeded",
            json{{"productId", "coins_1"}, {"purchaseTime", 1700000000000}, {"autoRenewing", false}}.dump());
    message("onSubscriptions", json::array({json{{"productId", "vip"}, {"autoRenewing", true}}}).dump());
    message("systemAlertDidDismiss", json{{"tag", "rate"}, {"button", "ok"}}.dump());
    message("onFirebaseDynamicLink", json{{"url", "https://example.invalid/a"}, {"matchType", 2}}.dump());
    message("onDataDidChange", json{{"key", "account_id"}, {"data", "acc-9"}}.dump());
    message("onDataDidChange", json{{"key", "ab_code"}, {"data", 3}}.dump());
    message("addTapjoyCurrency", "25");
    message("videoDismiss", "1");
    message("onFirebaseRemoteConfig", "1");
}

void Bundles()
{
    const fs::path folder = s_root / ".files";
    fs::create_directories(folder);
    std::vector<fs::path> files;
    auto file = [&](const std::string& name, const std::string& text) {
        files.push_back(folder / name);
        std::ofstream(files.back(), std::ios::binary) << text;
    };
    file("Easy.txt", "1,2,3,4");
    file("LevelExp.json", json{{"levels", json::array({10, 20, 40})}}.dump());
    packer::PackBundle(s_root / "asset_bundle" / "two-entries", "fuzz", files);
    files.pop_back();
    packer::PackBundle(s_root / "asset_bundle" / "one-entry", "fuzz", files);
    fs::remove_all(folder);
}

void JsonTexts()
{
    std::string text = "[";
    JsonWriter::Double(text, 0.1);
    text += ',';
    JsonWriter::Int(text, -2147483647 - 1);
    text += ',';
    JsonWriter::String(text, "tab\t quote\" \xe2\x82\xac \x01");
    text += ',';
    JsonWriter::Bool(text, true);
    text += ",null,{\"a\":{\"b\":[]}}]";
    Write("json_reader", "values", text);
    Write("json_reader", "number", "-1.5e+300");
}

// The stored-settings targets' inputs: one stored value a line, as the tasks wrote them.
std::string Lines(std::initializer_list<std::string> fields)
{
    std::string text;
    for (const std::string& field : fields)
        text += (text.empty() ? "" : "\n") + field;
    return text;
}

std::string Stored(const std::string& key) { return PlayerPrefsMgr::GetString(key); }
std::string StoredInt(const std::string& key) { return std::to_string(PlayerPrefsMgr::GetInt(key)); }

void DailyChallenges()
{
    // Today 2024-05-10 (the target's date 0): days won this month and last, one challenge left in play.
    fuzz::FreshStore(2024, 5, 10);
    TaskDailyChallenge task;
    task.OnStart();
    auto win = [&](int year, int month, int day) {
        auto record = task.GetMonthlyRecord(year, month);
        task.set_currentMonthlyRecord(record);
        task.set_playingChallenge(record->dailyRecords[static_cast<size_t>(day - 1)]->challenges);
        task.OnGameWin();
    };
    auto write = [&](const std::string& name, const std::string& day) {
        Write("daily_challenge", name,
              Lines({"0", Stored("Task_6_MonthlyRecord_2024_5"), Stored("Task_6_MonthlyRecord_2024_4"),
                     StoredInt("Task_6_Medals_2024_5"), StoredInt("Task_6_Medals_2024_4"), StoredInt("Task_6_FirstDay"),
                     Stored("Task_6_playingChallenge"), StoredInt("Task_6_allTimeMedal"), day}));
    };
    write("fresh", "9");
    win(2024, 5, 10);
    win(2024, 5, 1);
    win(2024, 4, 30);
    task.set_playingChallenge(nullptr);
    write("won-days", "4");
    task.set_currentMonthlyRecord(task.GetMonthlyRecord(2024, 4));
    task.set_playingChallenge(task.GetMonthlyRecord(2024, 4)->dailyRecords[14]->challenges);
    write("playing-last-month", "0");
    for (int d = 1; d <= 30; ++d)
        win(2024, 4, d);
    write("last-month-all-won", "2");
}

void DailyGoals()
{
    fuzz::FreshStore(2024, 5, 10);
    TaskDailyGoals task;
    task.ReadDailyGoalsConfigText(R"([{"ID":1,"ConditionType":1,"ConditionValue":3},{"ID":2,"ConditionType":2,"ConditionValue":1},
{"ID":3,"ConditionType":3,"ConditionValue":2}])");
    task.OnStart();
    task.OnNewDay();
    auto write = [&](const std::string& name, const std::string& actions) {
        Write("daily_goals", name, Lines({Stored("Task_5_Progress"), StoredInt("Task_5_Day"), actions}));
    };
    write("new-day", "wvck");
    task.OnGameWin();
    write("one-win", "w");
    task.OnWatchVideo();
    TaskDailyGoals::Goal* video = task.GetDailyGoalByType(TaskDailyGoals::DailyGoalType::PlayOrWatchVideo);
    video->set_isClaimed(true);
    write("video-claimed", "wwk");
    Write("daily_goals", "yesterday", Lines({Stored("Task_5_Progress"), "20240509", "c"}));
}

void DailySigns()
{
    fuzz::FreshStore(2024, 5, 9, 15);
    TaskDailySign sign;
    TaskIdlePush idle;
    TaskNoonPush noon;
    TaskNightPush night;
    sign.OnStart();
    idle.OnStart();
    auto write = [&](const std::string& name) {
        const std::string id = std::to_string(TaskDailySign::kPushId);
        Write("daily_sign", name,
              Lines({Stored("Task_4_DailyAwardMultipleList"), Stored("Task_4_DailyAwardTime"), StoredInt("Task_4_DailyAwardDay"),
                     Stored("ZuPush_DailyHistory"),
                     StoredInt(ZuPush::kBasePushOpenKey) + StoredInt(ZuPush::kRewardPushOpenKey) + StoredInt(ZuPush::kCommonPushOpenKey),
                     StoredInt(ZuPush::StatusKey(TaskDailySign::kPushId)), Stored(ZuPush::TimeKey(TaskDailySign::kPushId)),
                     StoredInt("Task_12_PauseTimes"), StoredInt("Task_12_PauseTimeStamp"), StoredInt("Task_12_PushAppearTime"),
                     StoredInt("Task_12_PushStrIndex"), StoredInt("Task_13_SatNoonPushStrIndex"),
                     StoredInt("Task_14_NightPushStrIndex"), "2"}));
    };
    ZuPush::set_basePushIsOpen(true);
    ZuPush::set_rewardPushIsOpen(true);
    ZuPush::set_commonPushIsOpen(true);
    write("fresh");
    const int day = sign.GetCurrentSignedDay();
    sign.SetDailyAwardMultiple(2, day);
    sign.SetTodayIsSigned(day);
    idle.OnEnterBackground();
    fuzz::SetLocalNow(2024, 5, 9, 16);
    idle.OnEnterBackground();
    noon.OnEnterBackground();
    night.OnEnterBackground();
    write("signed-yesterday");
    for (int next = 2; next <= 7; ++next) {
        sign.SetDailyAwardMultiple(next % 3 + 1, next);
        sign.SetTodayIsSigned(next);
    }
    write("day-seven-yesterday");
}

void Versions()
{
    Write("versions", "same", Lines({TasksMgr::kVersion, TasksMgr::kVersion, "0", "-2", "0"}));
    Write("versions", "older", Lines({"0.9.12", "0.9.12", "1", "3", "4"}));
    Write("versions", "finished-guides", Lines({"1.0.3", "", "-1", "-1", "10"}));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_corpus <folder>\n";
        return 2;
    }
    fuzz::Setup();
    s_root = argv[1];
    Games();
    Backups();
    SeedLists();
    MoreGames();
    NativeMessages();
    Bundles();
    JsonTexts();
    DailyChallenges();
    DailyGoals();
    DailySigns();
    Versions();
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    return 0;
}
