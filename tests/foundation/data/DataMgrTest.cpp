#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/data/DataFixture.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/data/Record.h"
#include "foundation/data/Settings.h"
#include "foundation/storage/Utils.h"
#include "platform/ad/AdInfo.h"
#include "platform/analytics/EpData.h"

using engine::PlayerPrefs;

namespace {

struct DataMgrTest : DataFixture {
    // Frames of 1/60 s with the wall clock moving along, DataMgr ticked by its game manager.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Clock::AdvanceForTests(1000 / 60);
            engine::PlayerLoop::Tick(1.0 / 60);
            DataMgr::S().Update();
        }
    }
    int NewDayCount() const {
        int n = 0;
        for (const auto& s : notices) n += s == "OnNewDay:player";
        return n;
    }
};

int32_t MidnightStamp() { return Utils::ToStoredSeconds(Utils::ConvertToUnixTimestamp(DateTime::Today())); }

}  // namespace

// ---- version check ----

TEST_F(DataMgrTest, FirstStartRecordsDayAndVersionWithoutNotices) {
    SetLocalNow(2024, 5, 10, 15);
    DataMgr::S().Reset();
    EXPECT_TRUE(notices.empty());
    EXPECT_EQ(PlayerPrefs::GetInt(DataMgr::kPreDayKey), MidnightStamp());
    EXPECT_EQ(PlayerPrefs::GetString(DataMgr::kLastVersionKey), "1.0.0");
    EXPECT_FALSE(PlayerPrefs::HasKey("ad_gdpr"));
    // Both travel with the backup.
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count(DataMgr::kPreDayKey), 1u);
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count(DataMgr::kLastVersionKey), 1u);
}

TEST_F(DataMgrTest, TheUpgradeNoticeGoesOutOnlyForALowerStoredVersion) {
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
        Wipe();
        notices.clear();
        SetLocalNow(2024, 5, 10);
        if (*c.stored) PlayerPrefs::SetString(DataMgr::kLastVersionKey, c.stored);
        DataMgr::S().Reset();
        const std::vector<std::string> upgrade{"OnVersionUpgrade:player", "OnVersionUpgrade:settings",
                                               "OnVersionUpgrade:gameInfo", "OnVersionUpgrade:theme",
                                               "OnVersionUpgrade:adInfo", "OnVersionUpgrade:q5Config",
                                               "OnVersionUpgrade:record", "OnVersionUpgrade:difficulty"};
        EXPECT_EQ(notices, c.upgrade ? upgrade : std::vector<std::string>{}) << c.stored;
        EXPECT_EQ(PlayerPrefs::GetString(DataMgr::kLastVersionKey), "1.0.0") << c.stored;
        // The ad layer hears of the upgrade: an updated player is not asked for consent.
        EXPECT_EQ(PlayerPrefs::GetInt("ad_gdpr", -1), c.upgrade ? 1 : -1) << c.stored;

        notices.clear();
        DataMgr::S().Reset();
        EXPECT_TRUE(notices.empty()) << "once only: " << c.stored;
    }
}

TEST_F(DataMgrTest, AnUpgradeLeavesAStoredConsentAlone) {
    PlayerPrefs::SetString(DataMgr::kLastVersionKey, "0.9.0");
    PlayerPrefs::SetInt("ad_gdpr", 0);
    DataMgr::S().Reset();
    EXPECT_EQ(PlayerPrefs::GetInt("ad_gdpr", -1), 0);
}

TEST_F(DataMgrTest, TheUpgradeMarkOfTheAdLayerIsOnDiskAtOnce) {
    PlayerPrefs::SetString(DataMgr::kLastVersionKey, "0.9.0");
    DataMgr::S().Reset();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("ad_gdpr", -1), 1);
}

// ---- day check ----

TEST_F(DataMgrTest, MidnightWhileRunningNotifiesEveryRecordOnceInOrder) {
    SetLocalNow(2024, 5, 10, 23, 59, 59);
    DataMgr::S().Reset();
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
    EXPECT_EQ(PlayerPrefs::GetInt(DataMgr::kPreDayKey), MidnightStamp());

    RunFrames(600);  // the rest of the day stays quiet
    EXPECT_EQ(NewDayCount(), 1);
}

