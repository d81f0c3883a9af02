#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "foundation/core/EventSystem.h"
#include "foundation/data/DataFixture.h"
#include "foundation/data/Player.h"
#include "foundation/storage/JsonHelper.h"
#include "foundation/storage/Utils.h"

using engine::PlayerPrefs;

namespace {

struct PlayerTest : DataFixture {
    // The entries are the total experience at which levels 2, 3 and 4 begin. Past the end the last
    // step, 600 - 300 = 300, repeats, so level 5 begins at 900 and level 6 at 1200.
    Player& ThresholdPlayer() {
        Player& p = DataMgr::S().player();
        p.SetLevelTable({100, 300, 600});
        return p;
    }
};

}  // namespace

// ---- level table ----

TEST_F(PlayerTest, LevelOfExperience) {
    const Player& p = ThresholdPlayer();
    // Values come in pairs around a threshold, since a level begins exactly on it: 299 is still
    // level 2 and 300 is level 3. Negative experience counts as level 1.
    const std::pair<int, int> cases[] = {{0, 1},   {99, 1},  {100, 2}, {299, 2},  {300, 3},   {599, 3},
                                         {600, 4}, {899, 4}, {900, 5}, {1199, 5}, {1200, 6}, {-50, 1}};
    for (auto [exp, level] : cases) EXPECT_EQ(p.GetLevelOfExp(exp), level) << exp;
}

TEST_F(PlayerTest, ExperienceWhereALevelBegins) {
    const Player& p = ThresholdPlayer();
    // Levels below 2 begin at 0. Level 10 lies six steps past the last entry: 600 + 6 * 300 =
    // 2400.
    const std::pair<int, int> cases[] = {{-3, 0}, {1, 0}, {2, 100}, {3, 300}, {4, 600}, {5, 900}, {6, 1200}, {10, 2400}};
    for (auto [level, exp] : cases) {
        EXPECT_EQ(p.GetLevelNeededTotalExp(level), exp) << level;
        if (level >= 1) {
            EXPECT_EQ(p.GetLevelOfExp(exp), std::max(level, 1)) << "round trip at level " << level;
        }
    }
}

TEST_F(PlayerTest, ExperienceInsideALevelIgnoresTheStoredTotal) {
    Player& p = ThresholdPlayer();
    // A total far from the arguments below would show up in the results if these methods read it.
    // With 350, level 3 began at 300, which leaves 50 inside a level that is 600 - 300 = 300 long.
    p.set_totalExp(5000);
    EXPECT_EQ(p.GetCurrentLevelExp(350), 50);
    EXPECT_EQ(p.GetNextLevelNeededExp(350), 300);
    EXPECT_EQ(p.GetCurrentLevelExp(50), 50);
    EXPECT_EQ(p.GetNextLevelNeededExp(50), 100);
    EXPECT_EQ(p.GetNextLevelNeededExp(1000), 300) << "beyond the table, the last step";
    p.set_totalExp(650);
    EXPECT_EQ(p.level(), 4);
    // The test level is reached by setting the total to the point where that level begins.
    p.SetTestLevel(6);
    EXPECT_EQ(p.totalExp(), 1200);
}

TEST_F(PlayerTest, ShortOrMissingTablesStayDefined) {
    Player& p = DataMgr::S().player();
    // Without a table there is just level 1 and nothing is needed for the next one.
    p.SetLevelTable({});
    EXPECT_EQ(p.GetLevelOfExp(5000), 1);
    EXPECT_EQ(p.GetLevelNeededTotalExp(7), 0);
    EXPECT_EQ(p.GetNextLevelNeededExp(5000), 0);
    p.SetLevelTable({100});
    EXPECT_EQ(p.GetLevelOfExp(99), 1);
    EXPECT_EQ(p.GetLevelOfExp(100), 2);
    EXPECT_EQ(p.GetLevelOfExp(100000), 2) << "no step beyond a one-row table";
    EXPECT_EQ(p.GetLevelNeededTotalExp(9), 100);
    // Repeating a last step of 0 would put endless levels at the same experience, so counting ends
    // at level 3 for two entries.
    p.SetLevelTable({100, 100});
    EXPECT_EQ(p.GetLevelOfExp(150), 3) << "a step of 0 stops at n + 1";
}

