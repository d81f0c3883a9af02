#pragma once
// The one door to the engine's preference store. Remembers which keys travel with the cloud backup
// (the backup registry, kept in the store under kCachedKeysKey), flushes the store to disk at most
// once a second of real time when something changed (and when the application goes to the background
// or quits), and turns the backed-up keys into one JSON document (Backup) or replaces the whole store
// from one (Recover).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/core/TMonoSingleton.h"

class PlayerPrefsMgr : public Tessel::TMonoSingleton<PlayerPrefsMgr> {
public:
    enum class ValueType : int { Float = 0, Int = 1, String = 2 };
    // Registry order is the order keys were first registered; it carries no meaning.
    using KeyMap = nlohmann::ordered_map<std::string, ValueType>;

    static constexpr const char* kCachedKeysKey = "PlayerPrefsMgrCachedKeys";
    static constexpr const char* kDeviceIdKey = "PlayerPrefsMgrDeviceId";
    // The purchase manager's credited order ids: not backed up, and kept through Recover.
    static constexpr const char* kCreditedOrdersKey = "IAPMgr_CreditedOrderIds";

    // Something was written and the store should go to disk at the next flush. Records set it
    // directly or through Save(false).
    static inline bool s_isSaveDirty = false;
    // The registry changed and its text must be written back.
    static inline bool s_isKeysBackupDirty = false;

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    // Missing keys read as the default; the platform's null default is the empty text here.
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);

    // Write the value; with `backup` also register the key with its type. They do not mark the store
    // dirty: callers do (s_isSaveDirty or Save(false)).
    static void SetInt(const std::string& key, int value, bool backup);
    // A non-finite value is refused with a log line and nothing is written.
    static void SetFloat(const std::string& key, float value, bool backup);
    static void SetString(const std::string& key, const std::string& value, bool backup);
    static void DeleteKey(const std::string& key, bool backup);

    // An empty array writes nothing; otherwise the items joined by `separator`, and the store dirty.
    static void SetStringArray(const std::string& key, const std::vector<std::string>& array, char separator,
                               bool backup);
    // The stored text split at `separator`; empty (the platform's null) when the key is missing or empty.
    static std::vector<std::string> GetStringArray(const std::string& key, char separator);

    // Register keys the store already holds; missing keys are ignored.
    static void AddBackupKey(const std::string& key, ValueType type);
    static void AddBackupKeys(const KeyMap& keys);

    // directly: to disk now (with a pending registry change); else at the next flush.
    static void Save(bool directly);

    // The backup document: every registered key by its type, the registry text, the device id.
    static std::string Backup();
    // Replaces the whole store by a backup document. Nothing reaches disk until the rewrite is whole,
    // and then it goes in one transaction, so a kill leaves the old store or the new one. A member of
    // another kind than its key is registered with is skipped with a log line; the key keeps its value.
    static void Recover(const nlohmann::ordered_json& document);

    // The registry, loaded from the store on first use (which also starts the flushing component).
    static const KeyMap& backupKeyMap();
    static void Init() {}

    // Forgets the in-memory registry and dirty flags (tests that wipe or reopen the store).
    static void ResetForTests();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Real seconds since the last flush; 1 at first, so the first frame flushes.
    float timer = 1;

private:
    static KeyMap& LoadedKeyMap();
    // Adds the registry text's items (split at its commas) to `map`; with `report`, each bad item is
    // logged.
    static void ReadRegistry(const std::vector<std::string>& parts, KeyMap& map, bool report);
    // The kind a restored member must have: this store's registry, else the document's; none when
    // neither names the key with a known kind.
    static std::optional<ValueType> RegisteredKind(const std::string& key, const KeyMap& documentKeys);
    static void Register(const std::string& key, ValueType type);
    static void Unregister(const std::string& key);
    static std::string RegistryText();
    static void WriteRegistryIfDirty();
    static void Flush();
    static void SaveToDisk();

    static inline std::unique_ptr<KeyMap> s_backupKeyMap;
    // The failing save was logged; cleared by the next save that succeeds.
    static inline bool s_saveFailureReported = false;
};
