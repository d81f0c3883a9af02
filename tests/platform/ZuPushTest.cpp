// The push bookkeeping: each scheduled notification counted once after it came due, the awake time
// only within the hour after, cancels, the switches and the display-name field.
#include <gtest/gtest.h>

#include "engine/loc/Localization.h"
#include "foundation/storage/FreshStore.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/PnJni.h"
#include "platform/push/ZuPush.h"

namespace {

// Drives the static push bookkeeping with explicit times, so no check waits on a real clock.
// Scheduling stores a due time and a pending status under keys ending in the notification's id,
// and CheckRetain consumes that status, so the order of calls within a test decides each result.
// The switches and schedules share the preference store. The clock is set only where the code
// under test reads the present for itself.
struct ZuPushTest : FreshStore {
    static constexpr double kTen = 1715335200;  // 2024-05-10 10:00 UTC
};

TEST_F(ZuPushTest, ADueNotificationCountsOnceWithTheAwakeTimeOnlyWithinTheHour) {
    const auto type = KrSta::NoticeType::Wakeup;
    // The due time is kept as a decimal string of whole seconds, which the double must reach
    // without a fraction or an exponent.
    ZuPush::SetAwakenPushTime(11200, kTen);
    EXPECT_EQ(PlayerPrefsMgr::GetString("ZuPush_AwakenTime11200"), "1715335200");
    EXPECT_FALSE(ZuPush::CheckRetain(11200, type, kTen - 1));
    EXPECT_FALSE(ZuPush::CheckRetain(11200, type, kTen));  // not after it yet
    EXPECT_TRUE(ZuPush::CheckRetain(11200, type, kTen + 1800));
    EXPECT_EQ(ZuPush::AwakeTimeOf(kTen, kTen + 1800), kTen + 1800);
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ZuPush_AwakenStatus11200"), 1);
    // The check 60 seconds earlier already set the status to 1, so this one finds nothing pending.
    EXPECT_FALSE(ZuPush::CheckRetain(11200, type, kTen + 1860));

    // Scheduling the same id again makes it pending once more. Two hours late it still counts, but
    // there is no awake time: that needs a gap above 0 and below 3600 seconds, so 1800 gives the
    // time itself and 3600 gives 0.
    ZuPush::SetAwakenPushTime(11200, kTen);
    EXPECT_TRUE(ZuPush::CheckRetain(11200, type, kTen + 7200));
    EXPECT_EQ(ZuPush::AwakeTimeOf(kTen, kTen + 7200), 0);
    EXPECT_EQ(ZuPush::AwakeTimeOf(kTen, kTen + 3600), 0);
    EXPECT_EQ(ZuPush::AwakeTimeOf(kTen, kTen), 0);

    ZuPush::SetAwakenPushTime(11200, kTen);
    ZuPush::CancelAwakenPush(11200);
    EXPECT_FALSE(ZuPush::CheckRetain(11200, type, kTen + 1800));
    // Nothing scheduled, or a time that is no number, never counts.
    EXPECT_FALSE(ZuPush::CheckRetain(11999, type, kTen));
    // The status is written by hand as pending, so only the unreadable time can make the check
    // fail.
    PlayerPrefsMgr::SetInt("ZuPush_AwakenStatus11201", 0, false);
    PlayerPrefsMgr::SetString("ZuPush_AwakenTime11201", "soon", false);
    EXPECT_FALSE(ZuPush::CheckRetain(11201, type, kTen));
    // Below 1 means now.
    engine::Clock::SetNowForTests(static_cast<int64_t>(kTen + 60) * 1000);
    ZuPush::SetAwakenPushTime(11200, kTen);
    EXPECT_TRUE(ZuPush::CheckRetain(11200, type, 0));
    EXPECT_FALSE(PlayerPrefsMgr::backupKeyMap().count("ZuPush_AwakenStatus11200"));
}

TEST_F(ZuPushTest, SwitchesReadTrueUnlessStoredOtherThanOneAndAreBackedUp) {
    EXPECT_TRUE(ZuPush::basePushIsOpen());
    EXPECT_TRUE(ZuPush::rewardPushIsOpen());
    EXPECT_TRUE(ZuPush::commonPushIsOpen());
    ZuPush::set_commonPushIsOpen(false);
    EXPECT_FALSE(ZuPush::commonPushIsOpen());
    EXPECT_EQ(PlayerPrefsMgr::GetInt("ZuPush_CommonPushOpen", -1), 0);
    EXPECT_TRUE(PlayerPrefsMgr::backupKeyMap().count("ZuPush_CommonPushOpen"));
    // A stored 2 is neither off nor on as the setter writes them, and it must read as closed.
    PlayerPrefsMgr::SetInt("ZuPush_BashPushOpen", 2, true);
    EXPECT_FALSE(ZuPush::basePushIsOpen());
    ZuPush::set_isSystemPushOpen(false);
    // The getter does not echo the flag set just before.
    EXPECT_TRUE(ZuPush::GetSystemPushIsOpen());
    // The flag is static, so it is cleared first to prove the call sets it, and cleared again
    // afterwards for later tests.
    PnJni::sIsPausedByApp = false;
    ZuPush::DoNotificationAuthorization();
    EXPECT_TRUE(PnJni::sIsPausedByApp);
    PnJni::sIsPausedByApp = false;
}

TEST_F(ZuPushTest, EveryDisplayNameFieldIsReplaced) {
    ASSERT_TRUE(engine::Localization::LoadTable("Key\tEnglish [en]\nBundleDisplayName\tSpider\n"));
    EXPECT_EQ(ZuPush::FormatPushStr("#BundleName# and #BundleName#!"), "Spider and Spider!");
    EXPECT_EQ(ZuPush::FormatPushStr("none"), "none");
    // The replacement contains the pattern itself. The search must go on after the inserted text,
    // or it would match its own output without end.
    EXPECT_EQ(ZuPush::ReplaceAll("#a##a#", "#a#", "#a#x"), "#a#x#a#x");
}

TEST_F(ZuPushTest, ADelayBeyondTheNativeIntOrInThePastSchedulesNothing) {
    engine::Clock::SetNowForTests(static_cast<int64_t>(kTen) * 1000);
    EXPECT_TRUE(ZuPush::SchedulePush(11500, kTen + 90, "x"));
    // 3e9 seconds is above the largest 32-bit int, 2147483647, so the delay cannot be passed on
    // and no time may be stored.
    EXPECT_FALSE(ZuPush::SchedulePush(11501, kTen + 3e9, "x"));
    EXPECT_FALSE(ZuPush::SchedulePush(11502, kTen - 5, "x"));
    EXPECT_FALSE(PlayerPrefsMgr::HasKey("ZuPush_AwakenTime11501"));
    EXPECT_EQ(PlayerPrefsMgr::GetString("ZuPush_AwakenTime11500"), "1715335290");
}

}  // namespace