TEST_F(PlayerTest, LevelTableText) {
    std::vector<int> table;
    // Fractions are cut, not rounded. A row without a usable Exp stays in as 0, so the rows after
    // it keep their position and with it their level.
    EXPECT_TRUE(Player::ParseLevelTable(R"([{"Exp":100},{"Exp":300.9},{"Other":1},{"Exp":"x"}])", table));
    EXPECT_EQ(table, (std::vector<int>{100, 300, 0, 0}));
    // The table still holds four entries when the first bad text is parsed, which shows that a
    // failure clears the output. In the last text the valid first row is not kept either.
    for (const char* bad : {R"({"Exp":1})", "", "[{", "nonsense", R"([{"Exp":100},{"Exp":1e400}])"}) {
        EXPECT_FALSE(Player::ParseLevelTable(bad, table)) << bad;
        EXPECT_TRUE(table.empty()) << bad;
    }
}

// ---- trophies ----

TEST_F(PlayerTest, TrophyPictures) {
    struct Case {
        int level;
        const char* icon;
        const char* base;
        const char* title;
    };
    // Six levels share a picture. For level 1000, (1000 - 1) / 6 = 166; 166 % 4 + 1 gives star and
    // title 3, and 166 % 36 + 1 gives base 23. The title's suffix counts full rounds of 216
    // levels: 999 / 216 = 4, held at 3, the highest suffix. The first round has no suffix, and
    // level 0 is a case of its own with base 0.
    const Case cases[] = {
        {0, "Trophy_star_4", "Trophy_Base_0", "Trophy_dz_4"},
        {1, "Trophy_star_1", "Trophy_Base_1", "Trophy_dz_1"},
        {6, "Trophy_star_1", "Trophy_Base_1", "Trophy_dz_1"},
        {7, "Trophy_star_2", "Trophy_Base_2", "Trophy_dz_2"},
        {12, "Trophy_star_2", "Trophy_Base_2", "Trophy_dz_2"},
        {19, "Trophy_star_4", "Trophy_Base_4", "Trophy_dz_4"},
        {24, "Trophy_star_4", "Trophy_Base_4", "Trophy_dz_4"},
        {25, "Trophy_star_1", "Trophy_Base_5", "Trophy_dz_1"},
        {216, "Trophy_star_4", "Trophy_Base_36", "Trophy_dz_4"},
        {217, "Trophy_star_1", "Trophy_Base_1", "Trophy_dz_1_1"},
        {432, "Trophy_star_4", "Trophy_Base_36", "Trophy_dz_4_1"},
        {433, "Trophy_star_1", "Trophy_Base_1", "Trophy_dz_1_2"},
        {864, "Trophy_star_4", "Trophy_Base_36", "Trophy_dz_4_3"},
        {865, "Trophy_star_1", "Trophy_Base_1", "Trophy_dz_1_3"},
        {1000, "Trophy_star_3", "Trophy_Base_23", "Trophy_dz_3_3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Player::TrophyIconName(c.level), c.icon) << c.level;
        EXPECT_EQ(Player::TrophyBaseName(c.level), c.base) << c.level;
        EXPECT_EQ(Player::TrophyTitleName(c.level), c.title) << c.level;
    }
}

// ---- stored values ----

TEST_F(PlayerTest, ValuesAndTheirKeys) {
    Player& p = DataMgr::S().player();
    EXPECT_EQ(p.name(), "Player");
    EXPECT_EQ(p.account_id(), "");
    EXPECT_FALSE(p.failedTimes());
    p.set_coins(125);
    p.set_totalExp(40);
    p.set_failedTimes(true);
    p.set_lastDealIsWin(true);
    p.set_lastRandomDealIsWin(false);
    p.set_totalAllPlayCount(3);
    EXPECT_EQ(PlayerPrefs::GetInt("Player_coins"), 125);
    EXPECT_EQ(PlayerPrefs::GetInt("Player_totalExp"), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("Player_failedTimes"), 1);
    // The default of -1 differs from both stored forms, so a missing key can't pass for a stored
    // false.
    EXPECT_EQ(PlayerPrefs::GetInt("Player_lastDealIsWin", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Player_lastRandomDealIsWin", -1), 0);
    // A stored flag is true for exactly 1, so 2 reads as false.
    PlayerPrefs::SetInt("Player_failedTimes", 2);
    EXPECT_FALSE(p.failedTimes());
    for (const char* key : {"Player_coins", "Player_totalExp", "Player_failedTimes", "Player_lastDealIsWin"})
        EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count(key), 1u) << key;
    for (const char* key : {"Player_totalAllPlayCount", "Player_oldPlayerState", "Player_firstPlayTime"})
        EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count(key), 0u) << key << " stays on the device";
}

TEST_F(PlayerTest, SettingTheNameSendsRefreshNameOnce) {
    int calls = 0;
    const engine::ListenerId id = engine::ListenerId::Token();
    Tessel::EventSystem::S().Register(DatasChangedMessage::RefreshName, id, [&](int, const Tessel::Args&) { ++calls; });
    DataMgr::S().player().set_name("Ann");
    // Unregistered before anything is checked, because the listener holds a reference to the local
    // calls and must not outlive this test.
    Tessel::EventSystem::S().UnRegister(DatasChangedMessage::RefreshName, id);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PlayerPrefs::GetString("Player_playerName"), "Ann");
}

