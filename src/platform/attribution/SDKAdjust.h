#pragma once
// Front of the native attribution service: the device's advertising id, event tokens, tracking
// links, and the latest attribution record the native layer announced.
#include <optional>
#include <string>

#include "foundation/storage/JsonHelper.h"
#include "platform/bridge/NativeEvent.h"

class SDKAdjust {
public:
    struct Attribution {
        std::string trackerToken, trackerName, network, campaign, adgroup, creative, clickLabel, adid;
    };
    using AttributionChangedCallback = NativeEvent<const Attribution&>;

    // The last record announced in this process; none before the first.
    static inline std::optional<Attribution> sAttr;
    static inline AttributionChangedCallback eventAttributionChanged;

    // Empty while the service does not know the device yet.
    static std::string AdjustGetAdid();
    static void AdjustTrackEvent(const std::string& token);
    static void AdjustTrackUrl(const std::string& url, const std::string& tracker, const std::string& campaign_macro,
                               const std::string& adgroup, const std::string& creative);

    // The receiver's "attribution" data change: a new record from the string members of "data"
    // (an empty record without it), stored and announced.
    static void OnAttributionChanged(const std::string& key, const JsonHelper::Json& data);

    static void ResetForTests();
};
