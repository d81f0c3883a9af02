// Remote settings read through the app-config class, with the settings file of the desktop's
// native layer behind it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "PlatformTestSupport.h"
#include "platform/config/Q5Config.h"
#include "platform/config/ZuAppConfig.h"
#include "android/JavaException.h"
#include "platform/statistics/KrSta.h"

using namespace platform_test;

namespace {

// Tests write a settings file with Settings() and then read it back through a Q5Config getter or a
// ZuAppConfig call, so key, parsing and default are checked together. The config object can stay
// the same while the file changes, because a getter gives the new value at its next read.
struct RemoteConfigTest : BridgeTest {
    Q5Config config;
};

// Each count-like operation: its key, its built-in default, and the value it gives for 3.9.
struct CountCase {
    const char* key;
    // A pointer to a const getter lets one loop run the whole table as (config.*c.get)(), so a new
    // count needs just a new row.
    int (Q5Config::*get)() const;
    int builtIn;
};
const CountCase kCounts[] = {
    {"MoreGameEntranceLevelLimit", &Q5Config::GetMoreGameEntranceLevelLimit, 1},
    {"resultBoxAppearInterval", &Q5Config::GetResultBoxAppearInterval, 3},
    {"46_UpdateBonusThisVersion", &Q5Config::GetUpdateBonusThisVersion, 150},
    {"st_onedaymaxluckyspin", &Q5Config::GetOneDayMaxLuckySpinCount, 3},
    {"homeSpinButtonAppearInterval", &Q5Config::GetHomeSpinButtonAppearInterval, 1},
    {"gameSpinButtonAppearInterval", &Q5Config::GetGameSpinButtonAppearInterval, 1},
    {"69_RateIn5StarStoreProb", &Q5Config::GetRate5StarInStoreProb, 100},
    {"SpinButtonRecurrenceInterval", &Q5Config::GetSpinButtonRecurrenceInterval, 300},
    {"MoreGameStartCacheLevelLimit", &Q5Config::GetMoreGameStartCacheLevelLimit, 5},
    {"BannerStartCacheLevelLimit", &Q5Config::GetBannerStartCacheLevelLimit, 5},
    {"ShowMoreGameDayLimit", &Q5Config::GetShowMoreGameDayLimit, -1},
    {"OneDayMaxFlipCardCount", &Q5Config::GetOneDayMaxFlipCardCount, 3},
    {"GameAddictionLevel", &Q5Config::GetGameAddictionLevel, 2},
};

struct FlagCase {
    const char* key;
    bool (Q5Config::*get)() const;
    bool builtIn;
};
// Keys must match the spelling the getters look up. "ShareHasReawrd" stays as it is: with another
// spelling here the getter would not find the value written to the file and would answer its
// default.
const FlagCase kFlags[] = {
    {"ShareIsOpen", &Q5Config::GetShareIsOpen, true},
    {"ShareHasReawrd", &Q5Config::GetShareHasReward, true},
    {"NotificationSettingIsOpen", &Q5Config::GetNotificationSettingIsOpen, false},
};

}  // namespace

TEST_F(RemoteConfigTest, EveryOperationReadsItsKeyWithItsDefault) {
    // Settings() has not been called yet, so these reads can be answered by the built-in defaults
    // alone.
    for (const CountCase& c : kCounts) EXPECT_EQ((config.*c.get)(), c.builtIn) << c.key << " without a file";
    for (const FlagCase& c : kFlags) EXPECT_EQ((config.*c.get)(), c.builtIn) << c.key << " without a file";
    EXPECT_EQ(config.GetPauseFullScreenTime(), 60.f);

    nlohmann::json file = nlohmann::json::object();
    // 3.9 tells truncation from rounding: cut toward zero it gives 3, rounded it would give 4.
    for (const CountCase& c : kCounts) file[c.key] = 3.9;
    // Each flag is written as the opposite of its default, so a getter that ignored the file would
    // fail.
    for (const FlagCase& c : kFlags) file[c.key] = !c.builtIn;
    // 12.5 has an exact float form, which is why the check below can use plain equality.
    file["dt_resumenative"] = 12.5;
    Settings(file.dump());
    for (const CountCase& c : kCounts) EXPECT_EQ((config.*c.get)(), 3) << c.key << ": a count is truncated";
    for (const FlagCase& c : kFlags) EXPECT_EQ((config.*c.get)(), !c.builtIn) << c.key;
    EXPECT_EQ(config.GetPauseFullScreenTime(), 12.5f) << "a time stays a float";
}

TEST_F(RemoteConfigTest, CountsTruncateTowardZero) {
    // -1.5 gives -1 and -0.5 gives 0, which rules out rounding down. 1e20 does not fit an int, and
    // a bare cast of it would be undefined in C++, so the expected result is the nearest int
    // limit.
    const std::pair<double, int> cases[] = {{2.9, 2}, {-1.5, -1}, {-0.5, 0}, {7, 7}, {1e20, INT32_MAX}, {-1e20, INT32_MIN}};
    for (auto [value, expected] : cases) {
        Settings(nlohmann::json{{"GameAddictionLevel", value}}.dump());
        EXPECT_EQ(config.GetGameAddictionLevel(), expected) << value;
    }
}

