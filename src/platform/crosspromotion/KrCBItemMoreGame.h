#pragma once
// One more-games entry of the house cross-promotion list, a value copied, never shared.
#include <optional>
#include <string>

#include "foundation/storage/JsonHelper.h"

enum class KrCBStoreJumpAction { InApp = 0, JumpOut = 1 };

struct KrCBItemMoreGame {
    static constexpr const char* adgroup = "more";

    std::optional<std::string> Package;
    std::optional<std::string> ImageURL;
    std::optional<std::string> StoreURL;
    std::optional<std::string> Name;
    KrCBStoreJumpAction StoreJumpAction = KrCBStoreJumpAction::InApp;
    std::optional<std::string> AdjustTracker;
    std::optional<std::string> AdjustCreative;
    int Tag = 0;
    // Where the native side stored the icon on the device.
    std::optional<std::string> LocalImagePath;

    // False, filling nothing, for anything but an object with a non-empty "name" (what a tile
    // shows); otherwise fills the record, other members that are missing or of the wrong kind
    // giving none (strings) or 0 (integers).
    bool ParseJsonData(const JsonHelper::Json& data);
    JsonHelper::Json ToJsonData() const;
};
