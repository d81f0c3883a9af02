// Writes the seed corpus of every fuzz target from the game's own writers: fuzz_corpus <folder>.
// Each target's inputs go to <folder>/<target>/; scripts/fuzz --corpus refreshes fuzz/corpus with it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <nlohmann/json.hpp>

#include <SDL.h>
#include <SDL_image.h>

#include "FuzzSupport.h"
#include "GameTables.h"
#include "cardgame/DataMgr.h"
#include "cardgame/spider/JsonReader.h"
#include "cardgame/spider/PlayDriver.h"
#include "cardgame/spider/Round.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/GameInfo.h"
#include "engine/render/Texture2D.h"
#include "foundation/data/Player.h"
#include "foundation/data/Record.h"
#include "foundation/data/Settings.h"
#include "foundation/services/ThemeCatalogue.h"
#include "foundation/storage/FileMgr.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/crosspromotion/KrCBItemMoreGame.h"
#include "platform/push/ZuPush.h"
#include "platform/statistics/KrSta.h"
#include "rewards/iap/IAPMgr.h"
#include "rewards/starchest/TaskStarChest.h"
#include "rewards/theme/Theme.h"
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

// The corpus folder from the command line. main sets it before the first writer runs, since the
// paths below are built on it.
fs::path s_root;

// One call makes one input file. A name used twice within a target replaces the earlier file, so
// names must differ. Binary mode and the explicit length keep zero bytes and line ends as they
// are.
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
    // Three rows share seed 3 and one suit, so the same deal is saved at the start, after up to 40
    // steps and after up to 1000.
    const Game games[] = {
        {"fresh-1suit", 3, GameMode::OneSuit, 0, false},   {"played-1suit", 3, GameMode::OneSuit, 40, false},
        {"played-2suits", 5, GameMode::TwoSuit, 25, false}, {"wand-2suits", 5, GameMode::TwoSuit, 10, true},
        {"played-4suits", 8, GameMode::FourSuit, 15, false}, {"won-1suit", 3, GameMode::OneSuit, 1000, false},
    };
    for (const Game& g : games) {
        Round round;
        round.InitByDatas(CardGame::DataMgr::DealFromSeed(g.seed), g.mode);
        PlayDriver(round, g.steps).Play();
        if (g.wand && round.CanMagic())
            round.UseMagicTest();
        // Set before jsonString, so that the extra entry is part of the saved text.
        round.SetUserExtraInfo("from", std::string(g.name));
        const std::string saved = round.jsonString();
        Write("saved_game", g.name, saved);
        // The snapshot and the step log are texts inside the saved document, so get<std::string>
        // returns them unescaped. members is const, so operator[] needs both keys to be there: a
        // renamed member has to be renamed here too.
        const json members = json::parse(saved);
        const std::string snapshot = members["m_tableSnapshot"].get<std::string>();
        Write("table_snapshot", g.name, snapshot);
        Write("step_log", g.name, snapshot + "\n" + members["m_userStepsSnapshot"].get<std::string>());
        // Keeps the long saves out of the reader's corpus: the rows with 0, 25, 10 and 15 steps
        // pass, those with 40 and 1000 do not.
        if (g.steps <= 25)
            Write("json_reader", std::string("saved-") + g.name, saved);
    }
}

