// The records' stored keys as the game reads them: a suit mode's statistics lists ("Record_round_",
// "Record_daily_", "Record_history_"), "Record_lastRound", the explicit difficulties' progress, level
// and last result ("Difficulty_ED*_<index>") and the options ("Setting_" keys). Any text reads without a
// fault and reading writes nothing; a list reads as its six integers or, refused, as none yet; a
// difficulty's level reads at most its top and is stored within its levels after a game; a game added,
// as stored, reads back the same in fresh records; an option written back as read reads the same.
//
// Input, one field a line: the suit mode (0..3), the round, daily and history lists, the last round,
// the difficulty's row, its progress, level and last result, the options suit, animation speed, adapt
// mode and hand, the game ("w" or "l", score, moves and seconds).
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "GameTables.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/Record.h"
#include "foundation/data/Settings.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/NumberText.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"

namespace {

// The six integers of a stored list, or none.
bool Six(const std::string& text, int (&out)[6])
{
    if (text.empty())
        return false;
    const auto parts = Utils::Split(text, ',');
    if (parts.size() != 6)
        return false;
    for (size_t i = 0; i < 6; ++i)
        if (!IntParse::TryParse(parts[i], out[i]))
            return false;
    return true;
}

std::string RoundText(const Record::RoundRecord& r)
{
    std::string text;
    for (const std::string& s : r.SaveToStringList())
        text += s + ",";
    return text;
}

// The stored values only: the best flags of the totals live in memory.
std::string TotalText(const Record::TotalRecord& r)
{
    std::string text;
    for (const std::string& s : r.SaveToStringList())
        text += s + ",";
    return text;
}

void RequireRound(const Record::RoundRecord& r, const std::string& text)
{
    int v[6];
    Record::RoundRecord expected;
    if (Six(text, v)) {
        expected.score = v[0];
        expected.scoreNew = v[1] == 1;
        expected.moves = v[2];
        expected.movesNew = v[3] == 1;
        expected.time = v[4];
        expected.timeNew = v[5] == 1;
    }
    fuzz::Require(RoundText(r) == RoundText(expected), "the round list \"" + text + "\" reads as " + RoundText(r));
}

void RequireTotal(const Record::TotalRecord& r, const std::string& text)
{
    int v[6];
    Record::TotalRecord expected;
    if (Six(text, v)) {
        expected.score = v[0];
        expected.moves = v[1];
        expected.time = v[2];
        expected.winCount = v[3];
        expected.playCount = v[4];
        expected.totalTime = v[5];
    }
    fuzz::Require(TotalText(r) == TotalText(expected), "the list \"" + text + "\" reads as " + TotalText(r));
}

std::vector<std::string> Stored(const std::vector<std::string>& keys)
{
    std::vector<std::string> texts;
    for (const std::string& key : keys)
        texts.push_back(PlayerPrefsMgr::HasKey(key) ? PlayerPrefsMgr::GetString(key, "") + "|" + std::to_string(PlayerPrefsMgr::GetInt(key, 0)) +
                                                          "|" + std::to_string(PlayerPrefsMgr::GetFloat(key, 0))
                                                    : "none");
    return texts;
}

void SetIntIfGiven(const std::string& key, const std::string& field)
{
    if (!field.empty())
        PlayerPrefsMgr::SetInt(key, fuzz::IntField(field), true);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    fuzz::PackGameTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> f = fuzz::Fields(data, size, 14);
    fuzz::FreshStore(2024, 5, 10);
    const fuzz::DeviceRun device;
    const int suit = static_cast<int>(static_cast<uint32_t>(fuzz::IntField(f[0])) % Record::kSuitModes);
    const std::string s = std::to_string(suit);
    const std::vector<std::string> lists = {"Record_round_" + s, "Record_daily_" + s, "Record_history_" + s};
    for (size_t i = 0; i < 3; ++i)
        if (!f[i + 1].empty())
            PlayerPrefsMgr::SetString(lists[i], f[i + 1], true);
    SetIntIfGiven("Record_lastRound", f[4]);

    DataMgr::S().Reset();
    // The record is made again at every reset: only positions outlive one.
    const size_t rows = DataMgr::S().difficulty().explicitDifficulties().size();
    const size_t row = rows == 0 ? 0 : static_cast<uint32_t>(fuzz::IntField(f[5])) % rows;
    const std::string d = rows == 0 ? "0" : std::to_string(DataMgr::S().difficulty().explicitDifficulties()[row].index);
    double progress = 0;
    if (NumberText::TryParseDouble(f[6], progress))
        PlayerPrefsMgr::SetFloat("Difficulty_EDProgress_" + d, static_cast<float>(std::max(-1e30, std::min(1e30, progress))), true);
    SetIntIfGiven("Difficulty_EDLevel_" + d, f[7]);
    SetIntIfGiven("Difficulty_EDLastDealWin_" + d, f[8]);
    const char* options[] = {"Setting_suit", "Setting_animationSpeed", "Setting_adaptMode", "Setting_handMode"};
    for (size_t i = 0; i < 4; ++i)
        SetIntIfGiven(options[i], f[9 + i]);
    std::vector<std::string> keys = lists;
    for (const char* key : {"Record_lastRound", "Setting_suit", "Setting_animationSpeed", "Setting_adaptMode", "Setting_handMode"})
        keys.push_back(key);
    for (const char* name : {"EDProgress_", "EDLevel_", "EDLastDealWin_", "EDNextDealRandom_"})
        keys.push_back(std::string("Difficulty_") + name + d);
    const std::vector<std::string> before = Stored(keys);

    // Reading.
    DataMgr::S().Reset();
    Record& record = DataMgr::S().record();
    RequireRound(record.GetRoundRecord(suit), f[1]);
    RequireTotal(record.GetTotalRecord(false, suit), f[2]);
    RequireTotal(record.GetTotalRecord(true, suit), f[3]);
    (void)record.lastRound();
    Settings& settings = DataMgr::S().settings();
    const int stored = PlayerPrefsMgr::GetInt("Setting_handMode", 1);
    fuzz::Require(settings.handMode() == (stored == 1), "the hand reads true for " + std::to_string(stored));
    const int speed = settings.animationSpeed(), adapt = settings.adaptMode(), mode = settings.suit();
    const bool hand = settings.handMode();
    Difficulty::ExplicitDifficulty* difficulty = rows == 0 ? nullptr : &DataMgr::S().difficulty().explicitDifficulties()[row];
    if (difficulty)
        fuzz::Require(difficulty->level() <= difficulty->count() - 1, "the level reads above the top");
    (void)DataMgr::S().difficulty().GetUnlockingExplicitDifficulty();
    fuzz::Require(Stored(keys) == before, "reading the records wrote them");

    // The options written back as read.
    settings.set_animationSpeed(speed);
    settings.set_adaptMode(adapt);
    settings.set_suit(mode);
    settings.set_handMode(hand);
    fuzz::Require(settings.animationSpeed() == speed && settings.adaptMode() == adapt && settings.suit() == mode &&
                      settings.handMode() == hand,
                  "an option written back reads otherwise");

    // A game.
    std::istringstream game(f[13]);
    std::string result;
    long long score = 0, moves = 0, seconds = 0;
    game >> result >> score >> moves >> seconds;
    const bool won = result == "w";
    record.AddNewRecord(won, suit, static_cast<int>(score), static_cast<int>(moves), static_cast<int>(seconds));
    fuzz::Require(record.lastRound() == suit, "the last round is not the game's suit mode");
    if (difficulty) {
        const float p = difficulty->progress();
        if (won)
            difficulty->Win(moves % 2 != 0);
        else
            difficulty->Lose();
        const int level = PlayerPrefsMgr::GetInt("Difficulty_EDLevel_" + d, -1);
        if (difficulty->count() > 0)
            fuzz::Require(level >= 0 && level < difficulty->count(), "the level is stored outside the levels: " + std::to_string(level));
        if (won && p < 1)
            fuzz::Require(difficulty->progress() >= p && difficulty->progress() <= 1, "a win moved the progress outside " +
                                                                                          std::to_string(p) + "..1");
    }
    const std::string round = RoundText(record.GetRoundRecord(suit)), daily = TotalText(record.GetTotalRecord(false, suit)),
                      history = TotalText(record.GetTotalRecord(true, suit));
    const int level = difficulty ? difficulty->level() : 0;
    const float progressAfter = difficulty ? difficulty->progress() : 0;
    DataMgr::S().Reset();
    Record& fresh = DataMgr::S().record();
    fuzz::Require(RoundText(fresh.GetRoundRecord(suit)) == round, "the round list reads back otherwise");
    fuzz::Require(TotalText(fresh.GetTotalRecord(false, suit)) == daily, "the daily list reads back otherwise");
    fuzz::Require(TotalText(fresh.GetTotalRecord(true, suit)) == history, "the history list reads back otherwise");
    if (difficulty) {
        const Difficulty::ExplicitDifficulty& again = DataMgr::S().difficulty().explicitDifficulties()[row];
        fuzz::Require(again.level() == level, "the difficulty's level reads back otherwise");
        const float p = again.progress();
        fuzz::Require(p == progressAfter || (p != p && progressAfter != progressAfter), "the difficulty's progress reads back otherwise");
    }
    DataMgr::S().Reset();
    return 0;
}
