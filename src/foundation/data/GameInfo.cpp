/*
 * Reads and writes app-wide flags and counters straight through PlayerPrefsMgr, so the plain
 * accessors hold no copy in memory. Two things live in the object instead: the A/B group, settled
 * on the first request and then reused, and the number of frame-rate reports still allowed. A new
 * day takes back only the shared-today flag.
 */
#include "foundation/data/GameInfo.h"

#include <vector>

#include "foundation/core/Format.h"
#include "foundation/services/PlatformServices.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"

namespace {

std::string Key(const char* name) { return std::string(GameInfo::kPrefix) + name; }

bool GetBool(const char* name, bool defaultValue) { return PlayerPrefsMgr::GetInt(Key(name), defaultValue ? 1 : 0) == 1; }

void SetInt(const char* name, int v) {
    PlayerPrefsMgr::SetInt(Key(name), v, true);
    PlayerPrefsMgr::Save(false);
}
void SetBool(const char* name, bool v) { SetInt(name, v ? 1 : 0); }

}  // namespace

bool GameInfo::isSharedToday() const { return GetBool("isSharedToday", false); }
void GameInfo::set_isSharedToday(bool v) { SetBool("isSharedToday", v); }
int GameInfo::showRatePanelCount() const { return PlayerPrefsMgr::GetInt(Key("showRatePanelCount"), 0); }
void GameInfo::set_showRatePanelCount(int v) { SetInt("showRatePanelCount", v); }
bool GameInfo::bStaticsRoll() const { return GetBool("bStaticsRoll", true); }
void GameInfo::set_bStaticsRoll(bool v) { SetBool("bStaticsRoll", v); }
bool GameInfo::bSettingRoll() const { return GetBool("bSettingRoll", true); }
void GameInfo::set_bSettingRoll(bool v) { SetBool("bSettingRoll", v); }

std::string GameInfo::PickABVersion(const ABVersionTables::ABTable& table) {
    // An empty remote table would leave nothing to pick.
    if (table.empty())
        return PickABVersion(ABVersionTables::ParseABVersionOriginal(ABVersionTables::kABVersionOriginalDefault));
    // The weights keep the table's order, so the index drawn from them also picks the matching
    // entry.
    std::vector<int> weights;
    for (const auto& entry : table) weights.push_back(entry.second);
    return table.begin()[Utils::RandomIndex(weights)].first;
}

const std::string& GameInfo::abVersion() {
    if (m_abVersion) return *m_abVersion;
    std::string version = PlayerPrefsMgr::GetString(kABVersionKey, "");
    if (version.empty()) {
        version = PickABVersion(PlatformServices::Get().GetABVersionOriginal());
        // Stored at once, so later runs read this draw instead of drawing again.
        PlayerPrefsMgr::SetString(kABVersionKey, version, true);
        PlayerPrefsMgr::Save(false);
    } else if (const auto change = PlatformServices::Get().GetABVersionChange()) {
        // One renaming step per record: with a to b and b to c in the table, a stored a becomes b
        // now, and c only when a later record loads it.
        if (auto it = change->find(version); it != change->end()) {
            version = it->second;
            PlayerPrefsMgr::SetString(kABVersionKey, version, true);
            PlayerPrefsMgr::Save(false);
        }
    }
    m_abVersion = version;
    return *m_abVersion;
}

void GameInfo::set_averageFps(float value) {
    // Written as a negation so that NaN also returns here.
    if (!(value < PlayerPrefsMgr::GetFloat(Key("averageFps"), 100))) return;
    PlayerPrefsMgr::SetFloat(Key("averageFps"), value, false);
    // From an empty store, 45 is kept but not posted because it is not below 30; 25 is kept and
    // posted; a later 27 already returns at the first check.
    if (value < PlayerPrefsMgr::GetFloat(Key("postedLowerAverageFps"), 30) && m_nMaxPostFPSTime > 0) {
        --m_nMaxPostFPSTime;
        PlayerPrefsMgr::SetFloat(Key("postedLowerAverageFps"), value, false);
        std::string number;
        Tessel::FormatValue(value, number);
        PlatformServices::Get().OnUserData("{\"fps\":" + number + "}");
    }
    PlayerPrefsMgr::Save(false);
}

void GameInfo::OnNewDay() { set_isSharedToday(false); }
