/*
 * Turns finished games into statistics, with one slot per suit mode for the last game, today and
 * all time. A slot is filled from its stored list on first access and is the working copy from
 * then on, so changes must reach both the slot and the store. AddNewRecord updates all three
 * together, while Reset and OnNewDay put fresh defaults in the slots and delete the matching keys.
 */
#include "foundation/data/Record.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/core/Saturating.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/PlayerPrefsMgr.h"

namespace {

// Six integers or nothing: a list with a bad part is ignored as a whole.
bool ParseSix(const std::vector<std::string>& list, int (&out)[6]) {
    if (list.size() != 6) return false;
    // Parsed into a local array first, so a bad fifth part cannot leave the first four in the
    // caller's values.
    int values[6];
    for (size_t i = 0; i < 6; ++i)
        if (!IntParse::TryParse(list[i], values[i])) return false;
    std::copy(values, values + 6, out);
    return true;
}

std::vector<std::string> ToStrings(std::initializer_list<int> values) {
    std::vector<std::string> out;
    for (int v : values) out.push_back(std::to_string(v));
    return out;
}

}  // namespace

std::vector<std::string> Record::RoundRecord::SaveToStringList() const {
    // The order is the storage format and must match LoadFromStringList. A win with 620 points,
    // 120 moves and 300 as time, all new bests, is stored as 620,1,120,1,300,1.
    return ToStrings({score, scoreNew ? 1 : 0, moves, movesNew ? 1 : 0, time, timeNew ? 1 : 0});
}

void Record::RoundRecord::LoadFromStringList(const std::vector<std::string>& list) {
    int v[6];
    if (!ParseSix(list, v)) return;
    score = v[0];
    scoreNew = v[1] == 1;
    moves = v[2];
    movesNew = v[3] == 1;
    time = v[4];
    timeNew = v[5] == 1;
}

std::vector<std::string> Record::TotalRecord::SaveToStringList() const {
    // The three new-best flags are left out, so a record loaded from the store starts with them
    // false. An unset best is written as the INT_MAX number and reads back as "none yet".
    return ToStrings({score, moves, time, winCount, playCount, totalTime});
}

void Record::TotalRecord::LoadFromStringList(const std::vector<std::string>& list) {
    int v[6];
    if (!ParseSix(list, v)) return;
    score = v[0];
    moves = v[1];
    time = v[2];
    winCount = v[3];
    playCount = v[4];
    totalTime = v[5];
}

Record::RoundRecord::RoundRecord() = default;
Record::TotalRecord::TotalRecord() = default;

std::string Record::RoundKey(int suit) { return std::string(kPrefix) + "round_" + std::to_string(suit); }
std::string Record::DailyKey(int suit) { return std::string(kPrefix) + "daily_" + std::to_string(suit); }
std::string Record::HistoryKey(int suit) { return std::string(kPrefix) + "history_" + std::to_string(suit); }

void Record::CheckSuit(int suit) {
    // Runs ahead of the array access in both getters, as a negative suit cast to size_t would
    // become a huge index.
    if (suit < 0 || suit >= kSuitModes) throw std::out_of_range("Record: no suit mode " + std::to_string(suit));
}

Record::RoundRecord& Record::GetRoundRecord(int suit) {
    CheckSuit(suit);
    auto& slot = m_roundRecord[static_cast<size_t>(suit)];
    if (!slot) {
        // The defaults go in first: a list that is not six integers changes nothing, and the slot
        // is then a valid empty record.
        slot.emplace();
        slot->LoadFromStringList(PlayerPrefsMgr::GetStringArray(RoundKey(suit), ','));
    }
    return *slot;
}

Record::TotalRecord& Record::GetTotalRecord(bool isHistory, int suit) {
    CheckSuit(suit);
    auto& slot = (isHistory ? m_historyRecord : m_dailyRecord)[static_cast<size_t>(suit)];
    if (!slot) {
        slot.emplace();
        slot->LoadFromStringList(PlayerPrefsMgr::GetStringArray(isHistory ? HistoryKey(suit) : DailyKey(suit), ','));
    }
    return *slot;
}

