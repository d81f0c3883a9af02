#pragma once
// Attribution events of ad presents and video rewards, with tokens from the remote settings.
#include <optional>
#include <string>

#include "platform/ad/KrAd.h"

class ZuAdjust {
public:
    static inline bool sLaunched = false;

    // Once per process: listens to the ad bridge's present and reward events.
    static void Launch();

    static void ResetForTests();

private:
    static void OnAdPresent(KrAd::AdType adType, const std::optional<std::string>& token,
                            const std::optional<std::string>& platform);
    static void OnAdReward(KrAd::AdType adType, const std::optional<std::string>& token,
                           const std::optional<std::string>& platform);
    static void TrackSetting(const char* key);
};
