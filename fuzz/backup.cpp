// The cloud backup document through Recover, as the game restores it: a text that is no JSON object
// changes nothing; an accepted one gives a store whose own backup restores to the same backup, whose
// next backup carries every key its registry names, also past a bad item, and every key written
// with the backup flag after it, also after a restart.
#include <map>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/JsonHelper.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"

namespace {

// The same store before every input.
void StartStore()
{
    engine::PlayerPrefs::DeleteAll();
    PlayerPrefsMgr::ResetForTests();
    PlayerPrefsMgr::SetInt("Player_coins", 1250, true);
    PlayerPrefsMgr::SetFloat("Difficulty_EDProgress_1", 0.5f, true);
    PlayerPrefsMgr::SetString("Player_playerName", "Zoe", true);
    engine::PlayerPrefs::SetInt("isSystemPushOpen", 1);
}

// The keys a registry text names so that a backup writes them: a part that is no number followed by
// a type a backup writes (0, 1 or 2); the last such pair of a key decides. A part that is no number
// is never read as a type, so no bad item before it can hide it.
std::vector<std::string> NamedKeys(const std::string& text)
{
    const std::vector<std::string_view> parts = Utils::Split(text, ',');
    std::map<std::string, int32_t> last;
    for (size_t p = 0; p + 1 < parts.size(); ++p) {
        int32_t type = 0;
        if (!IntParse::TryParse(parts[p], type) && IntParse::TryParse(parts[p + 1], type))
            last[std::string(parts[p])] = type;
    }
    std::vector<std::string> keys;
    for (const auto& [key, type] : last)
        if (type >= 0 && type <= 2)
            keys.push_back(key);
    return keys;
}

void RequireKeys(const std::vector<std::string>& keys, const std::string& backup, const std::string& what)
{
    const JsonHelper::Json doc = JsonHelper::ToObject(backup);
    for (const std::string& key : keys)
        fuzz::Require(doc.is_object() && doc.contains(key), "the next backup misses " + key + ", " + what + ": " + backup);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartStore();
    const std::string before = PlayerPrefsMgr::Backup();
    const JsonHelper::Json document = JsonHelper::ToObject(fuzz::Text(data, size));
    PlayerPrefsMgr::Recover(document);
    const std::string after = PlayerPrefsMgr::Backup();
    if (!document.is_object()) {
        fuzz::Require(after == before, "a refused backup changed the store");
        return 0;
    }
    fuzz::Require(engine::PlayerPrefs::GetInt("isSystemPushOpen", 0) == 1, "the restore lost the push permission");
    const JsonHelper::Json again = JsonHelper::ToObject(after);
    fuzz::Require(again.is_object(), "the store's own backup does not read: " + after);
    const auto registry = document.find(PlayerPrefsMgr::kCachedKeysKey);
    if (registry != document.end() && registry->is_string())
        RequireKeys(NamedKeys(registry->get<std::string>()), after, "which the restored registry names");
    PlayerPrefsMgr::Recover(again);
    fuzz::Require(PlayerPrefsMgr::Backup() == after, "the store's own backup does not restore the same: " + after);

    // The game goes on writing; a restart reads the registry back from the store.
    PlayerPrefsMgr::SetString("GameMgr_Save", "{}", true);
    PlayerPrefsMgr::SetInt("Player_coins", 25, true);
    std::vector<std::string> written{"GameMgr_Save", "Player_coins"};
    for (const auto& [key, value] : again.items())
        if (key != "Ep_isFirstLogin")
            written.push_back(key);
    RequireKeys(written, PlayerPrefsMgr::Backup(), "written before");
    PlayerPrefsMgr::Save(true);
    PlayerPrefsMgr::ResetForTests();
    RequireKeys(written, PlayerPrefsMgr::Backup(), "written before a restart");
    return 0;
}
