#include "cardgame/spider/Round.h"

#include <cmath>
#include <stdexcept>

#include "cardgame/DataFormatError.h"
#include "cardgame/spider/JsonReader.h"
#include "cardgame/spider/RoundHost.h"
#include "cardgame/spider/RoundParts.h"
#include "cardgame/spider/StepLog.h"
#include "engine/core/Debug.h"
#include "foundation/core/UnsetHook.h"

// The round's saved game: the save points' call to the host, the saved-game text, reading one back and
// continuing it, and the owner's extra data kept in it.

namespace CardGame::Spider {

using json = nlohmann::ordered_json;
using RoundParts::RuleFor;

namespace {

[[noreturn]] void Bad(const std::string& why)
{
    throw DataFormatError("saved game: " + why);
}

std::string Dump(const json& j)
{
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace

// ---- saving ----

void Round::Save()
{
    if (RoundHost* host = RoundHost::S()) {
        host->SaveGame();
        return;
    }
    static std::atomic_flag told;
    Tessel::LogUnsetHookOnce(told, "Round::Save: no round host is installed, the game is not saved");
}

// ---- saved game ----

void Round::CheckStatusFits(Status status, const Table& table)
{
    // The status test keeps a saved Win or Autocompleting; a table that cannot be in it would take no input
    // and never end.
    if (status == Status::Win && CollectedCount(table) != Table::kCardCount)
        Bad("status Win with cards outside the collection");
    if (status == Status::Autocompleting && BlockingCount(table) != 0)
        Bad("status Autocompleting with cards that cannot be auto-completed");
}

std::string Round::jsonString()
{
    if (m_table) {
        m_tableSnapshot = m_table->Serialize();
        m_userStepsSnapshot = StepLog::Write(m_userSteps);
    }
    // Written directly, members in the saved game's order: a long game's log is large, and it is rewritten
    // after every move.
    std::string out;
    out.reserve(m_tableSnapshot.size() + m_userStepsSnapshot.size() * 5 / 4 + m_userExtraData.size() + 700);
    out += "{\"m_gameMode\":";
    JsonWriter::Int(out, static_cast<int>(m_gameMode));
    out += ",\"m_defaultDatas\":[";
    for (std::size_t i = 0; i < m_defaultDatas.size(); ++i) {
        if (i)
            out += ',';
        JsonWriter::Int(out, m_defaultDatas[i]);
    }
    out += "],\"m_timePassed\":";
    JsonWriter::Double(out, m_timePassed);
    out += ",\"m_moves\":";
    JsonWriter::Int(out, m_moves);
    out += ",\"m_scores\":";
    JsonWriter::Int(out, m_scores);
    out += ",\"m_status\":";
    JsonWriter::Int(out, static_cast<int>(m_status));
    out += ",\"m_tableSnapshot\":";
    JsonWriter::String(out, m_tableSnapshot);
    out += ",\"m_userStepsSnapshot\":";
    JsonWriter::String(out, m_userStepsSnapshot);
    out += ",\"m_isDirty\":";
    JsonWriter::Bool(out, m_isDirty);
    out += ",\"m_isDie\":";
    JsonWriter::Bool(out, m_isDie);
    out += ",\"m_userExtraData\":";
    JsonWriter::String(out, m_userExtraData);
    out += '}';
    return out;
}

std::unique_ptr<Round> Round::FromJson(const std::string& text)
{
    auto r = std::make_unique<Round>();
    enum Member { Mode, Deal, Time, Moves, Scores, Stat, Snapshot, Log, Dirty, Die, Extra, kMembers };
    static const char* const kNames[kMembers] = {"m_gameMode", "m_defaultDatas", "m_timePassed", "m_moves",
                                                 "m_scores", "m_status", "m_tableSnapshot", "m_userStepsSnapshot",
                                                 "m_isDirty", "m_isDie", "m_userExtraData"};
    bool seen[kMembers] = {};
    {
        JsonReader in(text);
        std::string_view key;
        in.BeginObject();
        while (in.NextKey(key)) {
            int m = 0;
            while (m < kMembers && key != kNames[m])
                ++m;
            switch (m) {
            case Mode: {
                const int mode = in.ReadInt();
                if (mode < 0 || mode > 3)
                    Bad("m_gameMode is out of range");
                r->m_gameMode = static_cast<GameMode>(mode);
                break;
            }
            case Deal:
                r->m_defaultDatas.clear();
                in.BeginArray();
                while (in.NextElement()) {
                    const int id = in.ReadInt();
                    if (id < 0 || id >= Table::kCardCount || r->m_defaultDatas.size() >= Table::kCardCount)
                        Bad("the deal is not 104 card ids");
                    r->m_defaultDatas.push_back(static_cast<uint8_t>(id));
                }
                if (!IsDealPermutation(r->m_defaultDatas))
                    Bad("the deal is not a permutation of the 104 card ids");
                break;
            case Time: {
                const double t = in.ReadDouble();
                if (!std::isfinite(t) || t < 0 || t > 2147483520.0)
                    Bad("m_timePassed is out of range");
                r->m_timePassed = static_cast<float>(t);
                break;
            }
            case Moves:
                r->m_moves = in.ReadInt();
                break;
            case Scores:
                r->m_scores = in.ReadInt();
                break;
            case Stat: {
                const int status = in.ReadInt();
                if (status < 0 || status > 5)
                    Bad("m_status is out of range");
                r->m_status = static_cast<Status>(status);
                break;
            }
            case Snapshot:
                r->m_tableSnapshot = in.ReadString();
                break;
            case Log:
                r->m_userStepsSnapshot = in.ReadString();
                break;
            case Dirty:
                r->m_isDirty = in.ReadBool();
                break;
            case Die:
                r->m_isDie = in.ReadBool();
                break;
            case Extra:
                r->m_userExtraData = in.ReadString();
                break;
            default:
                in.Skip();  // not one of the saved members
                continue;
            }
            seen[m] = true;
        }
        in.End();
    }
    for (int m = 0; m < kMembers; ++m) {
        // Without a step log the undo stack starts empty; without extra data, as a new empty object.
        if (!seen[m] && m != Log && m != Extra)
            Bad(std::string("no member ") + kNames[m]);
    }
    return r;
}

void Round::InitDataBySavedObj(const Round& saved)
{
    const int mode = static_cast<int>(saved.m_gameMode);
    const int status = static_cast<int>(saved.m_status);
    if (mode < 0 || mode > 3 || status < 0 || status > 5)
        Bad("mode or status out of range");
    if (!IsDealPermutation(saved.m_defaultDatas))
        Bad("the deal is not a permutation");

    // Build the continued game aside; the round changes only once all of it reads back. The complete
    // check: the whole log must undo, and doing it again must lead back to the snapshot.
    // Without any step there is nothing to undo, and the snapshot stands on its own.
    auto table = std::make_unique<Table>(std::span<const uint8_t>{}, saved.m_gameMode);
    table->Deserialize(saved.m_tableSnapshot);
    StepLog::Steps steps = StepLog::Read(*table, saved.m_userStepsSnapshot);  // wand moves checked too
    if (!steps.empty()) {
        try {
            StepLog::RevertAllChecked(steps);
            // A log normally starts at the deal. One that starts later is kept: a game resumed from a save
            // without its log and played on saves just that, and refusing it would lose the game at the next
            // start. Its undo stops where its history begins.
            if (!table->CardsKnowTheirPiles())
                Bad("undoing the step log does not lead to a sound table");
            StepLog::ReplayAll(steps);
            Table snapshot(std::span<const uint8_t>{}, saved.m_gameMode);
            snapshot.Deserialize(saved.m_tableSnapshot);
            if (!table->SameLayout(snapshot) || !table->animationArea.pile->cards.empty())
                Bad("the step log does not lead to the snapshot");
        } catch (const std::logic_error&) {
            // A transfer or wand move that cannot be replayed (it checks its cards rather than corrupt the table).
            Bad("the step log does not fit the table");
        }
    }
    // The move finder and every later step rely on each card's pile being the one that holds it.
    if (!table->CardsKnowTheirPiles())
        Bad("a card is not in the pile it names");
    CheckStatusFits(saved.m_status, *table);

    CancelClock();
    m_gameMode = saved.m_gameMode;
    m_defaultDatas = saved.m_defaultDatas;
    m_timePassed = saved.m_timePassed;
    m_moves = saved.m_moves;
    m_scores = saved.m_scores;
    m_status = saved.m_status;
    m_tableSnapshot = saved.m_tableSnapshot;
    m_userStepsSnapshot = saved.m_userStepsSnapshot;
    m_isDirty = saved.m_isDirty;
    m_isDie = saved.m_isDie;
    m_userExtraData = saved.m_userExtraData;
    m_scoreRule = &RuleFor(m_gameMode);
    m_table = std::move(table);
    m_solutions = SpiderSolutions();
    m_userSteps = std::move(steps);
    m_userExtraInfo.reset();
    m_isPausing = false;
    StartClock();
    RefreshStatus(false);
}

// ---- extra data ----

nlohmann::ordered_json& Round::ExtraInfo()
{
    if (!m_userExtraInfo) {
        json parsed = json::parse(m_userExtraData, nullptr, false);
        m_userExtraInfo = (parsed.is_discarded() || !parsed.is_object()) ? json::object() : std::move(parsed);
    }
    return *m_userExtraInfo;
}

void Round::SetUserExtraInfo(const std::string& key, const std::optional<std::string>& value)
{
    json& info = ExtraInfo();
    info[key] = value ? json(*value) : json(nullptr);
    m_userExtraData = Dump(info);
}

std::optional<std::string> Round::GetUserExtraInfo(const std::string& key)
{
    const json& info = ExtraInfo();
    auto it = info.find(key);
    if (it == info.end() || it->is_null())
        return std::nullopt;
    return it->is_string() ? it->get<std::string>() : Dump(*it);
}

} // namespace CardGame::Spider
