// DataMgr with the records of the libraries above it, as the game wires them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/data/DataFixture.h"
#include "android/sim/Simulator.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/data/Record.h"
#include "foundation/data/Settings.h"
#include "foundation/storage/Utils.h"
#include "platform/ad/AdInfo.h"
#include "platform/analytics/EpData.h"

using engine::PlayerPrefs;

namespace {

// The records as the game wires them: the platform's and the rewards' own, over the simulator.
struct DataMgrRecordsTest : RecordsFixture {
    // The simulator is a singleton that outlives a test, so the device kind is set before each
    // test and put back after it.
    void SetUp() override {
        RecordsFixture::SetUp();
        android::Simulator::S().deviceIsTablet = false;
    }
    void TearDown() override {
        android::Simulator::S().deviceIsTablet = false;
        RecordsFixture::TearDown();
    }
};

}  // namespace

// The running version is 1.0.0. A stored 1.0 has two parts, converts to 0 and counts as an
// upgrade, while 1.x.0 has three parts that do not convert and counts as no stored version.
TEST_F(DataMgrRecordsTest, TheUpgradeNoticeGoesOutOnlyForALowerStoredVersion) {
    struct Case {
        const char* stored;
        bool upgrade;
    };
    // A text that is not three parts converts to 0 and so is lower; only three parts that do not
    // convert (not numbers, too large) count as no stored version.
    const Case cases[] = {
        {"0.9.0", true},   {"0.9.5", true},   {"0.0.0", true},        {"1.0.0", false},
        {"1.0.1", false},  {"2.0.0", false},  {"", false},            {"garbage", true},
        {"1.0", true},     {"1.0.0.0", true}, {"1.x.0", false},       {"99999999999.0.0", false},
    };
    for (const Case& c : cases) {
        // Without the wipe, the version and the consent mark written by one case would decide the
        // next.
        Wipe();
        notices.clear();
        SetLocalNow(2024, 5, 10);
        // The empty text stands for a first install: the key is left unwritten instead of being
        // stored empty.
        if (*c.stored) PlayerPrefs::SetString(DataMgr::kLastVersionKey, c.stored);
        DataMgr::S().Reset();
        // The order matters as well as the names, because the whole list is compared.
        const std::vector<std::string> upgrade{"OnVersionUpgrade:player", "OnVersionUpgrade:settings",
                                               "OnVersionUpgrade:gameInfo", "OnVersionUpgrade:theme",
                                               "OnVersionUpgrade:adInfo", "OnVersionUpgrade:q5Config",
                                               "OnVersionUpgrade:record", "OnVersionUpgrade:difficulty"};
        EXPECT_EQ(notices, c.upgrade ? upgrade : std::vector<std::string>{}) << c.stored;
        // The running version is stored in every case, even over a higher one: after 2.0.0 the key
        // also reads 1.0.0.
        EXPECT_EQ(PlayerPrefs::GetString(DataMgr::kLastVersionKey), "1.0.0") << c.stored;
        // The ad layer hears of the upgrade: an updated player is not asked for consent.
        EXPECT_EQ(PlayerPrefs::GetInt("ad_gdpr", -1), c.upgrade ? 1 : -1) << c.stored;

        notices.clear();
        // The second pass finds the 1.0.0 that the first one stored, which is equal and not lower,
        // so no record is told again.
        DataMgr::S().Reset();
        EXPECT_TRUE(notices.empty()) << "once only: " << c.stored;
    }
}

// The upgrade fills in the consent mark only where there is none. A stored 0 is an answer and must
// not turn into 1; the default of -1 tells a missing key from a stored 0.
TEST_F(DataMgrRecordsTest, AnUpgradeLeavesAStoredConsentAlone) {
    PlayerPrefs::SetString(DataMgr::kLastVersionKey, "0.9.0");
    PlayerPrefs::SetInt("ad_gdpr", 0);
    DataMgr::S().Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("ad_gdpr", -1), 0);
}

TEST_F(DataMgrRecordsTest, TheUpgradeMarkOfTheAdLayerIsOnDiskAtOnce) {
    PlayerPrefs::SetString(DataMgr::kLastVersionKey, "0.9.0");
    DataMgr::S().Reset();
    // Nothing here saves the preferences between the reset and the restart, so the mark survives
    // only if the upgrade pass has saved it itself.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("ad_gdpr", -1), 1);
}