void Backups()
{
    // Backup writes what the store holds, so the store and the manager's own state are emptied
    // first; otherwise keys of an earlier run of the writers would end up in the seed.
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    PlayerPrefsMgr::SetInt("Player_coins", 1250, true);
    PlayerPrefsMgr::SetInt("Player_level", -3, true);
    PlayerPrefsMgr::SetFloat("Difficulty_EDProgress_1", 0.25f, true);
    // Two-byte UTF-8, quotes and a semicolon in one value, so the backup has to carry more than
    // plain letters.
    PlayerPrefsMgr::SetString("Player_playerName", "Zo\xc3\xab \"Q\" ;", true);
    PlayerPrefsMgr::SetStringArray("Record_round_0", {"120", "1", "95", "0", "300", "1"}, ',', true);
    const std::string player = PlayerPrefsMgr::Backup();
    Write("backup", "player", player);
    // The same as a pulled device save: older than the application, and with a mark above it.
    json pulled = json::parse(player);
    // From here one document is edited step by step: the experience of 400 stays in the three
    // cloud seeds, and just the version mark changes between them.
    pulled["Player_totalExp"] = 400;
    pulled["Public_Task_LastVersion"] = "1.0.0";
    Write("cloud_document", "older", pulled.dump());
    pulled["Public_Task_LastVersion"] = "99.0.0";
    Write("cloud_document", "newer", pulled.dump());
    pulled["Public_Task_LastVersion"] = "300000.0.0";
    Write("cloud_document", "overflowing-mark", pulled.dump());
    Write("cloud_document", "empty", "");
    // The same with a stray part in its registry (a key that once held a comma).
    json stray = json::parse(player);
    // The new parts go in front of the registry the backup already has, so the real keys still
    // follow them. The registry must be a text in the backup, or get<std::string> throws.
    stray[PlayerPrefsMgr::kCachedKeysKey] = "Player_level,1,a,b,1," + stray[PlayerPrefsMgr::kCachedKeysKey].get<std::string>();
    Write("backup", "stray-item", stray.dump());
    // Emptied again, so that the next backup holds the one key with an empty value and nothing of
    // the player above.
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    PlayerPrefsMgr::SetString("empty", "", true);
    Write("backup", "empty-text", PlayerPrefsMgr::Backup());
    // Leaves no keys behind for the writers that run after this one.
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
    // Just the name is set, so the other members go out with their default values, beside an entry
    // that has them filled.
    KrCBItemMoreGame bare;
    bare.Name = "Freecell";
    Write("more_games", "two", json::array({full.ToJsonData(), bare.ToJsonData()}).dump());
    // A number, a text, a null and an empty object stand before the one real entry, so a reader
    // must get past four odd items to reach it.
    json mixed = json::array({1, "x", nullptr, json::object(), bare.ToJsonData()});
    Write("more_games", "mixed", mixed.dump());
}

void SeedLists()
{
    // The separator goes in front of each number but the first; a number's text is never empty, so
    // an empty text can only mean the first one.
    auto list = [](std::initializer_list<int> seeds, const char* separator) {
        std::string text;
        for (int s : seeds)
            text += (text.empty() ? "" : separator) + std::to_string(s);
        return text;
    };
    Write("seed_list", "three", list({1, 2, 3}, ","));
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    // The outcome is "2147483647 , -2147483648 , 0 , 77,": blanks around the commas and an empty
    // item at the end.
    Write("seed_list", "spaced", list({2147483647, -2147483647 - 1, 0, 77}, " , ") + ",");
    Write("seed_list", "one", "20240131");
}

void NativeMessages()
{
    // An input's first byte is the method's place in this list and the rest is the message text.
    // The seeds therefore depend on the order of the names: when the list is reordered, the corpus
    // has to be written again.
    const auto& names = HbVessaMessenger::MessageNames();
    int count = 0;
    auto message = [&](const std::string& method, const std::string& text) {
        const auto at = std::find(names.begin(), names.end(), method);
        // The running number keeps repeated methods apart: the two onDataDidChange messages become
        // 5-onDataDidChange and 6-onDataDidChange instead of one replacing the other.
        Write("native_messages", std::to_string(++count) + "-" + method,
              std::string(1, static_cast<char>(at - names.begin())) + text);
    };
    message("productPurchaseSucceeded",
            json{{"productId", "coins_1"}, {"purchaseTime", 1700000000000}, {"autoRenewing", false}}.dump());
    // The array is spelled out with json::array, because a braced list of pairs that begin with a
    // text would turn into an object.
    message("onSubscriptions", json::array({json{{"productId", "vip"}, {"autoRenewing", true}}}).dump());
    message("systemAlertDidDismiss", json{{"tag", "rate"}, {"button", "ok"}}.dump());
    message("onFirebaseDynamicLink", json{{"url", "https://example.invalid/a"}, {"matchType", 2}}.dump());
    message("onDataDidChange", json{{"key", "account_id"}, {"data", "acc-9"}}.dump());
    message("onDataDidChange", json{{"key", "ab_code"}, {"data", 3}}.dump());
    message("addTapjoyCurrency", "25");
    message("videoDismiss", "1");
    message("onFirebaseRemoteConfig", "1");
    // The inner document is dumped to text first, so data is a string that holds JSON, not a
    // nested object, and takes a second parse to read.
    message("onCloudPullDeviceData", json{{"errcode", 0}, {"data", json{{"Player_coins", 300}}.dump()}}.dump());
    message("onCloudAuth", json{{"errcode", 0}, {"userid", "u-1"}, {"token", "t-1"}}.dump());
    // The failing counterpart of the answers above: a non-zero code with an error text and no
    // data.
    message("onCloudPushData", json{{"errcode", 500}, {"err", "full"}}.dump());
    message("onFBLogin", json{{"userID", "u-1"}, {"tokenString", "fb-1"}}.dump());
    message("onVessaShareResult", "true");
    message("onVessaShareResult", "false");
}

