#include "foundation/storage/PlayerPrefsMgr.h"

#include "foundation/storage/Utils.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/services/PlatformServices.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/JsonHelper.h"

using engine::PlayerPrefs;

int PlayerPrefsMgr::GetInt(const std::string& key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }
float PlayerPrefsMgr::GetFloat(const std::string& key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}
std::string PlayerPrefsMgr::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}
bool PlayerPrefsMgr::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }

void PlayerPrefsMgr::SetInt(const std::string& key, int value, bool backup) {
    PlayerPrefs::SetInt(key, value);
    if (backup) Register(key, ValueType::Int);
}

void PlayerPrefsMgr::SetFloat(const std::string& key, float value, bool backup) {
    // The backup document cannot carry infinity or NaN, and a restore would drop the key.
    if (!std::isfinite(value)) {
        engine::Debug::LogError("PlayerPrefsMgr: refused the non-finite value " + std::to_string(value) + " for " + key);
        return;
    }
    PlayerPrefs::SetFloat(key, value);
    if (backup) Register(key, ValueType::Float);
}

void PlayerPrefsMgr::SetString(const std::string& key, const std::string& value, bool backup) {
    PlayerPrefs::SetString(key, value);
    if (backup) Register(key, ValueType::String);
}

void PlayerPrefsMgr::DeleteKey(const std::string& key, bool backup) {
    PlayerPrefs::DeleteKey(key);
    if (backup) Unregister(key);
}

void PlayerPrefsMgr::SetStringArray(const std::string& key, const std::vector<std::string>& array, char separator,
                                    bool backup) {
    if (array.empty()) return;
    try {
        std::string text;
        for (size_t i = 0; i < array.size(); ++i) {
            if (i) text += separator;
            text += array[i];
        }
        SetString(key, text, backup);
        Save(false);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
    }
}

std::vector<std::string> PlayerPrefsMgr::GetStringArray(const std::string& key, char separator) {
    const std::string text = PlayerPrefs::GetString(key, "");
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    for (std::string_view part : Utils::Split(text, separator)) parts.emplace_back(part);
    return parts;
}

void PlayerPrefsMgr::AddBackupKey(const std::string& key, ValueType type) {
    if (PlayerPrefs::HasKey(key)) Register(key, type);
}

void PlayerPrefsMgr::AddBackupKeys(const KeyMap& keys) {
    for (const auto& [key, type] : keys) AddBackupKey(key, type);
}

void PlayerPrefsMgr::Save(bool directly) {
    if (!directly) {
        s_isSaveDirty = true;
        S();  // a dirty store needs the flushing component, even before the registry was used
        return;
    }
    WriteRegistryIfDirty();
    s_isSaveDirty = false;
    SaveToDisk();
}

const PlayerPrefsMgr::KeyMap& PlayerPrefsMgr::backupKeyMap() { return LoadedKeyMap(); }

PlayerPrefsMgr::KeyMap& PlayerPrefsMgr::LoadedKeyMap() {
    if (s_backupKeyMap) return *s_backupKeyMap;
    S();
    s_backupKeyMap = std::make_unique<KeyMap>();
    try {
        ReadRegistry(GetStringArray(kCachedKeysKey, ','), *s_backupKeyMap, true);
    } catch (const std::exception&) {
        engine::Debug::LogError("PlayerPrefsMgr can't parse the ValueType.");
    }
    return *s_backupKeyMap;
}

void PlayerPrefsMgr::ReadRegistry(const std::vector<std::string>& parts, KeyMap& map, bool report) {
    // Item by item: a part that is no key with a type after it (a stray comma, a lost type) is
    // skipped up to the next key that has one, so one bad item cannot shift every later one.
    auto typed = [&](size_t i, int32_t& type) { return i + 1 < parts.size() && IntParse::TryParse(parts[i + 1], type); };
    size_t i = 0;
    // The text ends with a comma: its last, empty part is no item.
    const size_t end = !parts.empty() && parts.back().empty() ? parts.size() - 1 : parts.size();
    while (i < end) {
        int32_t type = 0;
        if (typed(i, type)) {
            map[parts[i]] = static_cast<ValueType>(type);
            i += 2;
            continue;
        }
        size_t next = i + 1;
        while (next < end && !typed(next, type)) ++next;
        if (report) {
            std::string bad;
            for (size_t k = i; k < next; ++k) bad += (k > i ? "," : "") + parts[k];
            engine::Debug::LogError("PlayerPrefsMgr: skipped the backup registry item \"" + bad + "\" (no key with a type)");
        }
        i = next;
    }
}

