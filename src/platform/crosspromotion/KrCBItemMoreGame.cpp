/*
 * Converts a more-games entry between the native JSON and the record. Both directions use the same
 * keys, so an item read from the list can be sent back on a click; a key added to one must be
 * added to the other.
 */
#include "platform/crosspromotion/KrCBItemMoreGame.h"

namespace {
using Json = JsonHelper::Json;

// A JSON null gives none, just as a missing key does, and TextOrNull writes none as null, so the
// absence survives the round trip.
std::optional<std::string> Text(const Json& data, const char* key) {
    if (!data.is_object()) return std::nullopt;
    auto it = data.find(key);
    if (it == data.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

Json TextOrNull(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }
}  // namespace

bool KrCBItemMoreGame::ParseJsonData(const Json& data) {
    // A tile shows the game's name: without one it would be blank.
    const std::optional<std::string> name = Text(data, "name");
    if (!name || name->empty()) return false;
    Package = Text(data, "package");
    ImageURL = Text(data, "icon_url");
    StoreURL = Text(data, "store_url");
    Name = name;
    // Cast without a range check: a 2 matches neither enumerator but is written back as 2.
    StoreJumpAction = static_cast<KrCBStoreJumpAction>(JsonHelper::GetInt(data, "ios_jump_mode", 0));
    AdjustTracker = Text(data, "adjust_tracker");
    AdjustCreative = Text(data, "adjust_creative");
    Tag = JsonHelper::GetInt(data, "c_tag", 0);
    LocalImagePath = Text(data, "c_native_img_url");
    return true;
}

Json KrCBItemMoreGame::ToJsonData() const {
    Json j = Json::object();
    j["package"] = TextOrNull(Package);
    j["icon_url"] = TextOrNull(ImageURL);
    j["store_url"] = TextOrNull(StoreURL);
    j["name"] = TextOrNull(Name);
    j["adjust_tracker"] = TextOrNull(AdjustTracker);
    j["adjust_creative"] = TextOrNull(AdjustCreative);
    j["ios_jump_mode"] = static_cast<int>(StoreJumpAction);
    j["c_tag"] = Tag;
    j["c_native_img_url"] = TextOrNull(LocalImagePath);
    return j;
}
