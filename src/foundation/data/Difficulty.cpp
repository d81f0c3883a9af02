/*
 * Steps a player's difficulty up and down after each deal and stores the result. The two tables
 * are parsed once, on first access, into rows held in memory. Of an explicit row's state, the
 * level, progress and win flag are kept in PlayerPrefsMgr under keys built from its index, while
 * increasedProgress lives only in the row. Win and Lose work through the setters, which write to
 * the store at once, so the old value must be read before a setter is called.
 */
#include "foundation/data/Difficulty.h"

#include <algorithm>
#include <cstdint>

#include "engine/storage/TextAsset.h"
#include "foundation/storage/Utils.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/JsonHelper.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/ResMgr.h"

namespace {

using Json = nlohmann::ordered_json;


// "3,4,5" or a single number; parts that are no integer are left out.
std::vector<int> ReadIds(const Json& row) {
    std::vector<int> ids;
    auto it = row.find("implicitDifficultyIds");
    if (it == row.end()) return ids;
    if (it->is_string()) {
        for (std::string_view part : Utils::Split(it->get_ref<const std::string&>(), ',')) {
            int32_t id = 0;
            if (IntParse::TryParse(part, id)) ids.push_back(id);
        }
    } else if (it->is_number()) {
        // A bare number such as 3 counts as a list of one id; a value that is neither text nor
        // number leaves the list empty.
        ids.push_back(JsonHelper::GetInt(*it, std::nullopt, 0));
    }
    return ids;
}

// "id:weight;id:weight"; a part without two integers is left out, as is a missing member.
void ReadRandomConfig(const Json& row, std::vector<int>& ids, std::vector<int>& weights) {
    const std::string text = JsonHelper::GetString(row, "randomConfig", "");
    for (std::string_view part : Utils::Split(text, ';')) {
        const std::vector<std::string_view> pair = Utils::Split(part, ':');
        int32_t id = 0, weight = 0;
        if (pair.size() != 2 || !IntParse::TryParse(pair[0], id) || !IntParse::TryParse(pair[1], weight)) continue;
        // Both lists grow together, so position i in one belongs to position i in the other:
        // "7:30;8;9:70" gives ids 7, 9 and weights 30, 70.
        ids.push_back(id);
        weights.push_back(weight);
    }
}

// The table's text; empty (not an array) when the asset is missing.
std::string LoadTable(const char* assetName) {
    auto asset = ResMgr::S().LoadAsset<engine::TextAsset>("datas/game", assetName);
    return asset ? asset->text() : std::string();
}

}  // namespace

// ---- ExplicitDifficulty ----

std::string Difficulty::ExplicitDifficulty::Key(const char* name) const {
    // Index 2 with "EDLevel" gives "Difficulty_EDLevel_2". Renumbering a table row therefore hands
    // its saved state to another row, and rows with equal indexes share one state.
    return std::string(kPrefix) + name + "_" + std::to_string(index);
}

float Difficulty::ExplicitDifficulty::progress() const {
    // Until a first write the table decides: a defaultExp of 25 reads as 0.25.
    return PlayerPrefsMgr::GetFloat(Key("EDProgress"), static_cast<float>(defaultExp) / 100.0f);
}
void Difficulty::ExplicitDifficulty::set_progress(float v) {
    PlayerPrefsMgr::SetFloat(Key("EDProgress"), v, true);
    PlayerPrefsMgr::Save(false);
}

int Difficulty::ExplicitDifficulty::level() const {
    // The cap keeps a stored level in range when the table's id list has become shorter. An empty
    // list gives -1.
    return std::min(PlayerPrefsMgr::GetInt(Key("EDLevel"), startLevel), count() - 1);
}

void Difficulty::ExplicitDifficulty::set_level(int v) {
    // One step down is enough for Win, which passes at most level() + 1, that is count(). With 5
    // levels, a win at level 4 passes 5, which becomes 4 again and turns the random deal on; a win
    // at level 3 passes 4 and leaves it off.
    if (v >= count()) --v;
    // Read before the write below, since level() takes its value from the store.
    const int before = level();
    if (v < 0) v = 0;
    PlayerPrefsMgr::SetInt(Key("EDLevel"), v, true);
    PlayerPrefsMgr::Save(false);
    // The level stayed at the top: the next deal comes from the random classes.
    set_nextDealUseRandom(v == count() - 1 && v == before);
}

// Defaults to a win, so the very first win already earns combExp.
bool Difficulty::ExplicitDifficulty::lastDealIsWin() const { return PlayerPrefsMgr::GetInt(Key("EDLastDealWin"), 1) == 1; }
void Difficulty::ExplicitDifficulty::set_lastDealIsWin(bool v) {
    PlayerPrefsMgr::SetInt(Key("EDLastDealWin"), v ? 1 : 0, true);
    PlayerPrefsMgr::Save(false);
}