// Game-server answers: two bytes of status, then the answer text.
void ServerAnswers()
{
    // The status goes in high byte first: 200 becomes 0 and 200, 302 becomes 1 and 46, 500 becomes
    // 1 and 244. The answer text starts at the third byte.
    auto answer = [](const std::string& name, int status, const std::string& text) {
        Write("server_answers", name, std::string{static_cast<char>(status >> 8), static_cast<char>(status & 255)} + text);
    };
    answer("object", 200, "{}");
    answer("err", 200, json{{"err", "x"}}.dump());
    answer("empty", 200, "");
    answer("nojson", 200, "oops");
    answer("list", 200, "[1,2]");
    answer("server-error", 500, json{{"ok", 1}}.dump());
    answer("redirect", 302, "{}");
}

// A stored icon: a small picture as the art writes them, and a text that is none.
void IconFiles()
{
    // SavePNG writes to a path, so the picture takes a detour through a file in the corpus root,
    // which must exist by then; it is removed below so that it does not stay among the seeds.
    const std::string path = (s_root / "icon.png").string();
    fs::create_directories(s_root);
    engine::Texture2D picture(4, 4);
    picture.SavePNG(path);
    std::ifstream in(path, std::ios::binary);
    Write("icon_file", "png", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    fs::remove(path);
    Write("icon_file", "text", "not a picture");
}

// Pictures as the art and the bundles hold them: RGBA and RGB rows read one at a time, an indexed
// one decoded whole, and one cut short.
void PictureRows()
{
    fs::create_directories(s_root);
    const std::string path = (s_root / "rows.png").string();
    // Opens the file anew on each call, because the pictures below are all saved to the same path
    // one after another.
    auto bytesOf = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    engine::Texture2D rgba(7, 5);
    // The factors keep the channels within a byte: at x 6 and y 4 red is 240, green 200 and alpha
    // 216. Alpha is 0 along the first row and column, so clear pixels occur too.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) rgba.SetPixel(x, y, {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 50), 90, static_cast<uint8_t>(x * y * 9)});
    rgba.SavePNG(path);
    const std::string rgbaBytes = bytesOf();
    Write("picture_rows", "rgba", rgbaBytes);
    // The first two thirds of the same bytes: the header is whole and the file ends early, as with
    // a broken download. A file of 300 bytes would keep 200.
    Write("picture_rows", "cut", rgbaBytes.substr(0, rgbaBytes.size() * 2 / 3));
    for (const auto& [name, format] : {std::pair<const char*, Uint32>{"rgb", SDL_PIXELFORMAT_RGB24}, {"indexed", SDL_PIXELFORMAT_INDEX8}}) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, format);
        // The fill value is a raw pixel: in the indexed surface it is palette entry 1, in the RGB
        // one a packed colour.
        SDL_FillRect(s, nullptr, 1);
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        Write("picture_rows", name, bytesOf());
    }
    fs::remove(path);
}

void Bundles()
{
    // The packer takes files, so the sources are first written to a folder of their own inside the
    // corpus root, and removed once both bundles are made.
    const fs::path folder = s_root / ".files";
    fs::create_directories(folder);
    std::vector<fs::path> files;
    // Remembers the path and writes the text in one go. The stream closes at the end of its
    // statement, so the packer finds the whole file.
    auto file = [&](const std::string& name, const std::string& text) {
        files.push_back(folder / name);
        std::ofstream(files.back(), std::ios::binary) << text;
    };
    file("Easy.txt", "1,2,3,4");
    file("LevelExp.json", json{{"levels", json::array({10, 20, 40})}}.dump());
    packer::PackBundle(s_root / "asset_bundle" / "two-entries", "fuzz", files);
    // Drops LevelExp.json from the list, so that the second bundle holds Easy.txt alone.
    files.pop_back();
    packer::PackBundle(s_root / "asset_bundle" / "one-entry", "fuzz", files);
    fs::remove_all(folder);
}

