/*
 * Plays app starts, frames and pauses against a controlled clock and checks which records hear
 * which notices, and in what order. Reset stands for a start: it drops the records and compares
 * the stored day and version with the current ones. The day is compared again by the one-second
 * tick in Update and on the return from a pause. A spy set by the fixture collects the notices as
 * "notice:record" strings. Tests therefore set the clock before Reset, which stores the day that
 * later steps are measured against.
 */
#include <gtest/gtest.h>

#include <memory>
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
#include "foundation/services/PlatformServices.h"
#include "foundation/storage/Utils.h"
#include "support/LogRecorder.h"

using engine::PlayerPrefs;

namespace {

// Adds only the suite name. The plain TEST at the end needs a different one, because GoogleTest
// does not allow TEST and TEST_F in the same suite.
struct DataMgrTest : DataFixture {};

}  // namespace

// ---- version check ----

TEST_F(DataMgrTest, FirstStartRecordsDayAndVersionWithoutNotices) {
    // The reading is 15:00, but the stored stamp is that day's local midnight, so the hour of a
    // start does not matter. With no earlier day or version to compare with, both are just written
    // down.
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

// ---- day check ----

TEST_F(DataMgrTest, TheDayChangesOncePerLocalCalendarDay) {
    // A local wall-clock reading in the given zone. The expected number is a running total for the
    // case, so an unchanged number means that the step sent nothing.
    struct Step {
        const char* zone;
        int y, mo, d, h, mi;
        int expectedNotices;  // in total, after this step
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // What counts is a different local midnight, not a later one, so setting the clock back a day
    // also gives a notice. In the time zone case 12:00 in Berlin and 19:00 in Tokyo are the same
    // instant on the same date, but Tokyo's midnight lies seven hours earlier, so one notice is
    // due.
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
        // The first Reset of a case must find no stored day; otherwise it would compare with the
        // day of the previous case and the totals would start wrong.
        Wipe();
        notices.clear();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            // The zone has to be set first, since SetLocalNow converts the reading to UTC with the
            // current zone.
            engine::Clock::SetTimeZoneForTests(s.zone);
            SetLocalNow(s.y, s.mo, s.d, s.h, s.mi);
            // The first step is a start, the later ones a running game. 61 frames are one more
            // than a second of game time, so the one-second check is sure to run, while the wall
            // clock moves only 61 * 16 = 976 ms and stays within the step's minute.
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
    // The clock already reads the next day, but going into the background sends nothing; no frame
    // runs either, so the notices can only come from the return.
    DataMgr::S().OnApplicationPause(true);
    EXPECT_TRUE(notices.empty());
    DataMgr::S().OnApplicationPause(false);
    EXPECT_EQ(notices, AllNewDay());
}

// ---- records made on demand, and the facade ----

TEST_F(DataMgrTest, ResetGivesFreshRecordsThatReadTheStore) {
    DataMgr::S().Reset();
    GameInfo* before = &DataMgr::S().gameInfo();
    // The flag is changed in memory only, so the new record starts with true again, while the
    // coins come back from the store. Reset drops the old record, so the pointer must not be used
    // after it.
    before->firstAppLaunch = false;
    DataMgr::S().player().set_coins(40);
    DataMgr::S().Reset();
    EXPECT_TRUE(DataMgr::S().gameInfo().firstAppLaunch);
    EXPECT_EQ(DataMgr::S().player().coins(), 40);
}

// ---- the records owned above, through their owners' factories

namespace {

// A record of a library above, as its owner would register it.
struct OwnedRecord : DataMgr::GameData {
    // Static, so the count survives the records that Reset drops. It is also shared between tests,
    // which set it to 0 before they count.
    static inline int made = 0;
    OwnedRecord() { ++made; }
    int newDays = 0;
    void OnNewDay() override { ++newDays; }
};

}  // namespace

TEST_F(DataMgrTest, TheAdLayerHearsOfAnUpgradeAfterTheRecordsAndOnlyThen) {
    // Replaces the fixture's spy so that notices and platform calls land in one list; with two
    // lists their order relative to each other could not be checked.
    DataMgr::s_noticeSpyForTests = [this](std::string_view record, std::string_view notice) {
        platform.calls.push_back(std::string(notice) + ":" + std::string(record));
    };
    // A stored 0.9.0 is older than the running 1.0.0 and brings eight notices followed by
    // OnAppUpdate(); an equal version brings nothing. The version must be stored after Wipe and
    // before Reset, which reads it.
    for (const char* stored : {"0.9.0", "1.0.0"}) {
        Wipe();
        platform.calls.clear();
        PlayerPrefs::SetString(DataMgr::kLastVersionKey, stored);
        DataMgr::S().Reset();
        const std::vector<std::string> upgrade{"OnVersionUpgrade:player",   "OnVersionUpgrade:settings",
                                               "OnVersionUpgrade:gameInfo", "OnVersionUpgrade:theme",
                                               "OnVersionUpgrade:adInfo",   "OnVersionUpgrade:q5Config",
                                               "OnVersionUpgrade:record",   "OnVersionUpgrade:difficulty",
                                               "OnAppUpdate()"};
        EXPECT_EQ(platform.calls, std::string(stored) == "0.9.0" ? upgrade : std::vector<std::string>{}) << stored;
    }
}

TEST_F(DataMgrTest, ARecordOwnedAboveIsMadeByItsFactoryAndTheFactoryOutlivesReset) {
    // Factories are registered on the class, not on the instance, so Reset keeps them. The fixture
    // puts the earlier ones back on teardown.
    DataMgr::RegisterRecord(DataMgr::RecordSlot::adInfo, [] { return std::make_unique<OwnedRecord>(); });
    OwnedRecord::made = 0;
    DataMgr::S().Reset();
    EXPECT_EQ(OwnedRecord::made, 0) << "made on first access only";
    OwnedRecord& first = DataMgr::S().adInfo<OwnedRecord>();
    EXPECT_EQ(&DataMgr::S().adInfo<OwnedRecord>(), &first);
    EXPECT_EQ(OwnedRecord::made, 1);
    DataMgr::S().Reset();
    DataMgr::S().adInfo<OwnedRecord>();
    EXPECT_EQ(OwnedRecord::made, 2) << "a fresh record through the same factory";
}

TEST_F(DataMgrTest, ANoticeMakesARecordOwnedAboveInItsTurn) {
    DataMgr::RegisterRecord(DataMgr::RecordSlot::q5Config, [] { return std::make_unique<OwnedRecord>(); });
    SetLocalNow(2024, 5, 10, 22);
    DataMgr::S().Reset();
    OwnedRecord::made = 0;
    SetLocalNow(2024, 5, 11, 7);
    DataMgr::S().OnApplicationPause(false);
    EXPECT_EQ(notices, AllNewDay());
    // No one had asked for this record before the day changed, so the round itself made it and
    // then delivered the notice to it.
    EXPECT_EQ(OwnedRecord::made, 1);
    EXPECT_EQ(DataMgr::S().q5Config<OwnedRecord>().newDays, 1);
}

TEST_F(DataMgrTest, WithoutAFactoryTheAccessorMakesTheRecordAndOnlyThenDoesItHearNotices) {
    test_support::LogRecorder log;
    DataMgr::RegisterRecord(DataMgr::RecordSlot::theme, nullptr);
    DataMgr::RegisterRecord(DataMgr::RecordSlot::epData, nullptr);
    SetLocalNow(2024, 5, 10, 22);
    DataMgr::S().Reset();
    std::vector<std::string> skipped = AllNewDay();
    std::erase(skipped, "OnNewDay:theme");
    std::erase(skipped, "OnNewDay:epData");

    // Two day changes, so that an error logged once per round would show up as four entries
    // instead of two.
    for (int day = 11; day <= 12; ++day) {
        notices.clear();
        SetLocalNow(2024, 5, day, 7);
        DataMgr::S().OnApplicationPause(false);
        EXPECT_EQ(notices, skipped) << "day " << day;
    }
    RunFrames(61);  // the one-second tick skips the missing epData too
    std::vector<std::string> errors;
    for (const auto& [type, text] : log.entries)
        if (type == engine::LogType::Error && text.find("no factory") != std::string::npos) errors.push_back(text);
    ASSERT_EQ(errors.size(), 2u) << "one error for each missing record, once";
    // The errors follow the order of the round, in which theme comes before epData.
    EXPECT_NE(errors[0].find("theme"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("epData"), std::string::npos) << errors[1];

    // A use never fails: the accessor makes one itself, and from then on it hears the notices.
    OwnedRecord::made = 0;
    OwnedRecord& theme = DataMgr::S().theme<OwnedRecord>();
    EXPECT_EQ(OwnedRecord::made, 1);
    notices.clear();
    SetLocalNow(2024, 5, 13, 7);
    DataMgr::S().OnApplicationPause(false);
    EXPECT_EQ(theme.newDays, 1);
    // Seven records heard the earlier rounds. Theme now makes eight; epData was never accessed and
    // is still left out.
    EXPECT_EQ(notices.size(), skipped.size() + 1);
}

TEST_F(DataMgrTest, TheWatchedVideosOfTheDayAreTheAdRecordsThroughThePlatform) {
    // The count is held by the platform, and the facade passes both the read and the write through
    // to it.
    platform.todayWatchVideoCount = 4;
    EXPECT_EQ(CommonDataMgr::S().todayWatchVideoCount(), 4);
    CommonDataMgr::S().set_todayWatchVideoCount(6);
    EXPECT_EQ(platform.todayWatchVideoCount, 6);
}

TEST(DataMgrAlone, WithNothingInstalledTheVideoCountReadsZero) {
    // No fixture here, so no fake platform is installed; one left behind by another test would
    // make the check below meaningless.
    ASSERT_EQ(PlatformServices::installed(), nullptr);
    DataMgr::S();  // the facade's delegate
    // With no platform to take it the 3 is dropped, and the read falls back to 0.
    CommonDataMgr::S().set_todayWatchVideoCount(3);
    EXPECT_EQ(DataMgr::S().GetTodayWatchVideoCount(), 0);
}
