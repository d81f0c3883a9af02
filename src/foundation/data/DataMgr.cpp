#include "foundation/data/DataMgr.h"

#include <exception>

#include "engine/core/Time.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/data/Record.h"
#include "foundation/data/Settings.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"
#include "platform/ad/AdInfo.h"
#include "platform/ad/KrAd.h"
#include "platform/analytics/EpData.h"
#include "platform/config/Q5Config.h"
#include "rewards/theme/Theme.h"

namespace {

template <class T>
T& Get(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    return *slot;
}

void Spy(std::string_view record, std::string_view notice) {
    if (DataMgr::s_noticeSpyForTests) DataMgr::s_noticeSpyForTests(record, notice);
}

// The stored version as a number. A text that is not three dot-separated parts reads as 0, so it is
// older than any real version; only three parts that are not all numbers fail, and that text then
// counts as no version at all.
bool TryReadVersion(const std::string& text, int& number) {
    try {
        number = Utils::ConvertVersionStringToNumber(text);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The records in the order their notices go out. Each is fetched only when its turn comes, so one made
// on first access sees the notices already sent to those before it.
struct RecordSlot {
    std::string_view name;
    DataMgr::GameData& (*get)(DataMgr&);
    bool takesVersionUpgrade;  // epData has no version notice
};

constexpr RecordSlot kRecords[] = {
    {"player", [](DataMgr& m) -> DataMgr::GameData& { return m.player(); }, true},
    {"settings", [](DataMgr& m) -> DataMgr::GameData& { return m.settings(); }, true},
    {"gameInfo", [](DataMgr& m) -> DataMgr::GameData& { return m.gameInfo(); }, true},
    {"theme", [](DataMgr& m) -> DataMgr::GameData& { return m.theme(); }, true},
    {"adInfo", [](DataMgr& m) -> DataMgr::GameData& { return m.adInfo(); }, true},
    {"q5Config", [](DataMgr& m) -> DataMgr::GameData& { return m.q5Config(); }, true},
    {"record", [](DataMgr& m) -> DataMgr::GameData& { return m.record(); }, true},
    {"difficulty", [](DataMgr& m) -> DataMgr::GameData& { return m.difficulty(); }, true},
    {"epData", [](DataMgr& m) -> DataMgr::GameData& { return m.epData(); }, false},
};

}  // namespace

DataMgr::DataMgr() = default;
DataMgr::~DataMgr() = default;

void DataMgr::OnSingletonInit() { CommonDataMgr::S().theDelegate = this; }

Player& DataMgr::player() { return Get(m_player); }
Settings& DataMgr::settings() { return Get(m_settings); }
GameInfo& DataMgr::gameInfo() { return Get(m_gameInfo); }
Theme& DataMgr::theme() { return Get(m_theme); }
AdInfo& DataMgr::adInfo() { return Get(m_adInfo); }
Q5Config& DataMgr::q5Config() { return Get(m_q5Config); }
Record& DataMgr::record() { return Get(m_record); }
Difficulty& DataMgr::difficulty() { return Get(m_difficulty); }
EpData& DataMgr::epData() { return Get(m_epData); }

void DataMgr::Reset() {
    m_player.reset();
    m_settings.reset();
    m_gameInfo.reset();
    m_theme.reset();
    m_adInfo.reset();
    m_q5Config.reset();
    m_record.reset();
    m_difficulty.reset();
    m_epData.reset();
    CheckVersion();
    CheckNewDay();
}

void DataMgr::CheckVersion() {
    std::string stored = PlayerPrefsMgr::GetString(kLastVersionKey, "");
    int storedNumber = 0;
    if (stored.empty() || !TryReadVersion(stored, storedNumber)) {
        PlayerPrefsMgr::SetString(kLastVersionKey, kDataVersion, true);
        stored = kDataVersion;
        storedNumber = Utils::ConvertVersionStringToNumber(kDataVersion);
    }
    if (storedNumber < Utils::ConvertVersionStringToNumber(kDataVersion)) {
        SendVersionUpgrade(stored);
        KrAd::OnAppUpdate();
    }
    PlayerPrefsMgr::SetString(kLastVersionKey, kDataVersion, true);
}

void DataMgr::SendVersionUpgrade(const std::string& oldVersion) {
    for (const RecordSlot& slot : kRecords) {
        if (!slot.takesVersionUpgrade) continue;
        GameData& record = slot.get(*this);
        Spy(slot.name, "OnVersionUpgrade");
        record.OnVersionUpgrade(oldVersion);
    }
}

void DataMgr::CheckNewDay() {
    // Compared as stored: the 32-bit value of today's local midnight in UTC epoch seconds. Equality
    // of the wrapped values keeps working after 2038, where turning them back into dates would not.
    const int32_t today = Utils::ToStoredSeconds(Utils::ConvertToUnixTimestamp(DateTime::Today()));
    const int stored = PlayerPrefsMgr::GetInt(kPreDayKey, 0);
    if (stored != 0) {
        if (stored == today) return;
        SendNewDay();
    }
    PlayerPrefsMgr::SetInt(kPreDayKey, today, true);
    PlayerPrefsMgr::Save(false);
}

void DataMgr::SendNewDay() {
    for (const RecordSlot& slot : kRecords) {
        GameData& record = slot.get(*this);
        Spy(slot.name, "OnNewDay");
        record.OnNewDay();
    }
}

void DataMgr::Update() {
    m_timer += engine::Time::deltaTime();
    if (m_timer < 1) return;
    m_timer = 0;
    CheckNewDay();
    player().OnUpdateTime();
    epData().OnUpdateTime();
}

void DataMgr::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) CheckNewDay();
}

bool DataMgr::GetIsOpenSound() { return settings().sound(); }
void DataMgr::SetAverageFps(float fps) { gameInfo().set_averageFps(fps); }
int DataMgr::GetTotalPlayCount() { return player().totalPlayCount(); }
int DataMgr::GetTotalWinCount() { return player().totalWinCount(); }
int DataMgr::GetTodayWatchVideoCount() { return adInfo().todayWatchVideoCount(); }
void DataMgr::SetTodayWatchVideoCount(int count) { adInfo().set_todayWatchVideoCount(count); }