void JsonTexts()
{
    // The brackets and commas are added by hand, since the writer functions append a single value
    // to the text. The result is one array of six: a double, an int, a string, a bool, null and a
    // nested object.
    std::string text = "[";
    JsonWriter::Double(text, 0.1);
    text += ',';
    JsonWriter::Int(text, -2147483647 - 1);
    text += ',';
    // A tab, a quote, a three-byte character and control character 1: the string needs escapes of
    // several kinds.
    JsonWriter::String(text, "tab\t quote\" \xe2\x82\xac \x01");
    text += ',';
    JsonWriter::Bool(text, true);
    text += ",null,{\"a\":{\"b\":[]}}]";
    Write("json_reader", "values", text);
    // A number as the whole document, with sign, fraction and exponent, and no array or object
    // around it.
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
// The number goes out as decimal text, the form that fuzz::IntField reads back.
std::string StoredInt(const std::string& key) { return std::to_string(PlayerPrefsMgr::GetInt(key)); }

void DailyChallenges()
{
    // Today 2024-05-10 (the target's date 0): days won this month and last, one challenge left in play.
    fuzz::FreshStore(2024, 5, 10);
    TaskDailyChallenge task;
    task.OnStart();
    // Plays a win on a given day. OnGameWin takes no arguments, so the month and the challenge in
    // play have to be set on the task first. Days count from 1 and the records from 0, so day 10
    // is entry 9.
    auto win = [&](int year, int month, int day) {
        auto record = task.GetMonthlyRecord(year, month);
        task.set_currentMonthlyRecord(record);
        task.set_playingChallenge(record->dailyRecords[static_cast<size_t>(day - 1)]->challenges);
        task.OnGameWin();
    };
    // Reads the settings back from the store, so a seed shows what the task had stored at the
    // moment of the call. The order of the fields is the input format and must match the target
    // that reads it.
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
    // Ends the game left over from the last win, so that this seed has no challenge in play.
    task.set_playingChallenge(nullptr);
    write("won-days", "4");
    task.set_currentMonthlyRecord(task.GetMonthlyRecord(2024, 4));
    // Entry 14 is 15 April, a day not won so far.
    task.set_playingChallenge(task.GetMonthlyRecord(2024, 4)->dailyRecords[14]->challenges);
    write("playing-last-month", "0");
    // April has 30 days. The 30th was already won above, so the loop also wins one day a second
    // time.
    for (int d = 1; d <= 30; ++d)
        win(2024, 4, d);
    write("last-month-all-won", "2");
    // The highest int, so that one more medal would not fit.
    task.set_allTimeMedal(2147483647);
    write("medals-at-the-top", "3");
}

void DailyGoals()
{
    fuzz::FreshStore(2024, 5, 10);
    TaskDailyGoals task;
    // Three goals, one for each of the condition types 1 to 3. They are given to the task before
    // OnStart, so that it starts with goals to work on.
    task.ReadDailyGoalsConfigText(R"([{"ID":1,"ConditionType":1,"ConditionValue":3},{"ID":2,"ConditionType":2,"ConditionValue":1},
{"ID":3,"ConditionType":3,"ConditionValue":2}])");
    task.OnStart();
    task.OnNewDay();
    // The first two fields come from the store; the letters in actions are passed on as they are,
    // for the target to act on.
    auto write = [&](const std::string& name, const std::string& actions) {
        Write("daily_goals", name, Lines({Stored("Task_5_Progress"), StoredInt("Task_5_Day"), actions}));
    };
    write("new-day", "wvck");
    task.OnGameWin();
    write("one-win", "w");
    task.OnWatchVideo();
    // The pointer refers to the task's own goal, so the claimed mark below changes the task
    // itself.
    TaskDailyGoals::Goal* video = task.GetDailyGoalByType(TaskDailyGoals::DailyGoalType::PlayOrWatchVideo);
    video->set_isClaimed(true);
    write("video-claimed", "wwk");
    // The progress reached above with another day beside it: the clock stands at 10 May 2024, and
    // 20240509 is the day before.
    Write("daily_goals", "yesterday", Lines({Stored("Task_5_Progress"), "20240509", "c"}));
}