void PlayerPrefsMgr::Register(const std::string& key, ValueType type) {
    KeyMap& map = LoadedKeyMap();
    const size_t before = map.size();
    map[key] = type;
    if (map.size() != before) s_isKeysBackupDirty = true;
}

void PlayerPrefsMgr::Unregister(const std::string& key) {
    KeyMap& map = LoadedKeyMap();
    if (map.erase(key) != 0) s_isKeysBackupDirty = true;
}

std::string PlayerPrefsMgr::RegistryText() {
    std::string text;
    for (const auto& [key, type] : LoadedKeyMap()) {
        text += key;
        text += ',';
        text += std::to_string(static_cast<int>(type));
        text += ',';
    }
    return text;
}

void PlayerPrefsMgr::WriteRegistryIfDirty() {
    if (!s_isKeysBackupDirty) return;
    s_isKeysBackupDirty = false;
    PlayerPrefs::SetString(kCachedKeysKey, RegistryText());
    s_isSaveDirty = true;
}

void PlayerPrefsMgr::SaveToDisk() {
    try {
        PlayerPrefs::Save();
        s_saveFailureReported = false;
    } catch (const std::exception& e) {
        // The engine keeps the changes in memory; the next flush tries again. A file that stays
        // read-only or a disk that stays full is reported once, not every second.
        s_isSaveDirty = true;
        if (!s_saveFailureReported) {
            s_saveFailureReported = true;
            engine::Debug::LogError(std::string(e.what()) + " (changes kept, trying again at every flush)");
        }
    }
}

void PlayerPrefsMgr::Flush() {
    bool saveDue = false;
    if (s_isSaveDirty) {
        s_isSaveDirty = false;
        saveDue = true;
    }
    if (s_isKeysBackupDirty) {
        WriteRegistryIfDirty();
        s_isSaveDirty = false;
        saveDue = true;
    }
    if (saveDue) SaveToDisk();
}

void PlayerPrefsMgr::Update() {
    // Real time: a time scale of 0 (pause screen, ad overlay) must not hold writes back.
    timer += engine::Time::unscaledDeltaTime();
    if (timer >= 1) {
        timer = 0;
        Flush();
    }
}

void PlayerPrefsMgr::OnApplicationPause(bool paused) {
    // The system may kill a backgrounded process without telling it.
    if (paused) Flush();
}

void PlayerPrefsMgr::OnApplicationQuit() { Flush(); }

std::string PlayerPrefsMgr::Backup() {
    WriteRegistryIfDirty();  // so the document's registry names all its members
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const auto& [key, type] : LoadedKeyMap()) {
        switch (type) {
            case ValueType::Int: doc[key] = PlayerPrefs::GetInt(key, 0); break;
            case ValueType::Float: doc[key] = static_cast<double>(PlayerPrefs::GetFloat(key, 0)); break;
            case ValueType::String: doc[key] = PlayerPrefs::GetString(key, ""); break;
            default: break;
        }
    }
    const std::string registry = PlayerPrefs::GetString(kCachedKeysKey, "");
    if (!registry.empty()) doc[kCachedKeysKey] = registry;
    std::string deviceId;
    try {
        deviceId = PlatformServices::Get().GetDeviceId();
    } catch (const std::exception&) {
        // A failed native call is no device id.
    }
    if (!deviceId.empty()) doc[kDeviceIdKey] = deviceId;
    return doc.dump();
}

