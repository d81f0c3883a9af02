#pragma once
// Front of the main native class: banner, rating, notifications, device facts, developer switches,
// SDK start, the back key, and the purchase operations forwarded to the purchase bridge. Every call
// reaches the native side through PnJni_Android; a native failure is raised to the caller.
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "platform/PnBannerData.h"

class PnJni {
public:
    // True while the next trip to the background is the game's own doing (an ad, the store, a
    // share, the back key). Set before those calls; cleared only by the game shell on return.
    static inline bool sIsPausedByApp = false;
    static bool IsPausedByApp() { return sIsPausedByApp; }
    static void set_IsPausedByApp(bool v) { sIsPausedByApp = v; }

    static inline PnBannerData banner;

    // The banner shows only when asked and ads are not removed (asked only when showing).
    static void ShowAD(bool show, bool top, const std::string& token, int tracker);
    // The native banner height in canvas units.
    static float GetAdHeight();
    static void GotoRateApp();
    static void DoNotificationAuthorization();
    static void SetNotification(const std::string& body, const std::string& title, int seconds, int nid);
    static void CancelNotification(int nid);
    // Not when the no-ads purchase is owned.
    static void CacheStartInterstitial();
    static void OnBackPressed();

    static bool IsIAPSupported();
    static void Startpurchase(const std::string& pid);
    static void Restore();
    static void ValidateIAPIds(const std::vector<std::string>& ids);
    static bool IsIAPNoAD();

    // Nothing, and no native call, for an empty text.
    static void Toast(const std::string& text);
    static std::string GetAppVersion();
    static std::string GetAppId();
    static std::string GetDeviceId();
    static std::string GetCountryCode();
    static std::string GetBundleDisplayName();
    // The engine's safe area in canvas units, above the native bottom inset; the flag is not read.
    static engine::Rect GetSafetyArea(bool scaled);
    static int GetSafeAreaBottom();
    static void ShowPrivacyPolicy();
    static void DoInitSdk();
    // A native developer switch ("DebuggerLog", "TestWin", ...); false outside a developer build.
    static bool IsTestOn(const std::string& key);

    // This platform has no low-end mode and no haptics; none of these asks the native side.
    static bool IsLowEndDevice() { return false; }
    static bool IsHapticFeedBackSupported() { return false; }
    static void HapticFeedBackOccurre(int type) {}

    static void ResetForTests();
};
