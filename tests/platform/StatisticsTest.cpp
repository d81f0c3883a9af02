// Statistics: the 7-day pay record, the A/B version, payments, and the milestone events.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "PlatformTestSupport.h"
#include "platform/statistics/KrSta.h"
#include "platform/statistics/ZuStaRecord.h"
#include "spider/AttributionTokens.h"

using namespace platform_test;
using engine::PlayerPrefs;

namespace {

using StatisticsTest = PlatformDataTest;

// Day `d` of May 2024 at 00:00 UTC, as the record stores it.
double MayMidnight(int d) { return static_cast<double>(DateTime(2024, 5, d, 0, 0, 0, DateTime::Kind::Utc).wallMillis() / 1000); }

// A missing key falls back to the text "null", which parses to a JSON null. A test then fails on
// is_array or on the size instead of on a parse exception. Stored text that is not JSON would
// still throw here, so the record must have been rewritten by a start first.
nlohmann::json StoredPayRecord() { return nlohmann::json::parse(PlayerPrefs::GetString(KrSta::kPay7DayKey, "null")); }

}  // namespace

// The expectations place the fixture's clock on 10 May 2024. The record list is static and the
// prefs hold its copy, so each step builds on the one before it and the order of the steps
// matters.
TEST_F(StatisticsTest, PaymentsOfOneDayAddUpAndEachNewDayOpensARecord) {
    KrSta::Start("parlorcardsxv");
    ASSERT_EQ(KrSta::sPay7Day.size(), 1u);
    EXPECT_EQ(KrSta::sPay7Day[0].time, MayMidnight(10));
    EXPECT_EQ(KrSta::sPay7Day[0].value, 0.f);
    KrSta::OnPay(0.99f, 1, 3, KrSta::IapType::Dollars, "");
    KrSta::OnPay(4.99f, 2, 3, KrSta::IapType::Dollars, "");
    // Coins are not money for this record: the sum stays at 0.99 + 4.99 = 5.98, where counting
    // them would give 505.98.
    KrSta::OnPay(500, 3, 3, KrSta::IapType::Coins, "");
    EXPECT_FLOAT_EQ(KrSta::sPay7Day[0].value, 5.98f);
    const nlohmann::json stored = StoredPayRecord();
    ASSERT_TRUE(stored.is_array());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["time"].get<double>(), MayMidnight(10));
    EXPECT_FLOAT_EQ(stored[0]["value"].get<float>(), 5.98f) << "saved at once";
    // The parsed object keeps its keys sorted, so the first one is the smallest by name, whatever
    // order the text had. This holds as long as no member is added that sorts before "time".
    EXPECT_EQ(std::string(stored[0].begin().key()), "time");

    SetUtcNow(2024, 5, 11);
    KrSta::Start("parlorcardsxv");  // the next day's start reads it back and adds a record of 0
    ASSERT_EQ(KrSta::sPay7Day.size(), 2u);
    EXPECT_FLOAT_EQ(KrSta::sPay7Day[0].value, 5.98f);
    EXPECT_EQ(KrSta::sPay7Day[1].time, MayMidnight(11));
    EXPECT_EQ(KrSta::sPay7Day[1].value, 0.f);

    // Six more starts, none with a payment, each open a record of their own. With the 10th and the
    // 11th that makes eight, one above the limit of seven, so the 10th goes and the list runs from
    // the 11th to the 17th.
    for (int day = 12; day <= 17; ++day) {
        SetUtcNow(2024, 5, day);
        KrSta::Start("parlorcardsxv");
    }
    ASSERT_EQ(KrSta::sPay7Day.size(), 7u) << "the eighth day drops the oldest";
    EXPECT_EQ(KrSta::sPay7Day.front().time, MayMidnight(11));
    EXPECT_EQ(KrSta::sPay7Day.back().time, MayMidnight(17));
    EXPECT_EQ(StoredPayRecord().size(), 7u);
}