// A wait before a button shows is at most a minute: a remote value beyond it must not hide the
// button for good.
TEST_F(RemoteConfigTest, DelaysStayWithinZeroToAMinute) {
    // Both ends are inclusive: 60 stays 60 while 61 becomes 60, and -1 becomes 0. 3e38 is still a
    // finite float, just under the type's maximum, so it must be clamped like any other large
    // number.
    const std::pair<double, float> cases[] = {{2.5, 2.5f}, {0, 0}, {60, 60}, {61, 60},
                                              {3e38, 60}, {-1, 0}, {-3e38, 0}};
    for (auto [value, expected] : cases) {
        Settings(nlohmann::json{{"DelayShowBtn", value}}.dump());
        EXPECT_EQ(ZuAppConfig::GetGameFunctionSettingDelay("DelayShowBtn", 1), expected) << value;
    }
    // An empty object replaces the -3e38 left by the last pass. The key is now absent, so the
    // caller's default of 1 comes back.
    Settings("{}");
    EXPECT_EQ(ZuAppConfig::GetGameFunctionSettingDelay("DelayShowBtn", 1), 1.f) << "the default without a value";
}

// The default applies at the place of use whenever the native layer has no usable value.
TEST_F(RemoteConfigTest, NoUsableValueGivesTheDefaultAtThePlaceOfUse) {
    // Each text fails at a different stage: key absent, value of the wrong kind, JSON cut short, a
    // top level that is an array, and no content.
    const char* files[] = {
        R"({"ShareIsOpen": false, "GameAddictionLevel": 9})",  // the key asked for is missing below
        R"({"ShareIsOpen": "false", "resultBoxAppearInterval": "7", "69_RateHiddenCountries": ["ALL"]})",  // wrong kinds
        R"({"ShareIsOpen": false, "resultBoxAppearInterval": 7,)",  // malformed
        R"(["ShareIsOpen", false])",                                   // not an object
        "",
    };
    LogRecorder log;
    for (const char* text : files) {
        Settings(text);
        // The three reads cover a number, a country list and an A/B table, so the fallback is
        // checked for numeric and text settings alike. In the second file the list ["ALL"] is a
        // JSON array and not a text, so it hides the rating prompt nowhere.
        EXPECT_EQ(config.GetResultBoxAppearInterval(), 3) << text;
        EXPECT_TRUE(config.GetAutoShowRate()) << text;
        EXPECT_EQ(config.GetABVersionOriginal(), (Q5Config::ABTable{{"1.1.0.0", 1}, {"1.1.0.1", 1}})) << text;
    }
    // This stands outside the loop because the first file holds a proper false for ShareIsOpen,
    // which would rightly be returned. Here the value is the text "false", so the default true
    // applies.
    Settings(files[1]);
    EXPECT_TRUE(config.GetShareIsOpen()) << "a text is not a bool";
}

TEST_F(RemoteConfigTest, AChangedFileAppliesAtTheNextRead) {
    Settings(R"({"GameAddictionLevel": 4})");
    EXPECT_EQ(config.GetGameAddictionLevel(), 4);
    // A second read of the unchanged file must give the same value as the first.
    EXPECT_EQ(config.GetGameAddictionLevel(), 4);
    Settings(R"({"GameAddictionLevel": 6})");
    EXPECT_EQ(config.GetGameAddictionLevel(), 6);
    test_support::RemoveRemoteSettings();
    EXPECT_EQ(config.GetGameAddictionLevel(), 2) << "no file, no remote values";
    // A file that appears again after being removed must be picked up too, so its absence may not
    // be remembered.
    Settings(R"({"GameAddictionLevel": 5})");
    EXPECT_EQ(config.GetGameAddictionLevel(), 5);
}

TEST_F(RemoteConfigTest, TextDoorWithoutADefaultTreatsEmptyAsNoValue) {
    // Without a default the caller gets nullopt both for a missing key and for a stored empty
    // text. The native side is asked with "" as its default, so the two cases look the same in its
    // answer.
    EXPECT_EQ(ZuAppConfig::GetGameFunctionSettingString("adjust_full_present", std::nullopt), std::nullopt);
    ASSERT_EQ(CallCount(kAppConfig, "getGameFunctionSettingString"), 1u);
    EXPECT_EQ(android::ToText(Native().CallsTo(kAppConfig, "getGameFunctionSettingString")[0].args[1]), "\"\"")
        << "asked with the empty text as default";
    Settings(R"({"adjust_full_present": "abc123", "other": ""})");
    EXPECT_EQ(ZuAppConfig::GetGameFunctionSettingString("adjust_full_present", std::nullopt), "abc123");
    EXPECT_EQ(ZuAppConfig::GetGameFunctionSettingString("other", std::nullopt), std::nullopt);
    // The same stored empty text now comes back as "", because a supplied default replaces a
    // missing value and not an empty one.
    EXPECT_EQ(ZuAppConfig::GetGameFunctionSettingString("other", std::optional<std::string>("x")), "")
        << "with a default the answer stands as it is";
}