void Record::AddNewRecord(bool aIsWin, int suit, int score, int moves, int time) {
    // All three are fetched before anything is changed, so a bad suit throws with no statistics
    // half updated.
    RoundRecord& round = GetRoundRecord(suit);
    TotalRecord& daily = GetTotalRecord(false, suit);
    TotalRecord& history = GetTotalRecord(true, suit);

    if (aIsWin) {
        round.score = score;
        round.moves = moves;
        round.time = time;
        // Compared with today's bests while these still exclude this game. With a best of 500 and
        // a new 620 the flag is true; after the update below it would compare 620 with 620 and be
        // false.
        round.scoreNew = score > daily.score;
        round.movesNew = moves < daily.moves;
        round.timeNew = time < daily.time;
    } else {
        // A game that was not won leaves no result behind: score 0, moves and time back to "none
        // yet".
        round.Clear();
    }
    PlayerPrefsMgr::SetStringArray(RoundKey(suit), round.SaveToStringList(), ',', true);

    if (aIsWin) {
        // The flags again have to come before the bests. The first win of a day always beats moves
        // and time below INT_MAX, but a score of 0 does not beat the starting 0.
        daily.scoreNew = score > daily.score;
        daily.movesNew = moves < daily.moves;
        daily.timeNew = time < daily.time;
        daily.score = std::max(daily.score, score);
        daily.moves = std::min(daily.moves, moves);
        daily.time = std::min(daily.time, time);
        daily.winCount = Tessel::SaturatingAdd(daily.winCount, 1);
        // Time is summed for wins only, so it belongs with winCount and not with playCount, which
        // also counts lost games.
        daily.totalTime = Tessel::SaturatingAdd(daily.totalTime, time);
    } else {
        daily.scoreNew = daily.movesNew = daily.timeNew = false;
    }
    daily.playCount = Tessel::SaturatingAdd(daily.playCount, 1);
    PlayerPrefsMgr::SetStringArray(DailyKey(suit), daily.SaveToStringList(), ',', true);

    // All time: only the score flag is worked out again.
    if (aIsWin) {
        history.scoreNew = score > history.score;
        history.score = std::max(history.score, score);
        history.moves = std::min(history.moves, moves);
        history.time = std::min(history.time, time);
        history.winCount = Tessel::SaturatingAdd(history.winCount, 1);
        history.totalTime = Tessel::SaturatingAdd(history.totalTime, time);
    } else {
        history.scoreNew = false;
    }
    history.playCount = Tessel::SaturatingAdd(history.playCount, 1);
    PlayerPrefsMgr::SetStringArray(HistoryKey(suit), history.SaveToStringList(), ',', true);

    set_lastRound(suit);
    PlayerPrefsMgr::Save(false);
}

void Record::Reset() {
    for (int suit = 0; suit < kSuitModes; ++suit) {
        const size_t i = static_cast<size_t>(suit);
        // Fresh defaults rather than empty slots, so the next access does not go back to the
        // store.
        m_roundRecord[i].emplace();
        m_dailyRecord[i].emplace();
        m_historyRecord[i].emplace();
        PlayerPrefsMgr::DeleteKey(RoundKey(suit), true);
        PlayerPrefsMgr::DeleteKey(DailyKey(suit), true);
        PlayerPrefsMgr::DeleteKey(HistoryKey(suit), true);
        PlayerPrefsMgr::DeleteKey(std::string(kPrefix) + "lastRound", true);
    }
    PlayerPrefsMgr::Save(false);
}

int Record::lastRound() const { return PlayerPrefsMgr::GetInt(std::string(kPrefix) + "lastRound", 0); }
void Record::set_lastRound(int v) {
    PlayerPrefsMgr::SetInt(std::string(kPrefix) + "lastRound", v, true);
    PlayerPrefsMgr::Save(false);
}

void Record::OnNewDay() {
    for (int suit = 0; suit < kSuitModes; ++suit) {
        // The last game's record keeps its flags, although they were measured against the day that
        // has just ended.
        m_dailyRecord[static_cast<size_t>(suit)].emplace();
        PlayerPrefsMgr::DeleteKey(DailyKey(suit), true);
    }
    PlayerPrefsMgr::Save(false);
}
