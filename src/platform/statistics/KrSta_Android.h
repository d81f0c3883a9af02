/*
 * Declares the calls to the Java statistics class, with enums already reduced to plain ints.
 */
#pragma once
// The native statistics class: one static call per operation.
#include <string>

class KrSta_Android {
public:
    static constexpr const char* kClass = "com.sorvik.velmargameshow.VelmarSta";
    static void Start(const std::string& appId);
    static void StartV2(const std::string& appId, const std::string& deviceId, const std::string& abtest,
                        const std::string& version, const std::string& extra);
    // `type` is the number of a KrSta::IapType: 0 for dollars, 1 for coins.
    static void OnPay(float value, int payId, int levelId, int type, const std::string& extra);
    static std::string GetToken(int adId, int levelId);
    // `adType` is the number of a KrSta::AdType, so those enum values must not be renumbered.
    static void OnAdPresentByToken(const std::string& token, int adType, bool shown);
    static void OnPlayLevel(int levelId, const std::string& extra);
    static void OnLevelEnd(int levelId, bool passed, int moves, const std::string& extra);
    static void OnEvent(int eventId, int levelId, const std::string& extra);
    static void OnUserData(const std::string& json);
};