TEST_F(DataMgrRecordsTest, MidnightWhileRunningNotifiesEveryRecordOnceInOrder) {
    // One second before midnight, so the date changes while frames run and not during the reset.
    SetLocalNow(2024, 5, 10, 23, 59, 59);
    DataMgr::S().Reset();
    // Each value is moved off its starting value, or the checks for false and 0 would pass without
    // any new-day work.
    DataMgr::S().gameInfo().set_isSharedToday(true);
    DataMgr::S().player().set_dailyWinCount(3);
    DataMgr::S().player().set_dailyPlayCount(4);
    DataMgr::S().adInfo().set_todayWatchVideoCount(5);
    RunFrames(125);  // over midnight, with at least one tick after it
    EXPECT_EQ(notices, AllNewDay());
    EXPECT_FALSE(DataMgr::S().gameInfo().isSharedToday());
    EXPECT_EQ(DataMgr::S().player().dailyWinCount(), 0);
    EXPECT_EQ(DataMgr::S().player().dailyPlayCount(), 0);
    EXPECT_EQ(DataMgr::S().adInfo().todayWatchVideoCount(), 0);
    // The stored day moves on to the new midnight; this is what keeps the following ticks from
    // seeing a new day again.
    EXPECT_EQ(PlayerPrefs::GetInt(DataMgr::kPreDayKey), MidnightStamp());

    // The notices are not cleared here, so a count of 1 covers the midnight change and the ten
    // seconds after it together.
    RunFrames(600);  // the rest of the day stays quiet
    EXPECT_EQ(NewDayCount(), 1);
}

TEST_F(DataMgrRecordsTest, TheOneSecondTickRunsOnGameTime) {
    SetLocalNow(2024, 5, 10);
    DataMgr::S().Reset();
    EpData& ep = DataMgr::S().epData();
    RunFrames(1);  // the first frame ticks
    EXPECT_EQ(ep.uploadCount, 1);
    engine::Time::set_timeScale(0);
    // Ten seconds of frames would give ten ticks at normal scale. The timer stays at 0 because the
    // tick counts scaled time.
    RunFrames(600);
    EXPECT_EQ(ep.timer, 0) << "paused game time holds the tick";
    engine::Time::set_timeScale(1);
    // 125 s of frames pass the 120 s wait with a few seconds to spare, and end well before the
    // wait that follows it is over.
    RunFrames(125 * 60);
    EXPECT_EQ(ep.uploadCount, 2) << "the second upload comes 120 s later";
}

TEST_F(DataMgrRecordsTest, ANewDayStartsTheUploadScheduleAgain) {
    // Ten minutes before midnight leaves room for the 125 s below, so the first two uploads happen
    // without a day change.
    SetLocalNow(2024, 5, 10, 23, 50);
    DataMgr::S().Reset();
    EpData& ep = DataMgr::S().epData();
    RunFrames(1);
    RunFrames(125 * 60);
    ASSERT_EQ(ep.kTargetUpdateIndex, 2);
    // The clock is moved straight past midnight, and 61 frames are just over one second, enough
    // for a tick to notice it. The index falls from 2 to the start and one upload raises it to 1.
    SetLocalNow(2024, 5, 11, 0, 0, 1);
    RunFrames(61);
    EXPECT_EQ(ep.kTargetUpdateIndex, 1) << "back to the first step, then one upload";
}

// Values set on the records are read through CommonDataMgr, and values set through it are looked
// up under their stored keys, so both directions are covered.
TEST_F(DataMgrRecordsTest, CommonDataMgrReadsAndWritesThroughTheRecords) {
    DataMgr::S().Reset();
    DataMgr::S().player().set_totalPlayCount(12);
    DataMgr::S().player().set_totalWinCount(5);
    DataMgr::S().settings().set_sound(false);
    EXPECT_EQ(CommonDataMgr::S().totalPlayCount(), 12);
    EXPECT_EQ(CommonDataMgr::S().totalWinCount(), 5);
    EXPECT_FALSE(CommonDataMgr::S().isOpenSound());
    CommonDataMgr::S().set_todayWatchVideoCount(3);
    EXPECT_EQ(PlayerPrefs::GetInt("AdInfo_todayWatchVideoCount"), 3);
    // The ad counter is stored under its key but must not enter the backup map.
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("AdInfo_todayWatchVideoCount"), 0u) << "not backed up";
    EXPECT_EQ(CommonDataMgr::S().todayWatchVideoCount(), 3);
    CommonDataMgr::S().set_averageFps(20);
    EXPECT_EQ(PlayerPrefs::GetFloat("GameInfo_averageFps"), 20);
}

TEST_F(DataMgrRecordsTest, TheAdCountersOfTheDayStartAgain) {
    DataMgr::S().Reset();
    // The keys are written directly and OnNewDay is called by hand, so no clock or tick takes
    // part. The counters go to 0, but the daily first-spin flag goes back to 1, because it says
    // that the first one is still to come.
    for (const char* key : {"AdInfo_todayLuckySpinCount", "AdInfo_todayFlipCardCount", "AdInfo_todayOpenedMoreGame"})
        PlayerPrefs::SetInt(key, 2);
    PlayerPrefs::SetInt("AdInfo_todayFirstInGameSpin", 0);
    PlayerPrefs::SetInt("AdInfo_firstOfMagicNormal", 0);
    DataMgr::S().adInfo().OnNewDay();
    EXPECT_EQ(PlayerPrefs::GetInt("AdInfo_todayLuckySpinCount"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("AdInfo_todayFlipCardCount"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("AdInfo_todayOpenedMoreGame"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("AdInfo_todayFirstInGameSpin"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("AdInfo_firstOfMagicNormal"), 0) << "kept across days";
}
