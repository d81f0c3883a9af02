#include "foundation/data/DataMgr.h"

#include <array>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/data/Difficulty.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/data/Record.h"
#include "foundation/data/Settings.h"
#include "foundation/services/PlatformServices.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"

namespace {

template <class T>
T& Own(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    return *slot;
}

constexpr size_t kOwnedAbove = 4;

// Registered once at start-up; the records come and go with Reset, the factories stay.
struct Registration {
    DataMgr::RecordFactory factory;
    bool missingLogged = false;  // the error for a slot without factory goes out once per registration
};

std::array<Registration, kOwnedAbove>& Registrations() {
    static std::array<Registration, kOwnedAbove> registrations;
    return registrations;
}

size_t IndexOf(DataMgr::RecordSlot slot) { return static_cast<size_t>(slot); }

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
// on first access sees the notices already sent to those before it. The foundation's own come through
// their accessors; those owned above through their slot.
struct NoticeSlot {
    std::string_view name;
    DataMgr::GameData& (*own)(DataMgr&);  // null for a record owned above
    DataMgr::RecordSlot above;
    bool takesVersionUpgrade;  // epData has no version notice
};

using Slot = DataMgr::RecordSlot;

constexpr NoticeSlot kRecords[] = {
    {"player", [](DataMgr& m) -> DataMgr::GameData& { return m.player(); }, {}, true},
    {"settings", [](DataMgr& m) -> DataMgr::GameData& { return m.settings(); }, {}, true},
    {"gameInfo", [](DataMgr& m) -> DataMgr::GameData& { return m.gameInfo(); }, {}, true},
    {"theme", nullptr, Slot::theme, true},
    {"adInfo", nullptr, Slot::adInfo, true},
    {"q5Config", nullptr, Slot::q5Config, true},
    {"record", [](DataMgr& m) -> DataMgr::GameData& { return m.record(); }, {}, true},
    {"difficulty", [](DataMgr& m) -> DataMgr::GameData& { return m.difficulty(); }, {}, true},
    {"epData", nullptr, Slot::epData, false},
};

}  // namespace

DataMgr::DataMgr() = default;
DataMgr::~DataMgr() = default;

void DataMgr::OnSingletonInit() { CommonDataMgr::S().theDelegate = this; }

Player& DataMgr::player() { return Own(m_player); }
Settings& DataMgr::settings() { return Own(m_settings); }
GameInfo& DataMgr::gameInfo() { return Own(m_gameInfo); }
Record& DataMgr::record() { return Own(m_record); }
Difficulty& DataMgr::difficulty() { return Own(m_difficulty); }

void DataMgr::RegisterRecord(RecordSlot slot, RecordFactory factory) {
    Registrations()[IndexOf(slot)] = {std::move(factory), false};
}

const DataMgr::RecordFactory& DataMgr::RegisteredRecord(RecordSlot slot) { return Registrations()[IndexOf(slot)].factory; }

std::unique_ptr<DataMgr::GameData>& DataMgr::SlotOf(RecordSlot slot) {
    switch (slot) {
        case RecordSlot::theme: return m_theme;
        case RecordSlot::adInfo: return m_adInfo;
        case RecordSlot::q5Config: return m_q5Config;
        case RecordSlot::epData: break;
    }
    return m_epData;
}

DataMgr::GameData* DataMgr::MadeByOwner(RecordSlot slot) {
    std::unique_ptr<GameData>& record = SlotOf(slot);
    if (!record) {
        if (const RecordFactory& factory = Registrations()[IndexOf(slot)].factory) record = factory();
    }
    return record.get();
}

DataMgr::GameData* DataMgr::NoticeTarget(RecordSlot slot, std::string_view name) {
    if (GameData* record = MadeByOwner(slot)) return record;
    // Unregistered: its owner is not linked in or not wired, so nothing of it can be waiting.
    Registration& registration = Registrations()[IndexOf(slot)];
    if (!registration.missingLogged) {
        registration.missingLogged = true;
        engine::Debug::LogError("DataMgr: no factory registered for the record " + std::string(name) +
                                "; it gets no notices");
    }
    return nullptr;
}

void DataMgr::Reset() {
    // The registered factories stay; only the records go.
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
        PlatformServices::Get().OnAppUpdate();
    }
    PlayerPrefsMgr::SetString(kLastVersionKey, kDataVersion, true);
}

void DataMgr::SendVersionUpgrade(const std::string& oldVersion) {
    for (const NoticeSlot& slot : kRecords) {
        if (!slot.takesVersionUpgrade) continue;
        GameData* record = slot.own ? &slot.own(*this) : NoticeTarget(slot.above, slot.name);
        if (!record) continue;
        Spy(slot.name, "OnVersionUpgrade");
        record->OnVersionUpgrade(oldVersion);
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
    for (const NoticeSlot& slot : kRecords) {
        GameData* record = slot.own ? &slot.own(*this) : NoticeTarget(slot.above, slot.name);
        if (!record) continue;
        Spy(slot.name, "OnNewDay");
        record->OnNewDay();
    }
}

void DataMgr::Update() {
    m_timer += engine::Time::deltaTime();
    if (m_timer < 1) return;
    m_timer = 0;
    CheckNewDay();
    player().OnUpdateTime();
    if (GameData* ep = NoticeTarget(RecordSlot::epData, "epData")) ep->OnUpdateTime();
}

void DataMgr::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) CheckNewDay();
}

bool DataMgr::GetIsOpenSound() { return settings().sound(); }
void DataMgr::SetAverageFps(float fps) { gameInfo().set_averageFps(fps); }
int DataMgr::GetTotalPlayCount() { return player().totalPlayCount(); }
int DataMgr::GetTotalWinCount() { return player().totalWinCount(); }
// The counter is the ad record's, which the platform owns.
int DataMgr::GetTodayWatchVideoCount() { return PlatformServices::Get().GetTodayWatchVideoCount(); }
void DataMgr::SetTodayWatchVideoCount(int count) { PlatformServices::Get().SetTodayWatchVideoCount(count); }
