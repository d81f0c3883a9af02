#pragma once
// Front of the native ad service: the calls the player's records make. The native bridge answers
// here once it is built; until then the desktop's answers stand.
#include <string>

class KrAd {
public:
    // Whether the device is a tablet (false when the native call fails; the desktop is none).
    static bool DeviceIsTablet();
    // After a data-version upgrade: an installation that never stored "ad_gdpr" gets 1, saved at once,
    // so an updated player is not asked for consent.
    static void OnAppUpdate();

    static void SetDeviceIsTabletForTests(bool tablet) { s_isTablet = tablet; }

private:
    static inline bool s_isTablet = false;
};
