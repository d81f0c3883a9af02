#pragma once
// Owner of every persistent record. Each record is made on first access and dropped by Reset; DataMgr
// sends them the new-day notice (checked each second of game time and on every return to the
// foreground) and the version-upgrade notice (checked once per Reset). The records of the libraries
// above are made through the factories their owners register at start-up.
#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/TSingleton.h"
#include "foundation/data/CommonDataMgrDelegate.h"

class Player;
class Settings;
class GameInfo;
class Theme;
class AdInfo;
class Q5Config;
class Record;
class Difficulty;
class EpData;

class DataMgr : public Tessel::TSingleton<DataMgr>, public CommonDataMgrDelegate {
public:
    // Base of every record: the notices, empty here.
    class GameData {
    public:
        virtual ~GameData() = default;
        virtual void OnNewDay() {}
        virtual void OnUpdateTime() {}
        virtual void OnVersionUpgrade(const std::string& oldVersion) {}
    };

    static constexpr const char* kPreDayKey = "DataMgr_PreDay";
    static constexpr const char* kLastVersionKey = "DataMgr_LastVersion";
    // The data version; not the application's version.
    static constexpr const char* kDataVersion = "1.0.0";

    // The records the owners above the foundation register (in notice order among the others).
    enum class RecordSlot { theme, adInfo, q5Config, epData };
    using RecordFactory = std::function<std::unique_ptr<GameData>()>;
    // The owner's factory for its record; kept across Reset for the whole process.
    static void RegisterRecord(RecordSlot slot, RecordFactory factory);
    // What is registered for the slot (empty when nothing is).
    static const RecordFactory& RegisteredRecord(RecordSlot slot);

    Player& player();
    Settings& settings();
    GameInfo& gameInfo();
    // Records owned above: the type needs to be complete only where the accessor is used. Made
    // through the registered factory, else as a T of its own, so a use never fails.
    template <class T = Theme>
    T& theme() {
        return Get<T>(RecordSlot::theme);
    }
    template <class T = AdInfo>
    T& adInfo() {
        return Get<T>(RecordSlot::adInfo);
    }
    template <class T = Q5Config>
    T& q5Config() {
        return Get<T>(RecordSlot::q5Config);
    }
    Record& record();
    Difficulty& difficulty();
    template <class T = EpData>
    T& epData() {
        return Get<T>(RecordSlot::epData);
    }

    // Every pass through the loading scene: drop the records, then the version and day checks.
    void Reset();
    // Every frame, from the game manager.
    void Update();
    // From the game manager: true going to the background, false coming back.
    void OnApplicationPause(bool pauseStatus);

    bool GetIsOpenSound() override;
    void SetAverageFps(float fps) override;
    int GetTotalPlayCount() override;
    int GetTotalWinCount() override;
    int GetTodayWatchVideoCount() override;
    void SetTodayWatchVideoCount(int count) override;

    void OnSingletonInit() override;

    // Game seconds since the last one-second tick; 1 at first, so the first frame ticks.
    float m_timer = 1;

    // Tests watch the notices go out: (record name, "OnNewDay" / "OnVersionUpgrade").
    static inline std::function<void(std::string_view record, std::string_view notice)> s_noticeSpyForTests;

private:
    friend class Tessel::TSingleton<DataMgr>;
    DataMgr();
    ~DataMgr() override;

    void CheckVersion();
    void CheckNewDay();
    void SendNewDay();
    void SendVersionUpgrade(const std::string& oldVersion);

    std::unique_ptr<GameData>& SlotOf(RecordSlot slot);
    // The slot's record made through its factory when it has none yet; null without a factory.
    GameData* MadeByOwner(RecordSlot slot);
    // The record owned above that a notice goes to; null (an error logged once) without record or factory.
    GameData* NoticeTarget(RecordSlot slot, std::string_view name);

    template <class T>
    T& Get(RecordSlot slot) {
        std::unique_ptr<GameData>& record = SlotOf(slot);
        if (!record && !MadeByOwner(slot)) record = std::make_unique<T>();
        assert(dynamic_cast<T*>(record.get()) && "a record slot read as another type than it holds");
        return static_cast<T&>(*record);
    }

    std::unique_ptr<Player> m_player;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<GameInfo> m_gameInfo;
    std::unique_ptr<GameData> m_theme;
    std::unique_ptr<GameData> m_adInfo;
    std::unique_ptr<GameData> m_q5Config;
    std::unique_ptr<Record> m_record;
    std::unique_ptr<Difficulty> m_difficulty;
    std::unique_ptr<GameData> m_epData;
};
