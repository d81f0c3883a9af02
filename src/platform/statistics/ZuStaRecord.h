#pragma once
// Payments and milestones reported to statistics, Firebase, the social SDK's app events and
// attribution. The attribution tokens are settings of the build (AttributionTokens.h).
#include <string>

#include "foundation/services/IAPCatalogue.h"
#include "platform/statistics/KrSta.h"

enum class ZuStaBannerTracker { Banner = 0, HBanner = 1, SpreadBanner = 2 };
// ZuStaIapPageId sits with the product records (IAPCatalogue.h), which carry it.

class ZuStaRecord {
public:
    static constexpr const char* kFirstPayLevelKey = "ZuStaRecord_1stPayLevel";

    // The level at the first real-money payment; written once, only with a value above 1.
    static int FirstPayMaxLevel();
    static void set_FirstPayMaxLevel(int level);

    // A real-money payment is dropped where payments are not tracked (KrSta::ShouldTrackIap).
    static void OnPay(float value, int payId, KrSta::IapType iapType, ZuStaIapPageId pageId, int levelId);
    static void ShowAD(bool show, bool top, const std::string& token, ZuStaBannerTracker tracker);

    // Total wins after a win: "level" + N at the level and tracking milestones.
    static void OnEventLevelPassed(int levelId);
    // Games started / won, and whole days since the first play.
    static void OnEventDayCountLevelStart(int count, int days);
    static void OnEventDayCountLevelPassed(int count, int days);

    static void OnEventLevelEnd() {}
    static void OnEventAdClick(KrSta::AdType adType) {}
    static void OnEventAdRewarded(KrSta::AdType adType) {}
    static void OnEventAdPresent(KrSta::AdType adType) {}
};
