#pragma once
// One static call each on the main native class; no state. A failure of the call is raised to the
// caller once the class handle is released.
#include <string>

class PnJni_Android {
public:
    static constexpr const char* kClass = "com.cocos2d.velmar.template.PnJni";

    static void ShowAD(bool visible, bool top, int tracker, const std::string& token);
    static float GetAdHeight();
    static void GotoRateApp();
    static void DoNotificationAuthorization();
    static void SetNotification(const std::string& body, const std::string& title, int seconds, int nid);
    static void CancelNotification(int nid);
    static void CacheStartInterstitial();
    static void Toast(const std::string& message);
    static std::string GetAppVersion();
    static std::string GetAppId();
    static std::string GetDeviceId();
    static std::string GetCountryCode();
    static std::string GetBundleDisplayName();
    static int GetSafeAreaBottom();
    static void ShowPrivacyPolicy();
    static void DoInitSdk();
    static bool IsTestOn(const std::string& key);
    // An instance call on the current activity, read from the engine's player class.
    static void OnBackPressed();
};
