/*
 * Decides which payments and milestones are reported, and to which services. Payments go to KrSta
 * after a country check, with the page packed as JSON. Win totals and day counts are looked up in
 * fixed tables, and a match is sent on to the analytics and attribution services. The
 * first-payment level is the one value stored here.
 */
#include "platform/statistics/ZuStaRecord.h"

#include <span>

#include <nlohmann/json.hpp>

#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/PnJni.h"
#include "platform/attribution/SDKAdjust.h"
#include "platform/facebook/KrFacebook.h"
#include "platform/firebase/KrFirebase.h"
#include "platform/bridge/PnTrackingUtils.h"
#include "spider/AttributionTokens.h"

namespace {

// A total of wins and the attribution token sent when it is reached.
struct LevelMilestone {
    int level;
    const char* token;
};
constexpr LevelMilestone kLevelMilestones[] = {
    {3, AttributionTokens::kLevel3},   {5, AttributionTokens::kLevel5},   {10, AttributionTokens::kLevel10},
    {20, AttributionTokens::kLevel20}, {30, AttributionTokens::kLevel30}, {50, AttributionTokens::kLevel50},
};
// Sent to PnTrackingUtils alone, apart from the table above: 5, 10 and 20 are in both, 2 is only
// here, and 3, 30 and 50 are only there.
constexpr int kTrackingMilestones[] = {2, 5, 10, 20};

// The `count`-th game (started or won) before `days` whole days have passed since the first play.
struct DayCountMilestone {
    int count;
    int days;
    const char* name;
    const char* token;
};
constexpr DayCountMilestone kStartMilestones[] = {
    {25, 3, "day3_play25", AttributionTokens::kDay3Play25},
    {60, 7, "day7_play60", AttributionTokens::kDay7Play60},
};
constexpr DayCountMilestone kPassedMilestones[] = {
    {25, 3, "day3_win25", AttributionTokens::kDay3Win25},
    {60, 7, "day7_win60", AttributionTokens::kDay7Win60},
};
// The copies used while the native test switch "statistics" is on; they hold the same pairs.
constexpr DayCountMilestone kTestStartMilestones[] = {
    {25, 3, "day3_play25", AttributionTokens::kDay3Play25},
    {60, 7, "day7_play60", AttributionTokens::kDay7Play60},
};
constexpr DayCountMilestone kTestPassedMilestones[] = {
    {25, 3, "day3_win25", AttributionTokens::kDay3Win25},
    {60, 7, "day7_win60", AttributionTokens::kDay7Win60},
};

void SendDayCount(std::span<const DayCountMilestone> table, int count, int days) {
    for (const DayCountMilestone& m : table) {
        // The count must match exactly, so passing 25 without stopping on it sends nothing. The
        // day limit is strict: game 25 with days = 2 sends the day-3 event, with days = 3 it does
        // not.
        if (m.count != count || !(m.days > days)) continue;
        KrFirebase::AnalyticsLogEvent(m.name, "");
        SDKAdjust::AdjustTrackEvent(m.token);
    }
}

}  // namespace

int ZuStaRecord::FirstPayMaxLevel() { return PlayerPrefsMgr::GetInt(kFirstPayLevelKey, 1); }

void ZuStaRecord::set_FirstPayMaxLevel(int level) {
    // The default 1 doubles as "not written yet", which is why a level of 1 or below is refused.
    // Once 12 is stored, a later 20 is ignored.
    if (level <= 1 || FirstPayMaxLevel() != 1) return;
    PlayerPrefsMgr::SetInt(kFirstPayLevelKey, level, true);
    PlayerPrefsMgr::Save(false);
}

void ZuStaRecord::OnPay(float value, int payId, KrSta::IapType iapType, ZuStaIapPageId pageId, int levelId) {
    // Returning before KrSta::OnPay also keeps the payment out of the 7-day record. Coin payments
    // are not subject to the country check.
    if (iapType == KrSta::IapType::Dollars && !KrSta::ShouldTrackIap()) return;
    std::string extra;
    // Without a page the extra text stays empty; a page numbered 3 gives {"page_id":3}.
    if (pageId != ZuStaIapPageId::None) {
        nlohmann::ordered_json page;
        page["page_id"] = static_cast<int>(pageId);
        extra = page.dump();
    }
    KrSta::OnPay(value, payId, levelId, iapType, extra);
}

void ZuStaRecord::ShowAD(bool show, bool top, const std::string& token, ZuStaBannerTracker tracker) {
    PnJni::ShowAD(show, top, token, static_cast<int>(tracker));
}

void ZuStaRecord::OnEventLevelPassed(int levelId) {
    const std::string name = "level" + std::to_string(levelId);
    for (const LevelMilestone& m : kLevelMilestones) {
        if (m.level != levelId) continue;
        KrFacebook::LogEvent(name, "");
        KrFirebase::AnalyticsLogEvent(name, "");
        SDKAdjust::AdjustTrackEvent(m.token);
    }
    for (int level : kTrackingMilestones)
        if (level == levelId) PnTrackingUtils::SetEvent(name, "");
}

void ZuStaRecord::OnEventDayCountLevelStart(int count, int days) {
    // Both tables need the same length: std::span carries an array's length in its type, and the
    // two arms of ?: must agree on one type.
    SendDayCount(PnJni::IsTestOn("statistics") ? std::span(kTestStartMilestones) : std::span(kStartMilestones), count,
                 days);
}

void ZuStaRecord::OnEventDayCountLevelPassed(int count, int days) {
    SendDayCount(PnJni::IsTestOn("statistics") ? std::span(kTestPassedMilestones) : std::span(kPassedMilestones),
                 count, days);
}