// The star chest's settings as the task writes them: a first win, a full first chest, an opened one.
void StarChests()
{
    fuzz::FreshStore(2024, 5, 10);
    // Assigned on the class, not on one task, so it stays in force for the writers that run later
    // as well.
    TaskStarChest::isPlayingChallenge = [] { return false; };
    TaskStarChest task;
    auto write = [&](const std::string& name, const std::string& actions) {
        Write("star_chest", name, Lines({StoredInt("Task_8_RealStars"), StoredInt("Task_8_DisplayedStars"), StoredInt("Task_8_openStarChestCount"),
                                         StoredInt("Task_8_starChestNoItemsTimes"), StoredInt("Task_8_isShowStarsFly"), actions}));
    };
    task.OnGameWin();
    write("one-win", "wwo");
    task.OnGameWin();
    write("full", "owwwod");
    task.OpenOnce();
    write("opened", "dddwww");
    // Written by hand, not by the task: a negative number of displayed stars and an opening count
    // at the highest int, beside large values elsewhere.
    Write("star_chest", "restored-far", Lines({"1000", "-3", "2147483647", "1000", "7", "wodd"}));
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
    // The three push switches share one line: their numbers are joined without a separator, so
    // three ones read 111. The other stored values have a line each.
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
    // The switches are turned on before the first seed, so it already holds them while no day has
    // been signed.
    ZuPush::set_basePushIsOpen(true);
    ZuPush::set_rewardPushIsOpen(true);
    ZuPush::set_commonPushIsOpen(true);
    write("fresh");
    // Asked once before signing, so that the multiple and the signature go to the same day even if
    // signing moves the current one.
    const int day = sign.GetCurrentSignedDay();
    sign.SetDailyAwardMultiple(2, day);
    sign.SetTodayIsSigned(day);
    idle.OnEnterBackground();
    // Moves the clock by an hour and keeps the store, so the second pause comes on top of what the
    // first one left.
    fuzz::SetLocalNow(2024, 5, 9, 16);
    idle.OnEnterBackground();
    noon.OnEnterBackground();
    night.OnEnterBackground();
    write("signed-yesterday");
    // Signs the days 2 to 7 with the clock standing still. The multiples run 3, 1, 2, 3, 1, 2, so
    // the three values come up twice.
    for (int next = 2; next <= 7; ++next) {
        sign.SetDailyAwardMultiple(next % 3 + 1, next);
        sign.SetTodayIsSigned(next);
    }
    write("day-seven-yesterday");
}

void Versions()
{
    // Takes the version from the code, so this seed follows the next version change when the
    // corpus is written again; the other two are fixed texts.
    Write("versions", "same", Lines({TasksMgr::kVersion, TasksMgr::kVersion, "0", "-2", "0"}));
    Write("versions", "older", Lines({"0.9.12", "0.9.12", "1", "3", "4"}));
    Write("versions", "finished-guides", Lines({"1.0.3", "", "-1", "-1", "10"}));
}

void RemoteSettings()
{
    // The entries refer to each other: the value p leads to ad_policy_cd_p, cdA to
    // ad_policy_cd_cdA and R to ad_policy_fill_R. Nothing here names ad_policy_fill_Q.
    Write("remote_settings", "ad-policy",
          json{{"cd_rv_x", "p"}, {"ad_policy_cd_p", "2:5"}, {"cd_in_y", "cdA"}, {"ad_policy_cd_cdA", "1:120"},
               {"fill_rv_x_ALL", "R"}, {"ad_policy_fill_R", "[V:4]-1-[F:1:2,V:2:3]"}, {"ad_policy_fill_Q", "[B:1]-3-[]-2"}}
              .dump());
    // Values of mixed kinds: a bool, fractions, a number as text, and two beyond 32 bits, since
    // 3e10 is above 2147483647 and -2.5e9 below -2147483648.
    Write("remote_settings", "switches",
          json{{"is_rv_x", false}, {"st_in_y", 7.9}, {"dt_in_y", 1.25}, {"rn_in_y", 3}, {"pf_in_y", 12},
               {"OneDayMaxVideos", 3e10}, {"st_rv_x", -2.5e9}, {"CrashLines", "9"}}
              .dump());
    // A valid setting wrapped in an array, so the document parses but is not the object that holds
    // settings.
    Write("remote_settings", "no-object", json::array({json{{"is_rv_x", true}}}).dump());
}