TEST_F(PlayerTest, ANewDayClearsTodaysCounters) {
    Player& p = DataMgr::S().player();
    p.set_dailyWinCount(2);
    p.set_dailyPlayCount(5);
    // The total is set as well, to show that a new day leaves it alone.
    p.set_totalWinCount(9);
    p.OnNewDay();
    EXPECT_EQ(p.dailyWinCount(), 0);
    EXPECT_EQ(p.dailyPlayCount(), 0);
    EXPECT_EQ(p.totalWinCount(), 9);
}

TEST_F(PlayerTest, OldOrNewPlayerIsDecidedOnceAtCreation) {
    SetLocalNow(2024, 5, 10, 14, 30, 15);
    // An existing first day when the record is created marks an old player. The moment of the
    // first play is then unknown and stays -1.
    PlayerPrefs::SetInt("Player_FirstDay", 12345);
    DataMgr::S().Reset();
    EXPECT_EQ(DataMgr::S().player().oldPlayerState(), 1);
    EXPECT_TRUE(DataMgr::S().player().isOldPlayer());
    EXPECT_EQ(DataMgr::S().player().firstPlayTime(), -1);

    Wipe();
    SetLocalNow(2024, 5, 10, 14, 30, 15);
    DataMgr::S().Reset();
    // With an empty store the player is new, and the time of creation becomes the first play time.
    EXPECT_EQ(DataMgr::S().player().oldPlayerState(), 0);
    EXPECT_EQ(DataMgr::S().player().firstPlayTime(),
              Utils::ToStoredSeconds(Utils::ConvertToLocalTimestamp(DateTime(2024, 5, 10, 14, 30, 15, DateTime::Kind::Local))));
    // Later creations find it decided.
    PlayerPrefs::SetInt("Player_FirstDay", 12345);
    DataMgr::S().Reset();
    EXPECT_EQ(DataMgr::S().player().oldPlayerState(), 0);
}

TEST_F(PlayerTest, DaysCountWholeLocalDaysFromTheFirstRead) {
    engine::Clock::SetTimeZoneForTests("Europe/Berlin");
    SetLocalNow(2024, 3, 30, 23, 30);
    // The first read of days() stores the day it runs on, as local midnight and not as the time of
    // the read. Later results count from there.
    EXPECT_EQ(DataMgr::S().player().days(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Player_FirstDay"),
              Utils::ToStoredSeconds(Utils::ConvertToLocalTimestamp(DateTime(2024, 3, 30, 0, 0, 0, DateTime::Kind::Local))));
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("Player_FirstDay"), 1u);
    SetLocalNow(2024, 3, 31, 0, 10);  // the short day
    // Only 40 minutes after the first read, but past a midnight, so it counts as a day.
    EXPECT_EQ(DataMgr::S().player().days(), 1);
    // Summer time began in Berlin on 31 March 2024, so that day had 23 hours. From midnight of the
    // 30th to this moment is 47 hours and 10 minutes; dividing by 24 hours would give 1 instead of
    // 2.
    SetLocalNow(2024, 4, 1, 0, 10);
    EXPECT_EQ(DataMgr::S().player().days(), 2);
    SetLocalNow(2024, 12, 25, 20);
    EXPECT_EQ(DataMgr::S().player().days(), 270);
}

TEST_F(PlayerTest, DaysStayRightWhenStoredStampsWrapAfter2038) {
    // The first day still fits a signed 32-bit count of seconds, while the date a week later does
    // not. The difference has to come out as 7 all the same.
    SetLocalNow(2038, 1, 18, 12);
    EXPECT_EQ(DataMgr::S().player().days(), 0);
    SetLocalNow(2038, 1, 25, 12);  // past 2^31 seconds
    EXPECT_EQ(DataMgr::S().player().days(), 7);
}

