#pragma once
// Front of the native ad service: the calls the player's records make, and the five events the ad
// SDK's messages raise (the attribution launcher listens to presents and rewards).
#include <optional>
#include <string>

#include "platform/bridge/NativeEvent.h"

class KrAd {
public:
    // Bit values of the native ad kinds.
    enum class AdType { Unknown = 0, Banner = 1, Hbanner = 2, Bbanner = 4, Interstitial = 8, RewardedVideo = 16, Native = 32, Splash = 64 };
    // An ad message's kind with the "token" and "platform" of its JSON (none when missing).
    using AdCallback = NativeEvent<AdType, const std::optional<std::string>&, const std::optional<std::string>&>;

    // Raised from the ad SDK's messages: loaded, shown, clicked, closed, rewarded.
    static inline AdCallback eventLoad, eventPresent, eventClick, eventDismiss, eventReward;

    // Whether the device is a tablet (false when the native call fails; the desktop is none).
    static bool DeviceIsTablet();
    // After a data-version upgrade: an installation that never stored "ad_gdpr" gets 1, saved at once,
    // so an updated player is not asked for consent.
    static void OnAppUpdate();

    static void SetDeviceIsTabletForTests(bool tablet) { s_isTablet = tablet; }

private:
    static inline bool s_isTablet = false;
};