// East of UTC, today's record lies more than a day before the end of the UTC day; payments late
// in that day still go into it.
TEST_F(StatisticsTest, EastOfUtcLateInTheUtcDayPaymentsStillShareTheirRecord) {
    // Tokyo is nine hours ahead of UTC. The record for the UTC date of the 10th begins at 00:00
    // Tokyo time, which is 15:00 UTC on the 9th. At 20:00 UTC on the 10th it is already 29 hours
    // old, so a test for "less than a day old" would open a second record.
    engine::Clock::SetTimeZoneForTests("Asia/Tokyo");
    SetUtcNow(2024, 5, 10, 20);  // 05:00 on the 11th in Tokyo, the 10th in UTC
    KrSta::Start("parlorcardsxv");
    KrSta::OnPay(0.99f, 1, 3, KrSta::IapType::Dollars, "");
    KrSta::OnPay(4.99f, 2, 3, KrSta::IapType::Dollars, "");
    // The second start must find the record again after the payments: a size of 1 shows that it
    // neither added one nor replaced the sum.
    KrSta::Start("parlorcardsxv");
    ASSERT_EQ(KrSta::sPay7Day.size(), 1u);
    EXPECT_EQ(KrSta::sPay7Day[0].time, MayMidnight(10) - 9 * 3600) << "00:00 in Tokyo on the UTC date";
    EXPECT_FLOAT_EQ(KrSta::sPay7Day[0].value, 5.98f);
}

// Whatever the stored text is, a start must end with today's record at the back and with a list
// written to the prefs again. The first three texts contribute no records. The last one is a list,
// so its two members are kept although neither is well formed.
TEST_F(StatisticsTest, AStoredRecordThatIsNoListLoadsNothing) {
    for (const char* stored : {"[]", "{}", "not json", "[{\"time\":\"x\"},7]"}) {
        PlayerPrefs::SetString(KrSta::kPay7DayKey, stored);
        KrSta::Start("parlorcardsxv");
        const nlohmann::json now = StoredPayRecord();
        // For the list of two bad members this expects 2 + 1 = 3 records, for the other texts 0 +
        // 1 = 1.
        const size_t kept = std::string(stored).starts_with("[{") ? 2 : 0;  // bad members read as 0
        ASSERT_EQ(KrSta::sPay7Day.size(), kept + 1) << stored;
        EXPECT_EQ(now.size(), kept + 1) << stored;
        EXPECT_EQ(KrSta::sPay7Day.back().time, MayMidnight(10)) << stored;
    }
}

// A stored value no float can hold reads as 0, like one that is no number, and is saved back as 0.
TEST_F(StatisticsTest, AStoredPayValueBeyondTheFloatRangeReadsAsZero) {
    // The largest float is about 3.4e38, so 3.5e38 lies just above the range, -1e39 below its
    // negative end, and 1e300 far outside. A double holds all three, so the JSON parser accepts
    // them and the check has to come before the conversion to float.
    for (const char* value : {"1e300", "-1e39", "3.5e38"}) {
        SetUtcNow(2024, 5, 10);
        // The bad value sits in yesterday's record and a good 2.5 follows it. The good one must
        // survive, which shows that a single bad value does not discard the list. Today's record
        // makes three.
        PlayerPrefs::SetString(KrSta::kPay7DayKey, "[{\"time\":" + std::to_string(static_cast<long long>(MayMidnight(9))) +
                                                       ",\"value\":" + value + "},{\"time\":1,\"value\":2.5}]");
        KrSta::Start("parlorcardsxv");
        ASSERT_EQ(KrSta::sPay7Day.size(), 3u) << value;
        EXPECT_EQ(KrSta::sPay7Day[0].value, 0.f) << value;
        EXPECT_EQ(KrSta::sPay7Day[1].value, 2.5f) << value;
        const nlohmann::json stored = StoredPayRecord();
        ASSERT_EQ(stored.size(), 3u) << value;
        // The JSON library writes an infinity as null, so a value that had overflowed on loading
        // would show up here as a member that is no number.
        EXPECT_TRUE(stored[0]["value"].is_number()) << value;
        EXPECT_EQ(stored[0]["value"].get<double>(), 0.0) << value;
    }
}

