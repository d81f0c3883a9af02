#pragma once
// Front of the native ad-mediation SDK: placements, cache counts and readiness, the show calls,
// big banner and native ad, the five events the SDK's messages raise, and the consent question
// with its stored answer "ad_gdpr". It decides no policy (that is ADMgr's). Every call goes
// through KrAd_Android; a native failure reaches the caller.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/bridge/NativeEvent.h"

class KrAd {
public:
    // Bit values of the native ad kinds.
    enum class AdType { Unknown = 0, Banner = 1, Hbanner = 2, Bbanner = 4, Interstitial = 8, RewardedVideo = 16, Native = 32, Splash = 64 };
    // An ad message's kind with the "token" and "platform" of its JSON (none when missing).
    using AdCallback = NativeEvent<AdType, const std::optional<std::string>&, const std::optional<std::string>&>;
    using AdConsentDimissCallback = NativeEvent<bool>;
    using AdFinishedCallback = std::function<void()>;

    static constexpr const char* kConsentKey = "ad_gdpr";

    // Raised from the ad SDK's messages: loaded, shown, clicked, closed, rewarded.
    static inline AdCallback eventLoad, eventPresent, eventClick, eventDismiss, eventReward;
    // The player answered the consent question (true: consent given).
    static inline AdConsentDimissCallback eventConsentDimiss;
    // Called when a splash ad finishes; nothing sets it.
    static inline AdFinishedCallback eventSplashAd;

    static void EnablePlacement(const std::string& placement, bool enable);
    // Asks the SDK to load the placement again.
    static void EnablePlacementSubs(const std::string& placement);
    static bool HasAdWithGrades(uint32_t grades, const std::string& placement);
    static int AdCacheCount(AdType adType);
    static int AdCacheCountWithGrades(AdType adType, uint32_t grades);
    static bool HasAdWithPlatforms(const std::string& placement, int64_t platforms);
    // The three show calls put a native screen over the game, so the coming pause is the game's.
    static void ShowAdWithPlatforms(const std::string& token, const std::string& placement, int64_t platforms);
    static void ShowVideoOnly(const std::string& token);
    static void ShowADMobInterstitialOnly(const std::string& token, const std::string& placement);
    static void HideBbanner(const std::string& placement, bool clean);
    static void ResumeBbanner(const std::string& placement, const std::string& token);
    static void ShowNativeAd(const std::string& theme, const std::string& token);
    static void HideNativeAd(bool cleanup);
    static bool IsAdPresent();
    // Whether the device is a tablet (false when the native call fails).
    static bool DeviceIsTablet();

    // Consent: once answered (whatever the answer) or after an update, never asked again.
    static bool HasConsent();
    static bool NeedConsent();
    static void ShowConsent();
    static void OnConsentDismissMessage(const std::string& message);
    // After a data-version upgrade: an installation that never stored "ad_gdpr" gets 1, saved at once,
    // so an updated player is not asked for consent.
    static void OnAppUpdate();

    // The receiver's ad messages.
    static void OnAdLoadMessage(AdType adType, const std::string& message);
    static void OnAdPresentMessage(AdType adType, const std::string& message);
    static void OnAdClickMessage(AdType adType, const std::string& message);
    static void OnAdDismissMessage(AdType adType, const std::string& message);
    static void OnAdRewardMessage(AdType adType, const std::string& message);
    static void OnAdFinishedMessage(AdType adType);
    // Token and platform of an ad message; true when either is there.
    static bool ParseAdMessage(const std::string& message, std::optional<std::string>& token,
                               std::optional<std::string>& platform);

    // Drops every listener.
    static void ResetForTests();
};
