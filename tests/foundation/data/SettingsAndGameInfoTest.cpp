/*
 * Tests the stored settings, the game info record and the tables that assign a player to an AB
 * group. Settings are read from PlayerPrefs with a default, and the font size is the exception
 * that asks the device and stores the answer. GameInfo limits its frame rate reports for the life
 * of a record and keeps its AB group cached until DataMgr::Reset. The group comes from the stored
 * name, or from a weighted draw on a first run, and may be renamed by a change table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/data/ABVersionTables.h"
#include "foundation/data/DataFixture.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Settings.h"

using engine::PlayerPrefs;

namespace {
struct SettingsTest : DataFixture {};
struct GameInfoTest : DataFixture {};
}  // namespace

TEST_F(SettingsTest, BooleansReadTrueExactlyForOne) {
    struct Flag {
        const char* key;
        std::function<bool()> read;
        bool defaultValue;
    };
    Settings& s = DataMgr::S().settings();
    const Flag flags[] = {
        {"Setting_handMode", [&] { return s.handMode(); }, true},
        {"Setting_autoHint", [&] { return s.autoHint(); }, true},
        {"Setting_sound", [&] { return s.sound(); }, true},
        {"Setting_hapticFeedback", [&] { return s.hapticFeedback(); }, false},
        {"Setting_settingNewTag", [&] { return s.settingNewTag(); }, true},
        {"Setting_fontSize", [&] { return s.fontSize(); }, true},
    };
    for (const Flag& f : flags) {
        PlayerPrefs::DeleteKey(f.key);
        // Reading the font size with nothing stored asks the device and writes a value, so its
        // default is tested separately.
        if (std::string(f.key) != "Setting_fontSize") {
            EXPECT_EQ(f.read(), f.defaultValue) << f.key;
        }
        for (int stored : {1, 0, 2, -1, 100}) {
            PlayerPrefs::SetInt(f.key, stored);
            EXPECT_EQ(f.read(), stored == 1) << f.key << " = " << stored;
        }
        // A text under an integer key is not converted, so the default is returned. hapticFeedback
        // shows it best: its default is false, and a converted "1" would read as true.
        PlayerPrefs::SetString(f.key, "1");
        EXPECT_EQ(f.read(), f.defaultValue) << f.key << " holding a text";
    }
}

TEST_F(SettingsTest, SettersWriteOneOrZeroWithTheBackupFlagAndMarkTheStoreDirty) {
    Settings& s = DataMgr::S().settings();
    // Cleared by hand so that the first setter alone has to raise it.
    PlayerPrefsMgr::s_isSaveDirty = false;
    s.set_handMode(false);
    EXPECT_TRUE(PlayerPrefsMgr::s_isSaveDirty);
    s.set_sound(true);
    s.set_suit(3);
    s.set_animationSpeed(2);
    s.set_adaptMode(0);
    EXPECT_EQ(PlayerPrefs::GetInt("Setting_handMode", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Setting_sound", -1), 1);
    EXPECT_EQ(s.suit(), 3);
    EXPECT_EQ(s.animationSpeed(), 2);
    EXPECT_EQ(s.adaptMode(), 0);
    for (const char* key : {"Setting_handMode", "Setting_sound", "Setting_suit", "Setting_animationSpeed", "Setting_adaptMode"})
        EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count(key), 1u) << key;
}

TEST_F(SettingsTest, IntegerDefaults) {
    Settings& s = DataMgr::S().settings();
    EXPECT_EQ(s.suit(), 0);
    EXPECT_EQ(s.animationSpeed(), 1);
    EXPECT_EQ(s.adaptMode(), 2);
}

TEST_F(SettingsTest, FontSizeIsChosenByTheDeviceOnceAndStored) {
    struct Case {
        bool tablet;
        bool large;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        // A stored choice wins over the device, so it has to go before the next case can ask
        // again.
        PlayerPrefs::DeleteKey("Setting_fontSize");
        platform.deviceIsTablet = c.tablet;
        // Tablets get false and other devices true.
        EXPECT_EQ(DataMgr::S().settings().fontSize(), c.large);
        EXPECT_EQ(PlayerPrefs::GetInt("Setting_fontSize", -1), c.large ? 1 : 0);
        EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("Setting_fontSize"), 1u);
        platform.deviceIsTablet = !c.tablet;  // not asked again
        EXPECT_EQ(DataMgr::S().settings().fontSize(), c.large);
    }
}

TEST_F(GameInfoTest, FlagsAndCounters) {
    GameInfo& g = DataMgr::S().gameInfo();
    EXPECT_FALSE(g.isSharedToday());
    EXPECT_EQ(g.showRatePanelCount(), 0);
    EXPECT_TRUE(g.bStaticsRoll());
    EXPECT_TRUE(g.bSettingRoll());
    g.set_isSharedToday(true);
    g.set_showRatePanelCount(2);
    g.set_bStaticsRoll(false);
    g.set_bSettingRoll(false);
    EXPECT_EQ(PlayerPrefs::GetInt("GameInfo_isSharedToday"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("GameInfo_showRatePanelCount"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("GameInfo_bStaticsRoll", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("GameInfo_bSettingRoll", -1), 0);
    // The shared flag belongs to one day and falls back to false.
    g.OnNewDay();
    EXPECT_FALSE(g.isSharedToday());
}

TEST_F(GameInfoTest, LowFrameRatesAreKeptAndAtMostThreeAreReported) {
    GameInfo& g = DataMgr::S().gameInfo();
    struct Step {
        float fps;
        float storedLow;
        float lastReported;  // "GameInfo_postedLowerAverageFps", 30 until a report
    };
    // The stored low follows each new minimum, while a report needs a rate under 30. So 50 and 60
    // report nothing, 25, 20 and 10 use up the three reports, and 5 and 3 lower the stored value
    // alone. These values are exact in a float and can be compared with ==.
    const Step steps[] = {{50, 50, 30}, {60, 50, 30}, {25, 25, 25}, {20, 20, 20}, {10, 10, 10}, {5, 5, 10}, {3, 3, 10}};
    for (const Step& s : steps) {
        g.set_averageFps(s.fps);
        EXPECT_EQ(PlayerPrefs::GetFloat("GameInfo_averageFps", -1), s.storedLow) << s.fps;
        EXPECT_EQ(PlayerPrefs::GetFloat("GameInfo_postedLowerAverageFps", 30), s.lastReported) << s.fps;
    }
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("GameInfo_averageFps"), 0u);
    // A new record life has three reports again.
    DataMgr::S().Reset();
    // 2 is below the last reported 10, and the count of reports started again with the record, so
    // it goes out.
    DataMgr::S().gameInfo().set_averageFps(2);
    EXPECT_EQ(PlayerPrefs::GetFloat("GameInfo_postedLowerAverageFps", 30), 2);
}

TEST_F(GameInfoTest, TheABGroupIsDrawnOnceStoredAndKeptUntilReset) {
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Wipe();
        // Seeded ahead of the reset and the read, so the draw is repeatable wherever between them
        // it happens. Going through 40 seeds lets both groups turn up.
        engine::Random::InitState(seed);
        DataMgr::S().Reset();
        const std::string version = DataMgr::S().gameInfo().abVersion();
        ASSERT_TRUE(version == "1.1.0.0" || version == "1.1.0.1") << version;
        seen.insert(version);
        EXPECT_EQ(PlayerPrefs::GetString("ab_version"), version);
        EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("ab_version"), 1u);
        // Changing the store behind the record's back separates the cached name from the stored
        // one. After the reset the stored name is taken as it is, although no table lists it.
        PlayerPrefs::SetString("ab_version", "other");
        EXPECT_EQ(DataMgr::S().gameInfo().abVersion(), version) << "cached in the record";
        DataMgr::S().Reset();
        EXPECT_EQ(DataMgr::S().gameInfo().abVersion(), "other") << "read again after a reset";
    }
    EXPECT_EQ(seen.size(), 2u) << "both groups come up";
}

TEST_F(GameInfoTest, PickingAGroup) {
    engine::Random::InitState(3);
    auto table = [](const char* text) { return ABVersionTables::ParseABVersionOriginal(text); };
    // Repeated, because a single draw could miss a group of weight 0 that is picked by mistake.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(GameInfo::PickABVersion(table("[a:0,b:5]")), "b");
        EXPECT_EQ(GameInfo::PickABVersion(table("[x:0]")), "x") << "nothing has weight: the first";
        const std::string fallback = GameInfo::PickABVersion(table("[]"));
        EXPECT_TRUE(fallback == "1.1.0.0" || fallback == "1.1.0.1") << "an empty table falls back to the default";
    }
}

TEST_F(SettingsTest, TheDeviceIsAskedOnlyWhileNoFontSizeIsStored) {
    DataMgr::S().settings().fontSize();
    DataMgr::S().settings().fontSize();
    // Two reads but one question to the device: the first answer was stored.
    EXPECT_EQ(platform.calls, std::vector<std::string>{"DeviceIsTablet()"});
}

TEST_F(GameInfoTest, TheFrameRateReportsGoToStatisticsAsUserData) {
    GameInfo& g = DataMgr::S().gameInfo();
    // 50 is not low enough to report, and 5 would be the fourth report. Whole rates are written
    // without a decimal point, and 20.5 is exact in a float, so the expected text has no rounding
    // digits.
    for (float fps : {50.f, 25.f, 20.5f, 10.f, 5.f}) g.set_averageFps(fps);
    EXPECT_EQ(platform.calls, (std::vector<std::string>{R"(OnUserData({"fps":25}))", R"(OnUserData({"fps":20.5}))",
                                                        R"(OnUserData({"fps":10}))"}));
}

TEST_F(GameInfoTest, TheABGroupComesFromTheRemoteTablesOfThePlatform) {
    struct Case {
        const char* stored;  // "" for a first run
        ABVersionTables::ABTable original;
        std::optional<ABVersionTables::ABChangeTable> change;
        const char* version;
    };
    using T = ABVersionTables::ABTable;
    using C = ABVersionTables::ABChangeTable;
    const Case cases[] = {
        {"", T{{"2.0.0.0", 0}, {"2.0.0.1", 3}}, std::nullopt, "2.0.0.1"},
        {"", T{}, std::nullopt, nullptr},  // an empty table: one of the built-in groups
        {"1.1.0.0", T{}, C{{"1.1.0.0", "1.1.0.2"}}, "1.1.0.2"},
        {"1.1.0.1", T{}, C{{"1.1.0.0", "1.1.0.2"}}, "1.1.0.1"},
        {"1.1.0.1", T{}, std::nullopt, "1.1.0.1"},
    };
    for (const Case& c : cases) {
        Wipe();
        if (*c.stored) PlayerPrefs::SetString(GameInfo::kABVersionKey, c.stored);
        // The tables' map has no copy assignment: made anew.
        platform.abVersionOriginal.emplace(c.original);
        // Emptied first, so that a change table from the case before doesn't reach one that has
        // none.
        platform.abVersionChange.reset();
        if (c.change) platform.abVersionChange.emplace(*c.change);
        // Comes after the store and the tables are set up, because the group is cached in the
        // record once it has been read.
        DataMgr::S().Reset();
        const std::string version = DataMgr::S().gameInfo().abVersion();
        if (c.version) {
            EXPECT_EQ(version, c.version) << c.stored;
        } else {
            EXPECT_TRUE(version == "1.1.0.0" || version == "1.1.0.1") << version;
        }
        // A renamed group is written back too, so the next start finds the new name.
        EXPECT_EQ(PlayerPrefs::GetString(GameInfo::kABVersionKey), version) << c.stored;
    }
}

TEST(ABVersionTablesTest, ParsesTheOriginalAndTheChangeTables) {
    using T = ABVersionTables::ABTable;
    struct Case {
        const char* text;
        T table;
    };
    // An entry needs a name and one whole number around a single colon. "b:x", "c", "d:1:2" and
    // ":4" are dropped without harming their neighbours, and the blanks in "e: 7 " are accepted.
    const Case cases[] = {
        {ABVersionTables::kABVersionOriginalDefault, T{{"1.1.0.0", 1}, {"1.1.0.1", 1}}},
        {"[a:3,b:x,c,d:1:2,:4,e: 7 ]", T{{"a", 3}, {"e", 7}}},
        {"[]", T{}},
        {"", T{}},
        {"[", T{}},
        {"(a:1)", T{{"a", 1}}},  // only the first and last characters are cut
    };
    for (const Case& c : cases) EXPECT_EQ(ABVersionTables::ParseABVersionOriginal(c.text), c.table) << c.text;

    EXPECT_FALSE(ABVersionTables::ParseABVersionChange(ABVersionTables::kABVersionChangeDefault));
    EXPECT_FALSE(ABVersionTables::ParseABVersionChange("[1.1.0.0:1.1.0.2]"));  // 19 characters
    const auto change = ABVersionTables::ParseABVersionChange("[1.1.0.0:1.1.0.2,1.1.0.1:1.1.0.3,bad]");
    // Stops the test here if there is no table, since the next line reads through the optional.
    ASSERT_TRUE(change);
    EXPECT_EQ(*change, (ABVersionTables::ABChangeTable{{"1.1.0.0", "1.1.0.2"}, {"1.1.0.1", "1.1.0.3"}}));
    // A renaming needs two names: one to no group would make the next start a first run.
    const auto halves = ABVersionTables::ParseABVersionChange("[1.1.0.0:,:1.1.0.3,1.1.0.1:1.1.0.4]");
    ASSERT_TRUE(halves);
    // An entry missing either name is dropped, and the complete one after it still counts.
    EXPECT_EQ(*halves, (ABVersionTables::ABChangeTable{{"1.1.0.1", "1.1.0.4"}}));
}