TEST_F(StatisticsTest, ABVersionParts) {
    KrSta::Start("parlorcardsxv", "dev", "1.1.0.1", "", R"({"os_info":"Linux"})");
    EXPECT_EQ(TextArgs(kSta, "startV2"), (std::vector<std::vector<std::string>>{{"parlorcardsxv", "dev", "1.1.0.1", "", R"({"os_info":"Linux"})"}}));
    EXPECT_TRUE(KrSta::IsStarted());
    EXPECT_TRUE(KrSta::IsABVersionOn(3));
    EXPECT_FALSE(KrSta::IsABVersionOn(2));
    EXPECT_FALSE(KrSta::IsABVersionOn(4));
    EXPECT_FALSE(KrSta::IsABVersionOn(-1));
    EXPECT_EQ(KrSta::GetAppVersionOfABVersion(), "1.1.0");
    // The version from the cloud replaces the one given at the start. "1.1.0" has no part 3, so
    // the test that was on a moment ago is off.
    KrSta::SetABVersionByCloud("1.1.0");
    EXPECT_FALSE(KrSta::IsABVersionOn(3));
    EXPECT_EQ(KrSta::GetABVersion(), "1.1.0");
    KrSta::SetABVersionByCloud("2");
    EXPECT_EQ(KrSta::GetAppVersionOfABVersion(), "2") << "fewer parts, fewer joined";
}

TEST_F(StatisticsTest, PaymentsInChinaAreNotTracked) {
    struct Case {
        const char* country;
        KrSta::IapType type;
        ZuStaIapPageId page;
        std::vector<std::string> calls;
    };
    // The country is compared without regard to case, and it stops only payments in dollars: "cn"
    // with dollars reports nothing, while "Cn" with coins is still reported. The page travels as a
    // small JSON text, and the page None gives an empty argument instead.
    const Case cases[] = {
        {"US", KrSta::IapType::Dollars, ZuStaIapPageId::None, {"VelmarSta.onPay(0.99f, 7, 4, 0, )"}},
        {"US", KrSta::IapType::Dollars, ZuStaIapPageId::Game, {"VelmarSta.onPay(0.99f, 7, 4, 0, {\"page_id\":2})"}},
        {"cn", KrSta::IapType::Dollars, ZuStaIapPageId::Game, {}},
        {"Cn", KrSta::IapType::Coins, ZuStaIapPageId::PromoteDialog, {"VelmarSta.onPay(0.99f, 7, 4, 1, {\"page_id\":1})"}},
    };
    for (const Case& c : cases) {
        Sim().countryCode = c.country;
        // The list is static, so the record of one case would count in the next. No start runs
        // here either: where a record is expected, the payment itself has to open it.
        KrSta::sPay7Day.clear();
        Native().ClearCalls();
        ZuStaRecord::OnPay(0.99f, 7, c.type, c.page, 4);
        std::vector<std::string> reported;
        // Only the statistics calls are compared, so other native calls made on the way do not
        // matter to the case.
        for (auto& line : CallLog())
            if (line.starts_with("VelmarSta.")) reported.push_back(line);
        EXPECT_EQ(reported, c.calls) << c.country;
        // A record needs both a reported payment and dollars. The coins case is reported but
        // leaves the list empty.
        const bool recorded = !c.calls.empty() && c.type == KrSta::IapType::Dollars;
        EXPECT_EQ(KrSta::sPay7Day.size(), recorded ? 1u : 0u) << c.country;
    }
}

// Without a stored value the getter answers 1, and setting 1 stores nothing, so the key stays free
// for a later level. The 4 is then the first value written, and the 9 after it changes nothing.
TEST_F(StatisticsTest, FirstPaymentLevelIsWrittenOnce) {
    EXPECT_EQ(ZuStaRecord::FirstPayMaxLevel(), 1);
    ZuStaRecord::set_FirstPayMaxLevel(1);
    EXPECT_FALSE(PlayerPrefsMgr::HasKey(ZuStaRecord::kFirstPayLevelKey));
    ZuStaRecord::set_FirstPayMaxLevel(4);
    ZuStaRecord::set_FirstPayMaxLevel(9);
    EXPECT_EQ(ZuStaRecord::FirstPayMaxLevel(), 4);
}