void PayRecords()
{
    // The stored payment record on the first line, and on the second a day number for the target.
    auto write = [](const std::string& name, int day) {
        Write("pay_record", name, Lines({engine::PlayerPrefs::GetString(KrSta::kPay7DayKey, ""), std::to_string(day)}));
    };
    fuzz::FreshStore(2024, 5, 10);
    KrSta::ResetForTests();
    KrSta::Start("corpus");
    KrSta::OnPay(0.99f, 1, 1, KrSta::IapType::Dollars, "");
    KrSta::OnPay(4.99f, 2, 1, KrSta::IapType::Dollars, "");
    write("one-day-paid", 0);
    // The same record again with the next day number, so the two seeds differ in the day alone.
    write("one-day-then-next", 1);
    // Nine more days, each started afresh: the clock moves on and the statistics restart, while
    // the store keeps the record. Payments fall on the odd days, so 11, 13, 15, 17 and 19 have one
    // and the days between have none.
    for (int day = 11; day <= 19; ++day) {
        fuzz::SetLocalNow(2024, 5, day);
        KrSta::ResetForTests();
        KrSta::Start("corpus");
        if (day % 2)
            KrSta::OnPay(1.5f, 3, 2, KrSta::IapType::Dollars, "");
    }
    // Nine days after 10 May is 19 May, the last day of the loop.
    write("seven-days", 9);
    KrSta::ResetForTests();
}

void ThemeTexts()
{
    fuzz::FreshStore(2024, 5, 10);
    const ThemeCatalogue& c = ThemeCatalogue::Builtin();
    CardGame::CardGameDefines defines;
    // Adds one entry per catalogue id in the catalogue's order, and one more named extra at the
    // end.
    auto looks = [](auto& list, const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            list.emplace_back().id = id;
        list.emplace_back().id = "extra";
    };
    looks(defines.tableThemes, c.themeBackgroundInfo.orders);
    looks(defines.effectThemes, c.themeEffectInfo.orders);
    looks(defines.winAnimationThemes, c.themeWinAnimationInfo.orders);
    looks(defines.cardFaces, c.themeCardFaceInfo.orders);
    looks(defines.cardBacks, c.themeCardBackInfo.orders);
    // A copy, because the next line replaces the defines; it is put back at the end for the
    // writers that follow.
    const CardGame::CardGameDefines saved = CardGame::DataMgr::S().cardGameDefines();
    CardGame::DataMgr::S().set_cardGameDefines(std::move(defines));
    ::DataMgr::S().Reset();
    auto write = [](const std::string& name) {
        std::vector<std::string> fields;
        for (const char* key : {"Background", "Effect", "WinAnimation", "CardFace", "CardBack", "UnlockingCardFaceDetails"})
            fields.push_back(PlayerPrefsMgr::GetString(::Theme::Key(key), ""));
        // A key that was not stored gives an empty line instead of a number, so the seed can tell
        // unset from zero.
        for (const char* key : {"UnlockingCardFaceIndex", "forcedWinAnimation"})
            fields.push_back(PlayerPrefsMgr::HasKey(::Theme::Key(key)) ? StoredInt(::Theme::Key(key)) : "");
        std::string text;
        // The index decides about the line break, so an empty first field still takes up its line.
        for (size_t i = 0; i < fields.size(); ++i)
            text += (i ? "\n" : "") + fields[i];
        Write("theme", name, text);
    };
    write("fresh");
    ::Theme& theme = ::DataMgr::S().theme();
    ::DataMgr::S().player().set_coins(1000000);
    // Called for what it does to the theme; the item itself is not needed.
    if (ThemeItem* item = theme.GeneratorNewBagItem())
        (void)item;
    // Selects the first animation that is still locked, and stops there.
    for (const auto& item : theme.GetAllWinAnimations())
        if (item->status == ThemeItem::ItemStatus::Locked) {
            theme.SetSelectedWinAnimation(item.get());
            break;
        }
    const auto& faces = theme.GetAllCardFaces();
    // The index is read again on each pass, because unlocking can move it on to another face.
    for (int i = 0; i < 7; ++i) {
        int card = -1;
        theme.UnlockCardFace(faces[static_cast<size_t>(theme.m_unlockingCardFaceIndex)].get(), card);
    }
    write("bought-and-unlocking");
    // At most 52 further calls. The check stands before the access, since the index may have gone
    // past the last face by then.
    for (int i = 0; i < 52; ++i) {
        if (theme.m_unlockingCardFaceIndex >= static_cast<int>(faces.size()))
            break;
        int card = -1;
        theme.UnlockCardFace(faces[static_cast<size_t>(theme.m_unlockingCardFaceIndex)].get(), card);
    }
    write("face-unlocked");
    // Puts the earlier defines back before the reset, so that the data is built on them again.
    CardGame::DataMgr::S().set_cardGameDefines(saved);
    ::DataMgr::S().Reset();
}