TEST_F(PlayerTest, BackedUpCoinsAndLevel) {
    const Player& p = ThresholdPlayer();
    struct Case {
        const char* doc;
        bool ok;
        int coins, level;
    };
    // Coins are read before experience. Missing or negative coins end the reading with -1 and
    // level 0, while missing experience still leaves the coins that were read. Numbers with a
    // fraction are cut, and a document that is no object gives 0 for both.
    const Case cases[] = {
        {R"({"Player_coins":250,"Player_totalExp":350})", true, 250, 3},
        {R"({"Player_coins":250})", false, 250, 0},
        {R"({"Player_totalExp":350})", false, -1, 0},
        {R"({"Player_coins":-1,"Player_totalExp":350})", false, -1, 0},
        {R"({"Player_coins":12.7,"Player_totalExp":100.0})", true, 12, 2},
        {R"([1,2])", false, 0, 0},
        {"null", false, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from 99 shows that both outputs are written on failure too. The level is worked
        // out from the table: 350 is level 3.
        int coins = 99, level = 99;
        EXPECT_EQ(p.ParseBackedupData(nlohmann::ordered_json::parse(c.doc), coins, level), c.ok) << c.doc;
        EXPECT_EQ(coins, c.coins) << c.doc;
        EXPECT_EQ(level, c.level) << c.doc;
    }
}

// ---- the platform's side, through a stand-in

TEST_F(PlayerTest, WinCountSetsTheAnalyticsStageFirst) {
    DataMgr::S().player().set_totalWinCount(12);
    EXPECT_EQ(platform.calls, std::vector<std::string>{"SetAnalyticsStage(12)"});
    EXPECT_EQ(DataMgr::S().player().totalWinCount(), 12);
}

TEST_F(PlayerTest, AnAccountIdTheServiceAlreadyKnowsIsStoredAndLoggedInAtOnce) {
    platform.accountId = "acc-1";
    Player& p = DataMgr::S().player();
    p.LoadAccountId();
    EXPECT_EQ(p.account_id(), "acc-1");
    EXPECT_EQ(platform.calls, std::vector<std::string>{"Login(acc-1)"});
    // Since the id was there at once, no listener may be left waiting.
    EXPECT_TRUE(platform.accountIdListeners.empty());
}

TEST_F(PlayerTest, AnAccountIdArrivingLaterIsWaitedForOnceAndThenLoggedIn) {
    Player& p = DataMgr::S().player();
    p.LoadAccountId();
    p.LoadAccountId();
    EXPECT_EQ(platform.accountIdListeners.size(), 1u) << "subscribed once";
    EXPECT_TRUE(platform.calls.empty());
    // The arriving id is stored, used for the login and ends the subscription, all within this
    // call.
    platform.RaiseAccountId("acc-7");
    EXPECT_EQ(p.account_id(), "acc-7");
    EXPECT_TRUE(platform.accountIdListeners.empty());
    p.LoadAccountId();  // known now: logged in again, no new wait
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"Login(acc-7)", "Login(acc-7)"}));
    EXPECT_TRUE(platform.accountIdListeners.empty());
}

TEST_F(PlayerTest, ADroppedRecordStopsWaitingForTheAccountIdOfTheStandIn) {
    DataMgr::S().player().LoadAccountId();
    // Checked first, because the empty list expected after the reset would prove nothing if no one
    // had subscribed. A listener left behind would still refer to a player record that has been
    // dropped.
    ASSERT_EQ(platform.accountIdListeners.size(), 1u);
    DataMgr::S().Reset();
    EXPECT_TRUE(platform.accountIdListeners.empty());
}

TEST_F(PlayerTest, TheAccountIdTestSwitchToastsTheId) {
    struct Case {
        bool switchOn;
        bool knownBefore;
        std::vector<std::string> toasts;
    };
    const Case cases[] = {
        {false, false, {}},
        {false, true, {}},
        {true, false, {"获取成功AccountId: acc-3 distinctId: d-9"}},
        {true, true, {"获取成功AccountId: acc-3"}},
    };
    for (const Case& c : cases) {
        // The store is emptied before the record starts anew, so an id kept from the case before
        // can't make this one look known.
        Wipe();
        DataMgr::S().Reset();
        platform.toasts.clear();
        platform.testSwitches["AccountId"] = c.switchOn;
        platform.distinctId = "d-9";
        // For a known id the platform has none to offer, so the toasted id can come only from the
        // record. That toast leaves out the distinctId, which appears just when the id is newly
        // received.
        platform.accountId = c.knownBefore ? "" : "acc-3";
        if (c.knownBefore) DataMgr::S().player().set_account_id("acc-3");
        DataMgr::S().player().LoadAccountId();
        EXPECT_EQ(platform.toasts, c.toasts) << "switch " << c.switchOn << ", known " << c.knownBefore;
    }
}
