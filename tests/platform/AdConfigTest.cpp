// The ad policy: the shipped tables of bundle "datas/ad", remote overrides and the text formats.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "AdTestSupport.h"
#include "platform/ad/AdConfig.h"

namespace platform_test {
namespace {

using Config = ADMgr::AdConfig;
using CD = Config::AdCoolDownPolicy::Type;

// Checks which source decides each ad setting, using two kinds of config object. The shipped one
// belongs to the ad manager, while the others are built on a reader that answers an asset name
// with a text, or with nullopt for a missing table. Settings lays remote values over either kind,
// and the getters are then asked again. Rows refer to each other by id, ad name, short type and
// policy name, so a test with its own tables must supply those its lookup passes through.
class AdConfigTest : public AdTest {
protected:
    Config& Shipped() { return Ads().adConfig(); }
    // Tables given as texts by asset name; the others are missing.
    static std::unique_ptr<Config> WithTables(std::map<std::string, std::string> tables) {
        // The map is captured by value because the reader lives inside the config, which outlives
        // this call and its parameter.
        return std::make_unique<Config>([tables](const std::string& name) -> std::optional<std::string> {
            auto it = tables.find(name);
            if (it == tables.end()) return std::nullopt;
            return it->second;
        });
    }
    // The letters F and V of the fill texts and the short types in and rv are defined here.
    // Without this table no fill text could be matched to an ad type.
    static const char* kTypes() {
        return R"([{"AdType":"Interstitial","AdShortType":"in","Ad2CTtype":"F","AdEnumName":"Interstitial"},
                   {"AdType":"RewardedVideo","AdShortType":"rv","Ad2CTtype":"V","AdEnumName":"RewardedVideo"}])";
    }
};

TEST_F(AdConfigTest, ShippedPolicyOfAFewIds) {
    Config& c = Shipped();
    struct Case {
        int id;
        bool on;
        int openLevel;
        float delay;
        int requireNums;
        CD cd;
        float cdValue;
        const char* fill;
    };
    for (const Case k : {Case{1, true, 3, 0.f, 1, CD::None, 0, nullptr},
                         Case{8, true, 4, 0.5f, 1, CD::Times, 90, "inter_basic"},
                         Case{35, true, 1, 0.f, 1, CD::None, 0, "video_basic"},
                         Case{37, true, 1, 0.f, 1, CD::Times, 120, "video_basic"},
                         Case{49, true, 15, 0.f, 1, CD::None, 0, "video_only"}}) {
        EXPECT_EQ(c.GetAdSwitchConfig(k.id), k.on) << k.id;
        EXPECT_EQ(c.GetAdOpenLevelConfig(k.id), k.openLevel) << k.id;
        EXPECT_FLOAT_EQ(c.GetAdDelay(k.id), k.delay) << k.id;
        EXPECT_EQ(c.GetAdRequireNums(k.id), k.requireNums) << k.id;
        EXPECT_EQ(c.GetAdCoolDownPolicy(k.id)->cdType, k.cd) << k.id;
        EXPECT_FLOAT_EQ(c.GetAdCoolDownPolicy(k.id)->cdValue, k.cdValue) << k.id;
        auto fill = c.GetAdFillPolicy(k.id);
        // Both sides turn a null into "none", so an id without a fill policy, such as 1, is
        // compared without reading a null pointer.
        EXPECT_EQ(fill ? fill->policyName : std::string("none"), k.fill ? k.fill : "none") << k.id;
        // -1 stands for no platform filter; a missing table gives the same value.
        EXPECT_EQ(c.GetAdPlatformFilter(k.id), -1) << k.id;
    }
    EXPECT_EQ(c.GetOneDayMaxVideoCount(), 9999);
}

// Every id the game asks has its rows, and every interstitial and video can be filled anywhere.
TEST_F(AdConfigTest, ShippedTablesCoverEveryAdIdAndFillEveryInterstitialAndVideo) {
    Config& c = Shipped();
    const std::set<int> ids = {1, 6, 8, 9, 23, 25, 26, 28, 29, 32, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 49};
    for (int id : ids) {
        const Config::AdToken* token = c.FindToken(id);
        ASSERT_NE(token, nullptr) << id;
        EXPECT_TRUE(c.GetAdSwitchConfig(id)) << id;
        // A missing level row reads as more than 1000, which never opens, so a bound of 100
        // catches an id that has no row.
        EXPECT_LT(c.GetAdOpenLevelConfig(id), 100) << id;
        // Other short types, such as the banner's, may have no fill policy, so only these two are
        // required to have one.
        if (token->adShortType == "in" || token->adShortType == "rv") {
            auto fill = c.GetAdFillPolicy(id);
            ASSERT_TRUE(fill) << id;
            EXPECT_FALSE(fill->sortedAdPolicieCells.empty()) << id;
        }
    }
    // Every id was found above, so equal sizes mean the table holds no row beyond this list. A new
    // ad id has to be added in both places.
    EXPECT_EQ(c.adTokens().size(), ids.size());
}