void Records()
{
    fuzz::FreshStore(2024, 5, 10);
    ::DataMgr::S().Reset();
    auto write = [](const std::string& name, int suit, int row, const std::string& game) {
        const std::string s = std::to_string(suit);
        auto& rows = ::DataMgr::S().difficulty().explicitDifficulties();
        // The row wraps around the list: with 5 rows, row 7 is row 2. The empty case is taken out
        // first, because a remainder by zero is undefined.
        const std::string d = rows.empty() ? "0" : std::to_string(rows[static_cast<size_t>(row) % rows.size()].index);
        auto stored = [](const std::string& key) { return PlayerPrefsMgr::HasKey(key) ? PlayerPrefsMgr::GetString(key, "") : ""; };
        auto storedInt = [](const std::string& key) { return PlayerPrefsMgr::HasKey(key) ? StoredInt(key) : ""; };
        // to_string writes a float with six decimals, so 0.25 goes out as 0.250000. Without a
        // stored value the line stays empty.
        const std::string progress = PlayerPrefsMgr::HasKey("Difficulty_EDProgress_" + d)
                                         ? std::to_string(PlayerPrefsMgr::GetFloat("Difficulty_EDProgress_" + d))
                                         : "";
        Write("records", name,
              Lines({s, stored("Record_round_" + s), stored("Record_daily_" + s), stored("Record_history_" + s),
                     storedInt("Record_lastRound"), std::to_string(row), progress, storedInt("Difficulty_EDLevel_" + d),
                     storedInt("Difficulty_EDLastDealWin_" + d), storedInt("Setting_suit"), storedInt("Setting_animationSpeed"),
                     storedInt("Setting_adaptMode"), storedInt("Setting_handMode"), game}));
    };
    write("fresh", 0, 0, "w 500 120 300");
    Record& record = ::DataMgr::S().record();
    record.AddNewRecord(true, 1, 620, 140, 410);
    record.AddNewRecord(false, 1, 20, 9, 50);
    record.AddNewRecord(true, 1, 700, 130, 380);
    auto& rows = ::DataMgr::S().difficulty().explicitDifficulties();
    // Row 0 is the one the write below asks for, so these results show up in its seed.
    if (!rows.empty()) {
        rows[0].Win(false);
        rows[0].Win(false);
        rows[0].Lose();
    }
    Settings& settings = ::DataMgr::S().settings();
    settings.set_suit(1);
    settings.set_animationSpeed(2);
    settings.set_adaptMode(0);
    settings.set_handMode(false);
    write("played-two-suits", 1, 0, "l 30 12 65");
    // Forty wins, of which every fifth passes true: i is 4, 9 and so on up to 39, eight times in
    // all.
    for (int i = 0; i < 40 && !rows.empty(); ++i)
        rows[0].Win(i % 5 == 4);
    write("top-level", 1, 0, "w 900 100 200");
    ::DataMgr::S().Reset();
}

void BackedUpData()
{
    fuzz::FreshStore(2024, 5, 10);
    ::DataMgr::S().Reset();
    Player& player = ::DataMgr::S().player();
    player.set_coins(1250);
    player.set_totalExp(350);
    // Takes the whole store, not just the two values set here.
    Write("backed_up_data", "player", PlayerPrefsMgr::Backup());
    player.set_coins(0);
    // Large, but still below the highest int of 2147483647.
    player.set_totalExp(2000000000);
    Write("backed_up_data", "top-level", PlayerPrefsMgr::Backup());
    ::DataMgr::S().Reset();
    // Empties the store again, so the coins and experience do not reach the writers after this
    // one.
    fuzz::FreshStore(2024, 5, 10);
}

void WinData()
{
    const std::string folder = engine::Application::persistentDataPath();
    // Sends the lines through FileMgr and reads them back, so the seed has them as the game's file
    // code returns them. The file is deleted before and after, which keeps the seeds apart; a
    // failed read gives an empty seed.
    auto write = [&](const std::string& name, const std::vector<json>& lines) {
        FileMgr::DeleteFile(folder, "wins.txt");
        for (const json& line : lines)
            FileMgr::WriteFile(folder, "wins.txt", line.dump());
        const auto read = FileMgr::ReadFile(folder, "wins.txt");
        std::string text;
        for (const std::string& line : read.value_or(std::vector<std::string>{}))
            text += line + "\n";
        Write("win_data", name, text);
        FileMgr::DeleteFile(folder, "wins.txt");
    };
    // Three lines are arrays and one is an object, so both shapes occur in one file.
    write("games", {json::array({"2024-05-10", 1, 620, 30}), json::array({"2024-05-09", 2, 410, 10}),
                    json{{"day", "2024-05-08"}, {"score", 500}, {"rank", 20}}, json::array({"2024-05-07", 1, 99, 10})});
    write("one", {json::array({7})});
    write("refused", {json::array({1, 30}), json::array({1, 2.5})});
}

