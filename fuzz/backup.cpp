// The cloud backup document through Recover, as the game restores it: a text that is no JSON object
// changes nothing; an accepted one gives a store whose own backup restores to the same backup.
#include "FuzzSupport.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/JsonHelper.h"
#include "foundation/storage/PlayerPrefsMgr.h"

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
    PlayerPrefsMgr::Recover(again);
    fuzz::Require(PlayerPrefsMgr::Backup() == after, "the store's own backup does not restore the same: " + after);
    return 0;
}