TEST_F(AdConfigTest, RemoteValuesWinOverTheTables) {
    // A key is a prefix for the setting, then the short type and the ad name: is_rv_magic_wand
    // switches id 35 and st_in_game_giveup sets the level of id 8.
    Settings(R"({"is_rv_magic_wand": false, "st_in_game_giveup": 7.9, "dt_in_game_giveup": 1.25,
                 "rn_in_game_giveup": 3, "pf_in_game_giveup": 12, "cd_rv_magic_wand": "p", "ad_policy_cd_p": "2:5"})");
    Config& c = Shipped();
    EXPECT_FALSE(c.GetAdSwitchConfig(35));
    // 7.9 is cut to 7, not rounded to 8.
    EXPECT_EQ(c.GetAdOpenLevelConfig(8), 7);
    EXPECT_FLOAT_EQ(c.GetAdDelay(8), 1.25f);
    EXPECT_EQ(c.GetAdRequireNums(8), 3);
    EXPECT_EQ(c.GetAdPlatformFilter(8), 12);
    // Resolved in two steps: the id's key gives the name p, and ad_policy_cd_p gives "2:5", which
    // is five deals. The shipped policy of this id is None.
    auto cd = c.GetAdCoolDownPolicy(35);
    EXPECT_EQ(cd->cdName, "p");
    EXPECT_EQ(cd->cdType, CD::Deals);
    EXPECT_FLOAT_EQ(cd->cdValue, 5);
}

TEST_F(AdConfigTest, TheNoAdsPurchaseSwitchesOffOnlyIdsThatSupportIt) {
    Config& c = Shipped();
    // Both flags are needed: the purchase counts only while the store is supported, as the last
    // step shows with noAds still set.
    Sim().iapSupported = true;
    Sim().noAds = true;
    EXPECT_FALSE(c.GetAdSwitchConfig(8));  // an interstitial
    EXPECT_TRUE(c.GetAdSwitchConfig(35));  // a video the player asks for
    Sim().iapSupported = false;            // without a store the purchase is not believed
    EXPECT_TRUE(c.GetAdSwitchConfig(8));
}

TEST_F(AdConfigTest, FillNameIsLookedForByCountryThenAllThenTheShortTypesCommonPolicy) {
    Sim().countryCode = "DE";
    // For DE neither row of AdQ5TokensFill applies, since one is for FR and the other has the
    // unknown short type zz. The lookup falls through to AdQ5BaseFill, whose ALL row names Q.
    auto config = WithTables({{"AdType", kTypes()},
                              {"AdTokens", R"([{"AdId":5,"AdName":"x","AdShortType":"rv"}])"},
                              {"AdQ5FillPolicy", R"([{"Name":"P","AdAndroidConfig":"[V:1]"},{"Name":"Q","AdAndroidConfig":"[F:1]"}])"},
                              {"AdQ5BaseFill", R"([{"AdShortType":"rv","Country":"ALL","AdAndroidConfig":"Q"}])"},
                              {"AdQ5TokensFill", R"([{"AdName":"x","AdShortType":"rv","Country":"FR","AdAndroidConfig":"Q"},
                                                     {"AdName":"x","AdShortType":"zz","Country":"DE","AdAndroidConfig":"Q"}])"}});
    EXPECT_EQ(config->GetAdFillPolicy(5)->policyName, "Q");  // the common one; the row of an unknown type is dropped
    // A remote name for ALL already beats the common policy. It is only a name: the text of P
    // still comes from the table.
    Settings(R"({"fill_rv_x_ALL": "P"})");
    EXPECT_EQ(config->GetAdFillPolicy(5)->policyName, "P");
    // The country's own key beats ALL, and R exists in no table, so its text is taken from the
    // remote value as well.
    Settings(R"({"fill_rv_x_ALL": "P", "fill_rv_x_DE": "R", "ad_policy_fill_R": "[V:4]-1-[F:1]"})");
    auto remote = config->GetAdFillPolicy(5);
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->policyName, "R");
    EXPECT_EQ(remote->sortedAdPolicieCells.size(), 2u);
    Settings(R"({"fill_rv_x_DE": "unknown"})");
    // A name that leads to no policy gives null. The lookup does not fall back to the common Q,
    // which is still in the tables.
    EXPECT_EQ(config->GetAdFillPolicy(5), nullptr);
}