TEST_F(StatisticsTest, LevelMilestones) {
    const std::string t5 = AttributionTokens::kLevel5;
    struct Case {
        int level;
        std::vector<std::string> calls;
    };
    // Each level has its own set of receivers: 5 goes to four, 3 and 50 to three, 2 to the
    // tracking utility alone, and 4 to none. The whole call log is compared, so an extra native
    // call or a changed order fails the case.
    const Case cases[] = {
        {5, {"VessaFB.logEvent(level5, )", "VessaFirebase.analyticsLogEvent(level5, )", "VessaAdjust.adjustTrackEvent(" + t5 + ")",
             "TrackingUtils.setEvent(level5, )"}},
        {2, {"TrackingUtils.setEvent(level2, )"}},
        {4, {}},
        {3, {"VessaFB.logEvent(level3, )", "VessaFirebase.analyticsLogEvent(level3, )",
             "VessaAdjust.adjustTrackEvent(" + std::string(AttributionTokens::kLevel3) + ")"}},
        {50, {"VessaFB.logEvent(level50, )", "VessaFirebase.analyticsLogEvent(level50, )",
              "VessaAdjust.adjustTrackEvent(" + std::string(AttributionTokens::kLevel50) + ")"}},
    };
    for (const Case& c : cases) {
        Native().ClearCalls();
        ZuStaRecord::OnEventLevelPassed(c.level);
        EXPECT_EQ(CallLog(), c.calls) << c.level;
    }
}

TEST_F(StatisticsTest, DayCountMilestones) {
    auto start = [](int count, int days) { ZuStaRecord::OnEventDayCountLevelStart(count, days); };
    auto passed = [](int count, int days) { ZuStaRecord::OnEventDayCountLevelPassed(count, days); };
    // A day-count milestone is two calls, Firebase first and then Adjust, where the event goes by
    // its token instead of its name.
    auto sent = [](const char* name, const char* token) {
        return std::vector<std::string>{"VessaFirebase.analyticsLogEvent(" + std::string(name) + ", )",
                                        "VessaAdjust.adjustTrackEvent(" + std::string(token) + ")"};
    };
    struct Case {
        // The two lambdas have different types, so a function object is needed to keep both in one
        // table.
        std::function<void(int, int)> call;
        int count, days;
        std::vector<std::string> calls;
    };
    // The count has to match and the day has to be early enough, with days counted from 0. The
    // 25th level counts through day 2 and no longer on day 3, the 60th through day 6 and no longer
    // on day 7. A count of 24 reports nothing on day 1.
    const Case cases[] = {
        {start, 25, 2, sent("day3_play25", AttributionTokens::kDay3Play25)},
        {start, 25, 0, sent("day3_play25", AttributionTokens::kDay3Play25)},
        {start, 25, 3, {}},
        {start, 24, 1, {}},
        {start, 60, 6, sent("day7_play60", AttributionTokens::kDay7Play60)},
        {passed, 25, 2, sent("day3_win25", AttributionTokens::kDay3Win25)},
        {passed, 60, 7, {}},
        {passed, 60, 0, sent("day7_win60", AttributionTokens::kDay7Win60)},
    };
    for (const Case& c : cases) {
        Native().ClearCalls();
        c.call(c.count, c.days);
        std::vector<std::string> milestones;
        // Queries of a test switch are logged as native calls too. They are no milestones, so they
        // are left out of the comparison.
        for (auto& line : CallLog())
            if (!line.starts_with("PnJni.isTestOn")) milestones.push_back(line);
        EXPECT_EQ(milestones, c.calls) << c.count << " on day " << c.days;
    }
}