void Difficulty::ExplicitDifficulty::set_nextDealUseRandom(bool v) {
    PlayerPrefsMgr::SetInt(Key("EDNextDealRandom"), v ? 1 : 0, true);
    PlayerPrefsMgr::Save(false);
}

void Difficulty::ExplicitDifficulty::Win(bool tooDifficult) {
    const int l = level();
    if (!tooDifficult) {
        set_level(l + 1);
        const float before = progress();
        // A full bar earns nothing more, yet the level has already moved.
        if (before >= 1) return;
        // The flag still describes the previous deal here, so it is set only afterwards. With
        // progress 0.9 and combExp 30 the sum 1.2 is cut to 1, and increasedProgress becomes about
        // 0.1.
        const float after = std::min(1.0f, before + static_cast<float>(lastDealIsWin() ? combExp : winExp) / 100.0f);
        set_progress(after);
        increasedProgress = after - before;
        set_lastDealIsWin(true);
    } else {
        // A win that was too difficult lowers the level like a loss and clears the win flag, so
        // the next win earns winExp; progress still grows by winExp.
        set_level(l - 1);
        set_lastDealIsWin(false);
        const float before = progress();
        if (before < 1) {
            const float after = std::min(1.0f, before + static_cast<float>(winExp) / 100.0f);
            set_progress(after);
            increasedProgress = after - before;
        }
    }
}

void Difficulty::ExplicitDifficulty::Lose() {
    // Progress is untouched by a loss; at level 0 the -1 passed on is raised back to 0.
    set_level(level() - 1);
    set_lastDealIsWin(false);
}

// ---- tables ----

std::vector<Difficulty::ExplicitDifficulty> Difficulty::ParseExplicitDifficulties(std::string_view text) {
    std::vector<ExplicitDifficulty> rows;
    const Json doc = JsonHelper::ToObject(text);
    if (!doc.is_array()) return rows;
    for (const Json& row : doc) {
        ExplicitDifficulty d;
        d.index = JsonHelper::GetInt(row, "index", 0);
        d.name = JsonHelper::GetString(row, "name", "");
        d.winExp = JsonHelper::GetInt(row, "winExp", 0);
        d.combExp = JsonHelper::GetInt(row, "combExp", 0);
        d.defaultExp = JsonHelper::GetInt(row, "defaultExp", 0);
        d.startLevel = JsonHelper::GetInt(row, "start", 0);
        if (row.is_object()) {
            d.allImplicitDifficultyIds = ReadIds(row);
            ReadRandomConfig(row, d.randomImplicitDifficultyIds, d.randomImplicitDifficultyWeights);
        }
        // A row that is no object is added too, without ids, so entries keep the table's
        // positions.
        rows.push_back(std::move(d));
    }
    return rows;
}

std::vector<Difficulty::ImplicitDifficulty> Difficulty::ParseImplicitDifficulties(std::string_view text) {
    std::vector<ImplicitDifficulty> rows;
    const Json doc = JsonHelper::ToObject(text);
    if (!doc.is_array()) return rows;
    for (const Json& row : doc) {
        ImplicitDifficulty d;
        d.id = JsonHelper::GetInt(row, "id", 0);
        d.level = JsonHelper::GetInt(row, "level", 0);
        d.subIndex = JsonHelper::GetInt(row, "subIndex", 0);
        d.gameModeIndex = JsonHelper::GetInt(row, "gameMode", 0);
        d.winDealProbs = JsonHelper::GetInt(row, "winDealProbs", 0);
        rows.push_back(d);
    }
    return rows;
}

std::vector<Difficulty::ExplicitDifficulty>& Difficulty::explicitDifficulties() {
    if (!m_explicitLoaded) {
        // Set before loading, so a missing or empty table is not looked up again on each access.
        m_explicitLoaded = true;
        m_explicitDifficulties = ParseExplicitDifficulties(LoadTable("ExplicitDifficulty"));
    }
    return m_explicitDifficulties;
}

std::vector<Difficulty::ImplicitDifficulty>& Difficulty::implicitDifficulties() {
    if (!m_implicitLoaded) {
        m_implicitLoaded = true;
        m_implicitDifficulties = ParseImplicitDifficulties(LoadTable("ImplicitDifficulty"));
    }
    return m_implicitDifficulties;
}

Difficulty::ExplicitDifficulty* Difficulty::GetUnlockingExplicitDifficulty() {
    for (ExplicitDifficulty& d : explicitDifficulties()) {
        const float p = d.progress();
        // The second test still finds a row whose bar has just been filled, which the first would
        // pass over. The pointer leads into the member vector and is invalid after DataMgr::Reset.
        if (p < 1 || d.increasedProgress > 0) return &d;
    }
    return nullptr;
}