void ABVersions()
{
    Write("ab_version", "first-run", Lines({"", "", "", "7"}));
    Write("ab_version", "stored", Lines({"1.1.0.1", "[1.1.0.0:1,1.1.0.1:1]", "[]", "1"}));
    Write("ab_version", "renamed", Lines({"1.1.0.0", "[1.1.0.0:3,1.1.0.2:1]", "[1.1.0.0:1.1.0.2,1.1.0.1:1.1.0.3]", "2"}));
    Write("ab_version", "weighted", Lines({"", "[1.2.0.0:0,1.2.0.1:5,2.0.0.1:-1]", "", "3"}));
}

// The pending file as the purchase manager writes it, a damaged one and one that is no list, each
// with a price answer.
void IapData()
{
    // Filled with clones, so the list does not share its entries with the manager.
    AllIAPDatas list;
    for (const IAPData* d : IAPMgr::S().GetAllIapDatas())
        list.datas.push_back(d->Clone());
    // Two ways to write a price: a dollar sign in front with a point, and a euro sign behind with
    // a comma.
    const std::string prices = R"({"com.velmar.spider.coins099":"$0.99","com.velmar.spider.noads":"2,99 €"})";
    Write("iap_data", "written", IAPMgr::SerializePendingFile(list) + "\n" + prices + "\n");
    Write("iap_data", "damaged",
          std::string(R"({"datas":[{"kind":"Other","googlePlayIapId":"com.velmar.spider.coins199"},{"kind":"IAPDataNormal","price":-1}]})") +
              "\n{}\n");
    Write("iap_data", "nolist", "not json\n[1,2]\n");
}

} // namespace

// Stored counters for a win: ordinary ones, each a step below the top, at the top, at the bottom.
void WinCounters()
{
    const std::string top = "2147483647", below = "2147483646", bottom = "-2147483648";
    auto all = [](const std::string& counts, const std::string& money, const std::string& random) {
        return Lines({counts, counts, counts, counts, counts, counts, counts, money, money, counts, counts, money,
                      random});
    };
    Write("win_counters", "ordinary",
          Lines({"12", "5", "3", "1", "2", "1", "14", "250", "480", "5", "12", "3600", ""}));
    // The counts have room for one more, the money for 17: 2147483647 less 2147483630.
    Write("win_counters", "below-the-top", all(below, "2147483630", "1"));
    Write("win_counters", "at-the-top", all(top, top, "1"));
    Write("win_counters", "at-the-bottom", all(bottom, bottom, ""));
}

// Server rewards for the retention wheel and chests, usable and not, and stored claim counts in and
// out of the four sets.
void LuckySpin()
{
    Write("lucky_spin", "wheel", Lines({"1", "5", "10,20,30,40,50", "5,10,20,30,35", "2"}));
    // The first two weights already add up to 2147483648, one more than an int holds; in the seed
    // above the five come to 100.
    Write("lucky_spin", "wheel-weights-past-int", Lines({"1", "5", "10,20,30,40,50", "2147483647,1,0,0,0", "4"}));
    Write("lucky_spin", "two-chests", Lines({"3", "2", "30,70", "", "-1"}));
    Write("lucky_spin", "negative-chest", Lines({"2", "1", "-5", "", "2147483647"}));
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_corpus <folder>\n";
        return 2;
    }
    // The order matters: PackGameTables writes below the data folder that Setup chooses, and the
    // writers need both. Wrong arguments have returned before this, so no folder is made for them.
    fuzz::Setup();
    fuzz::PackGameTables();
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
    StarChests();
    DailySigns();
    Versions();
    RemoteSettings();
    PayRecords();
    ThemeTexts();
    Records();
    BackedUpData();
    WinData();
    ABVersions();
    WinCounters();
    IapData();
    LuckySpin();
    ServerAnswers();
    IconFiles();
    PictureRows();
    // Empties the store at the end; the temporary folder itself goes when main returns, through
    // the exit handler from Setup.
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    return 0;
}