TEST_F(RemoteConfigTest, ABTablesFromTheFile) {
    Settings(R"({"08_ABVersionChange": "[1.1.0.0:1.1.0.9]", "08_ABVersionOriginal": "[1.1.0.0:3,1.1.0.1:x]"})");
    EXPECT_EQ(config.GetABVersionChange(), std::nullopt) << "17 characters change nothing";
    EXPECT_EQ(config.GetABVersionOriginal(), (Q5Config::ABTable{{"1.1.0.0", 3}}));
    // With a second entry the text has 21 characters and is parsed. Neither side of a pair has to
    // look like a version: x:y is kept.
    Settings(R"({"08_ABVersionChange": "[1.1.0.0:1.1.0.9,x:y]"})");
    EXPECT_EQ(config.GetABVersionChange(), (Q5Config::ABChangeTable{{"1.1.0.0", "1.1.0.9"}, {"x", "y"}}));
}

TEST_F(RemoteConfigTest, RatingPromptByCountry) {
    struct Case {
        const char* hidden;
        const char* country;
        bool mayShow;
    };
    // ALL hides the prompt in every country, whatever else is listed. Codes are compared with
    // case, so "de" is not hidden by DE, and an empty list hides nothing even when the country is
    // unknown.
    const Case cases[] = {
        {"[]", "", true}, {"[ALL]", "US", false}, {"[ALL,US]", "FR", false},
        {"[US,DE]", "de", true}, {"[US,DE]", "DE", false}, {"[US,DE]", "FR", true},
    };
    for (const Case& c : cases) {
        Sim().countryCode = c.country;
        Settings(nlohmann::json{{"69_RateHiddenCountries", c.hidden}}.dump());
        EXPECT_EQ(config.GetAutoShowRate(), c.mayShow) << c.hidden << " in " << c.country;
    }
}

TEST_F(RemoteConfigTest, StoreChanceByCountryElseTheGeneralSetting) {
    // DE appears twice: the search passes over DE:x and goes on to DE:50, so a bad entry does not
    // end it.
    Settings(R"({"69_RateInStoreCountry": "[US:30,DE:x,DE:50]", "69_RateInStoreProb": 70.6})");
    Sim().countryCode = "US";
    // Earlier calls are cleared so that the count below belongs to this one read.
    Native().ClearCalls();
    EXPECT_EQ(config.GetRateInStoreProb(), 30);
    EXPECT_EQ(CallCount(kAppConfig, "getGameFunctionSettingFloat"), 0u) << "the country's entry is enough";
    Sim().countryCode = "DE";
    EXPECT_EQ(config.GetRateInStoreProb(), 50) << "an unparsable percent does not match";
    Sim().countryCode = "FR";
    // FR has no entry, so the general setting answers, and 70.6 is truncated to 70.
    EXPECT_EQ(config.GetRateInStoreProb(), 70);
    test_support::RemoveRemoteSettings();
    EXPECT_EQ(config.GetRateInStoreProb(), 100);
}

TEST_F(RemoteConfigTest, RemoveAdsButtonNeedsStorePurchases) {
    // The setting is true from the start, so the first false can come only from the missing store
    // support.
    Settings(R"({"RemoveAdsButtonIsActive": true})");
    Sim().iapSupported = false;
    Native().ClearCalls();
    EXPECT_FALSE(config.GetRemoveAdsButtonIsActive());
    EXPECT_EQ(CallCount(kAppConfig, "getGameFunctionSettingBool"), 0u) << "the setting is not asked";
    Sim().iapSupported = true;
    EXPECT_TRUE(config.GetRemoveAdsButtonIsActive());
    Settings(R"({"RemoveAdsButtonIsActive": false})");
    EXPECT_FALSE(config.GetRemoveAdsButtonIsActive());
}

TEST_F(RemoteConfigTest, ABVersionIsOnReadsTheStatisticsVersion) {
    const std::pair<const char*, bool> cases[] = {
        {"1.1.0.1", true}, {"1.1.0.0", false}, {"1.1.0", false}, {"1.2.0.1", false}, {"1.1.0.1.5", true}, {"", false},
    };
    for (auto [version, on] : cases) {
        // The version is held by KrSta and not by config, so each pass overwrites the one before.
        KrSta::SetABVersionByCloud(version);
        EXPECT_EQ(config.ABVersionIsOn(), on) << version;
    }
}

TEST_F(RemoteConfigTest, ANativeFailureReachesTheCaller) {
    // With the class gone the call itself fails. Unlike a missing value, this is not turned into
    // the default true, and the handles taken before the throw must still be released.
    Native().UnregisterClass(kAppConfig);
    EXPECT_THROW(config.GetShareIsOpen(), android::JavaException);
    EXPECT_EQ(Native().openHandles(), 0);
}