namespace {

using ValueType = PlayerPrefsMgr::ValueType;

// The store kind a restored member takes by its JSON kind; none for kinds the store cannot hold.
std::optional<ValueType> KindOf(const nlohmann::ordered_json& value) {
    if (JsonHelper::IsInt(value)) return ValueType::Int;
    if (value.is_number_float()) return ValueType::Float;
    if (value.is_string()) return ValueType::String;
    return std::nullopt;
}

std::string KindName(const nlohmann::ordered_json& value) {
    if (JsonHelper::IsLong(value)) return "long";
    if (value.is_number_float()) return "fraction";
    return value.type_name();
}

// A value of the store as it was before the restore, of the kind its key is registered with.
struct OldValue {
    std::string key;
    ValueType type;
    std::variant<int, float, std::string> value;
};

// The key's value of that kind, when the store holds one: the engine gives the default for a key
// of another kind, so two different defaults tell a stored value from none.
std::optional<OldValue> ReadOld(const std::string& key, ValueType type) {
    switch (type) {
        case ValueType::Int:
            if (PlayerPrefs::GetInt(key, 0) == PlayerPrefs::GetInt(key, 1)) return OldValue{key, type, PlayerPrefs::GetInt(key, 0)};
            break;
        case ValueType::Float:
            if (PlayerPrefs::GetFloat(key, 0) == PlayerPrefs::GetFloat(key, 1))
                return OldValue{key, type, PlayerPrefs::GetFloat(key, 0)};
            break;
        case ValueType::String:
            if (PlayerPrefs::GetString(key, "") == PlayerPrefs::GetString(key, "-"))
                return OldValue{key, type, PlayerPrefs::GetString(key, "")};
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PlayerPrefsMgr::ValueType> PlayerPrefsMgr::RegisteredKind(const std::string& key, const KeyMap& documentKeys) {
    if (key == kCachedKeysKey || key == kDeviceIdKey) return ValueType::String;
    // This store's registry first: its kinds are the ones this build's readers expect.
    const KeyMap& local = LoadedKeyMap();
    for (const KeyMap* map : {&local, &documentKeys}) {
        auto it = map->find(key);
        if (it == map->end()) continue;
        const int code = static_cast<int>(it->second);
        if (code >= 0 && code <= static_cast<int>(ValueType::String)) return it->second;
    }
    return std::nullopt;
}

void PlayerPrefsMgr::Recover(const nlohmann::ordered_json& document) {
    if (!document.is_object()) return;
    // The device's own push permission survives the restore.
    const int isSystemPushOpen = PlayerPrefs::GetInt("isSystemPushOpen", 0);
    // So do the purchases this device credited: a restored save must not let an answer credit twice.
    const bool hasCreditedOrders = PlayerPrefs::HasKey(kCreditedOrdersKey);
    const std::string creditedOrders = PlayerPrefs::GetString(kCreditedOrdersKey, "");
    // A member of another kind than its key's would be unreadable where the key is read (a text for
    // the coins reads as 0): its key keeps what it held.
    KeyMap documentKeys;
    const auto registry = document.find(kCachedKeysKey);
    if (registry != document.end() && registry->is_string()) {
        std::vector<std::string> parts;
        for (std::string_view part : Utils::Split(registry->get_ref<const std::string&>(), ',')) parts.emplace_back(part);
        ReadRegistry(parts, documentKeys, false);
    }
    std::vector<OldValue> kept;
    std::vector<std::string> skipped;
    for (const auto& [key, value] : document.items()) {
        if (key.find(',') != std::string::npos) continue;
        const std::optional<ValueType> registered = RegisteredKind(key, documentKeys);
        if (!registered || KindOf(value) == registered) continue;
        engine::Debug::LogError("PlayerPrefsMgr: the backup's " + KindName(value) + " for " + key +
                                " is not of the key's kind; the key keeps its value");
        skipped.push_back(key);
        if (auto old = ReadOld(key, *registered)) kept.push_back(std::move(*old));
    }
    // From here to the save everything stays in the engine's memory: the wipe and the rewrite reach
    // the file in one transaction.
    PlayerPrefs::DeleteAll();
    for (const auto& [key, value] : document.items()) {
        if (key.find(',') != std::string::npos) continue;  // the registry text cannot hold it
        if (std::find(skipped.begin(), skipped.end(), key) != skipped.end()) continue;
        if (JsonHelper::IsInt(value))
            SetInt(key, JsonHelper::GetInt(value, std::nullopt, 0), true);
        else if (value.is_number_float())
            SetFloat(key, JsonHelper::NarrowToFloat(value.get<double>()), true);
        else if (value.is_string())
            SetString(key, value.get<std::string>(), true);
    }
    for (const OldValue& old : kept) {
        if (const int* i = std::get_if<int>(&old.value)) SetInt(old.key, *i, true);
        else if (const float* f = std::get_if<float>(&old.value)) SetFloat(old.key, *f, true);
        else SetString(old.key, std::get<std::string>(old.value), true);
    }
    SetInt("isSystemPushOpen", isSystemPushOpen, true);
    if (hasCreditedOrders) SetString(kCreditedOrdersKey, creditedOrders, false);
    DeleteKey("Ep_isFirstLogin", true);
    SaveToDisk();
    s_backupKeyMap.reset();
}

void PlayerPrefsMgr::ResetForTests() {
    s_backupKeyMap.reset();
    s_isSaveDirty = false;
    s_isKeysBackupDirty = false;
    s_saveFailureReported = false;
}