TEST_F(DataMgrTest, TheDayChangesOncePerLocalCalendarDay) {
    struct Step {
        const char* zone;
        int y, mo, d, h, mi;
        int expectedNotices;  // in total, after this step
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"same day", {{"UTC", 2024, 5, 10, 0, 1, 0}, {"UTC", 2024, 5, 10, 23, 59, 0}}},
        {"next day", {{"UTC", 2024, 5, 10, 8, 0, 0}, {"UTC", 2024, 5, 11, 0, 0, 1}, {"UTC", 2024, 5, 11, 22, 0, 1}}},
        {"clock set back", {{"UTC", 2024, 5, 10, 8, 0, 0}, {"UTC", 2024, 5, 9, 8, 0, 1}, {"UTC", 2024, 5, 9, 9, 0, 1}}},
        {"several days skipped", {{"UTC", 2024, 5, 10, 8, 0, 0}, {"UTC", 2024, 6, 20, 8, 0, 1}}},
        {"time zone change",
         {{"Europe/Berlin", 2024, 5, 10, 12, 0, 0}, {"Asia/Tokyo", 2024, 5, 10, 19, 0, 1}, {"Asia/Tokyo", 2024, 5, 10, 22, 0, 1}}},
        // 2024-03-31 has 23 hours in Berlin, 2024-10-27 has 25.
        {"spring forward",
         {{"Europe/Berlin", 2024, 3, 30, 23, 0, 0},
          {"Europe/Berlin", 2024, 3, 31, 1, 59, 1},
          {"Europe/Berlin", 2024, 3, 31, 3, 1, 1},
          {"Europe/Berlin", 2024, 3, 31, 23, 59, 1},
          {"Europe/Berlin", 2024, 4, 1, 0, 1, 2}}},
        {"fall back",
         {{"Europe/Berlin", 2024, 10, 26, 23, 0, 0},
          {"Europe/Berlin", 2024, 10, 27, 2, 30, 1},
          {"Europe/Berlin", 2024, 10, 27, 23, 59, 1},
          {"Europe/Berlin", 2024, 10, 28, 0, 0, 2}}},
        // 2018-11-04 in Sao Paulo had no midnight: clocks went from 23:59:59 to 01:00.
        {"midnight skipped",
         {{"America/Sao_Paulo", 2018, 11, 3, 23, 0, 0},
          {"America/Sao_Paulo", 2018, 11, 4, 1, 30, 1},
          {"America/Sao_Paulo", 2018, 11, 4, 12, 0, 1},
          {"America/Sao_Paulo", 2018, 11, 5, 0, 10, 2}}},
    };
    for (const Case& c : cases) {
        Wipe();
        notices.clear();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            engine::Clock::SetTimeZoneForTests(s.zone);
            SetLocalNow(s.y, s.mo, s.d, s.h, s.mi);
            if (i == 0)
                DataMgr::S().Reset();
            else
                RunFrames(61);
            EXPECT_EQ(NewDayCount(), s.expectedNotices) << c.name << ", step " << i;
        }
    }
}

TEST_F(DataMgrTest, ComingBackFromTheBackgroundOnALaterDayChecksAtOnce) {
    SetLocalNow(2024, 5, 10, 22);
    DataMgr::S().Reset();
    SetLocalNow(2024, 5, 11, 7);
    DataMgr::S().OnApplicationPause(true);
    EXPECT_TRUE(notices.empty());
    DataMgr::S().OnApplicationPause(false);
    EXPECT_EQ(notices, AllNewDay());
}

TEST_F(DataMgrTest, TheOneSecondTickRunsOnGameTime) {
    SetLocalNow(2024, 5, 10);
    DataMgr::S().Reset();
    EpData& ep = DataMgr::S().epData();
    RunFrames(1);  // the first frame ticks
    EXPECT_EQ(ep.uploadCount, 1);
    engine::Time::set_timeScale(0);
    RunFrames(600);
    EXPECT_EQ(ep.timer, 0) << "paused game time holds the tick";
    engine::Time::set_timeScale(1);
    RunFrames(125 * 60);
    EXPECT_EQ(ep.uploadCount, 2) << "the second upload comes 120 s later";
}

TEST_F(DataMgrTest, ANewDayStartsTheUploadScheduleAgain) {
    SetLocalNow(2024, 5, 10, 23, 50);
    DataMgr::S().Reset();
    EpData& ep = DataMgr::S().epData();
    RunFrames(1);
    RunFrames(125 * 60);
    ASSERT_EQ(ep.kTargetUpdateIndex, 2);
    SetLocalNow(2024, 5, 11, 0, 0, 1);
    RunFrames(61);
    EXPECT_EQ(ep.kTargetUpdateIndex, 1) << "back to the first step, then one upload";
}

// ---- records made on demand, and the facade ----

TEST_F(DataMgrTest, ResetGivesFreshRecordsThatReadTheStore) {
    DataMgr::S().Reset();
    GameInfo* before = &DataMgr::S().gameInfo();
    before->firstAppLaunch = false;
    DataMgr::S().player().set_coins(40);
    DataMgr::S().Reset();
    EXPECT_TRUE(DataMgr::S().gameInfo().firstAppLaunch);
    EXPECT_EQ(DataMgr::S().player().coins(), 40);
}

TEST_F(DataMgrTest, CommonDataMgrReadsAndWritesThroughTheRecords) {
    DataMgr::S().Reset();
    DataMgr::S().player().set_totalPlayCount(12);
    DataMgr::S().player().set_totalWinCount(5);
    DataMgr::S().settings().set_sound(false);
    EXPECT_EQ(CommonDataMgr::S().totalPlayCount(), 12);
    EXPECT_EQ(CommonDataMgr::S().totalWinCount(), 5);
    EXPECT_FALSE(CommonDataMgr::S().isOpenSound());
    CommonDataMgr::S().set_todayWatchVideoCount(3);
    EXPECT_EQ(PlayerPrefs::GetInt("AdInfo_todayWatchVideoCount"), 3);
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("AdInfo_todayWatchVideoCount"), 0u) << "not backed up";
    EXPECT_EQ(CommonDataMgr::S().todayWatchVideoCount(), 3);
    CommonDataMgr::S().set_averageFps(20);
    EXPECT_EQ(PlayerPrefs::GetFloat("GameInfo_averageFps"), 20);
}

TEST_F(DataMgrTest, TheAdCountersOfTheDayStartAgain) {
    DataMgr::S().Reset();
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
