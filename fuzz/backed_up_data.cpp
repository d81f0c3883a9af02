// A cloud backup's coins and level as the restore offer reads them (Player::ParseBackedupData). Any
// document reads without a fault; one that is no object, or lacks "Player_coins" or "Player_totalExp"
// as numbers other than -1, is refused with level 0; an accepted one gives the coins and the level of
// the experience, and, where both members are stored integers that the document's key registry takes
// as integers, a restore of it gives the player the same coins and level the offer showed.
//
// Input: the backup document.
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "GameTables.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/storage/JsonHelper.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"

namespace {

// Whether the document's key registry ("key,kind," items) names no kind for `key` but an integer.
bool RegistryNamesInt(const JsonHelper::Json& document, const std::string& key)
{
    const auto it = document.find("PlayerPrefsMgrCachedKeys");
    if (it == document.end() || !it->is_string())
        return true;
    const std::string text = it->get<std::string>();
    const std::vector<std::string_view> parts = Utils::Split(text, ',');
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i] == key && parts[i + 1] != std::to_string(static_cast<int>(PlayerPrefsMgr::ValueType::Int)))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    fuzz::PackGameTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::FreshStore(2024, 5, 10);
    const fuzz::DeviceRun device;
    DataMgr::S().Reset();
    const JsonHelper::Json document = JsonHelper::ToObject(fuzz::Text(data, size));
    const Player& player = DataMgr::S().player();
    int coins = 99, level = 99;
    const bool ok = player.ParseBackedupData(document, coins, level);
    const int storedCoins = JsonHelper::GetInt(document, "Player_coins", -1);
    const int exp = JsonHelper::GetInt(document, "Player_totalExp", -1);
    const bool readable = document.is_object() && storedCoins != -1 && exp != -1;
    fuzz::Require(ok == readable, std::string("the backup is ") + (ok ? "accepted" : "refused"));
    if (!ok) {
        fuzz::Require(level == 0, "a refused backup shows level " + std::to_string(level));
        fuzz::Require(coins == (document.is_object() ? storedCoins : 0), "a refused backup shows coins " + std::to_string(coins));
        return 0;
    }
    fuzz::Require(coins == storedCoins, "the backup shows coins " + std::to_string(coins));
    fuzz::Require(level == player.GetLevelOfExp(exp) && level >= 1, "the backup shows level " + std::to_string(level));
    if (!JsonHelper::IsInt(document["Player_coins"]) || !JsonHelper::IsInt(document["Player_totalExp"]))
        return 0;
    // A restore stores each member as the kind the document's own key registry names; one that names
    // another kind than an integer for either key restores something else than the offer read.
    if (!RegistryNamesInt(document, "Player_coins") || !RegistryNamesInt(document, "Player_totalExp"))
        return 0;
    PlayerPrefsMgr::Recover(document);
    DataMgr::S().Reset();
    const Player& restored = DataMgr::S().player();
    fuzz::Require(restored.coins() == coins && restored.level() == level,
                  "the restore gives coins " + std::to_string(restored.coins()) + " and level " + std::to_string(restored.level()) +
                      ", the offer showed " + std::to_string(coins) + " and " + std::to_string(level));
    DataMgr::S().Reset();
    return 0;
}