TEST_F(AdConfigTest, FillTextsParseIntoCellsAndIntervalsAndBadOnesAreDropped) {
    auto config = WithTables({{"AdType", kTypes()}});
    // Loaded by hand because the parser is called directly here, with no getter before it, and it
    // needs the type letters.
    config->ReadDefaultAdConfig();
    // A cell entry is letter, grade and an optional count that defaults to 1, and the number
    // between two cells is the interval. So the first cell wants two videos of grade 1 or one
    // interstitial of grade 1, and 3 leads to the second cell.
    auto p = config->ParseStrToAdFillPolicy("[V:1:2,F:1]-3-[V:4]");
    ASSERT_TRUE(p);
    ASSERT_EQ(p->sortedAdPolicieCells.size(), 2u);
    EXPECT_EQ(p->policyIntervals, std::vector<int>{3});
    const auto& first = p->sortedAdPolicieCells[0];
    EXPECT_EQ(first.sortedAdTypes, (std::vector<AdType>{AdType::RewardedVideo, AdType::Interstitial}));
    EXPECT_EQ(first.sortedAdGrades, (std::vector<ADMgr::AdGrade>{ADMgr::AdGrade::Hight, ADMgr::AdGrade::Hight}));
    EXPECT_EQ(first.adRequireNums.at(AdType::RewardedVideo), 2);
    EXPECT_EQ(first.adRequireNums.at(AdType::Interstitial), 1);
    EXPECT_EQ(p->sortedAdPolicieCells[1].sortedAdGrades[0], ADMgr::AdGrade::Low);

    // The brackets may be left out for a single cell.
    auto one = config->ParseStrToAdFillPolicy("V:2");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->sortedAdPolicieCells.size(), 1u);
    EXPECT_TRUE(one->policyIntervals.empty());
    // Empty brackets are a valid policy with one cell that offers no ad type, unlike the empty
    // text below, which is refused with null.
    auto empty = config->ParseStrToAdFillPolicy("[]");
    ASSERT_TRUE(empty);
    ASSERT_EQ(empty->sortedAdPolicieCells.size(), 1u);
    EXPECT_TRUE(empty->sortedAdPolicieCells[0].sortedAdTypes.empty());

    LogRecorder log;
    // In order: no text, an unknown letter, a grade that is no number, an interval that is no
    // number, one field too many, and a missing grade. One bad part drops the whole policy.
    for (const char* bad : {"", "[Z:1]", "[V:x]", "[V:1]-two-[F:1]", "[V:1:2:3]", "[V]"}) EXPECT_EQ(config->ParseStrToAdFillPolicy(bad), nullptr) << bad;
}

TEST_F(AdConfigTest, CoolDownTextsAndSharedLocalPolicies) {
    // The first number is the kind, 1 for seconds and 2 for deals, and the second is the value.
    EXPECT_EQ(Config::ParseCoolDown("a", "1:30").cdType, CD::Times);
    EXPECT_EQ(Config::ParseCoolDown("a", "2:3").cdType, CD::Deals);
    // Malformed texts and the unknown kind 7 give None instead of an error, so such an id simply
    // has no cool-down.
    for (const char* none : {"", "30", "1:x", "1:2:3", "7:1"}) EXPECT_EQ(Config::ParseCoolDown("a", none).cdType, CD::None) << none;
    Config& c = Shipped();
    // One name, one object: the ids that share it share the marks.
    EXPECT_EQ(c.GetAdCoolDownPolicy(6), c.GetAdCoolDownPolicy(8));
    EXPECT_EQ(c.GetAdCoolDownPolicy(6)->cdName, "inter_time");
}

TEST_F(AdConfigTest, MissingTablesFallBackAndAreTriedAgain) {
    bool present = false;
    // The flag is captured by reference, so the same config object can see its tables appear
    // later.
    auto config = std::make_unique<Config>([&present](const std::string& name) -> std::optional<std::string> {
        if (!present) return std::nullopt;
        if (name == "AdTokens") return R"([{"AdId":3,"AdName":"x","AdShortType":"rv"}])";
        if (name == "AdQ5Switch") return R"([{"AdId":3,"AdAndroidConfig":true}])";
        if (name == "AdQ5OpenLevel") return "not json";
        return std::nullopt;
    });
    // Without tables an id is switched off, needs one ad, has no filter, and still gets a
    // cool-down object of kind None, so callers may read it without a null check.
    EXPECT_FALSE(config->GetAdSwitchConfig(3));
    EXPECT_EQ(config->GetAdRequireNums(3), 1);
    EXPECT_EQ(config->GetAdPlatformFilter(3), -1);
    EXPECT_EQ(config->GetAdCoolDownPolicy(3)->cdType, CD::None);
    present = true;
    LogRecorder log;
    // The same question now finds the row, so the earlier miss was not remembered as an answer.
    EXPECT_TRUE(config->GetAdSwitchConfig(3));
    EXPECT_GT(config->GetAdOpenLevelConfig(3), 1000);  // a table that is no array has no rows: never opens
}

}  // namespace
}  // namespace platform_test
