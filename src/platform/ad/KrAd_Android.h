/*
 * Gives C++ code a typed entry to the Java ad code through static methods, so callers need no
 * object. The class names held here decide which Java class a call reaches.
 */
#pragma once
// One static call each on the native ad classes; no state.
#include <cstdint>
#include <string>

class KrAd_Android {
public:
    // Must match the full name of the Java class, since it is looked up at run time and a mismatch
    // still compiles.
    static constexpr const char* kClass = "com.cocos2d.velmar.template.PnJni";
    // Used by DeviceIsTablet.
    static constexpr const char* kTabletClass = "com.vessa.velmar.VessaAd";

    static void EnablePlacement(const std::string& placement, bool enable);
    static void EnablePlacementSubs(const std::string& placement);
    static bool HasAdWithGrades(int64_t grades, const std::string& placement);
    static int AdCacheCount(int64_t adType);
    static int AdCacheCountWithGrades(int64_t adType, int64_t grades);
    static bool HasAdWithPlatforms(const std::string& placement, int64_t platforms);
    static void ShowAdWithPlatforms(const std::string& token, const std::string& placement, int64_t platforms);
    static void ShowVideoOnly(const std::string& token);
    static void ShowADMobInterstitialOnly(const std::string& token, const std::string& placement);
    static void HideBbanner(const std::string& placement, bool clean);
    static void ResumeBbanner(const std::string& placement, const std::string& token);
    static void ShowNativeAd(const std::string& theme, const std::string& token);
    static void HideNativeAd(bool cleanup);
    static bool IsAdPresent();
    static bool NeedConsent();
    static void ShowConsent();
    static bool DeviceIsTablet();
};
