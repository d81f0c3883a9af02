#pragma once
// The reminder notifications' switches (the settings dialog flips them), the bookkeeping of each
// scheduled local notification (when it is due, whether its delivery was counted yet) and the text
// formatting every reminder shares. All of it lives in the preferences, so the operations are
// static: they work before the component exists and while the application quits.
#include <cstdint>
#include <string>

#include "foundation/core/TMonoSingleton.h"
#include "foundation/storage/DateTime.h"
#include "platform/statistics/KrSta.h"

class ZuPush : public Tessel::TMonoSingleton<ZuPush> {
public:
    static constexpr int kPushNotificationBaseId = 11000;
    static constexpr const char* kAwakenStatus = "ZuPush_AwakenStatus";
    static constexpr const char* kAwakenPushTime = "ZuPush_AwakenTime";
    static constexpr const char* kBasePushOpenKey = "ZuPush_BashPushOpen";
    static constexpr const char* kRewardPushOpenKey = "ZuPush_RewardPushOpen";
    static constexpr const char* kCommonPushOpenKey = "ZuPush_CommonPushOpen";
    // An awakening counts as prompt within this many seconds of the due time.
    static constexpr double kRetainWindowSeconds = 3600;

    // The switches: true unless stored as something other than 1; written with backup.
    static bool basePushIsOpen();
    static void set_basePushIsOpen(bool open);
    static bool rewardPushIsOpen();
    static void set_rewardPushIsOpen(bool open);
    static bool commonPushIsOpen();
    static void set_commonPushIsOpen(bool open);
    static bool isSystemPushOpen() { return true; }
    static void set_isSystemPushOpen(bool) {}
    static bool GetSystemPushIsOpen() { return true; }

    // Every reminder task reschedules or cancels its notifications.
    static void RefreshNotification();
    // The permission question is the game's own trip to the background.
    static void DoNotificationAuthorization();

    // True once for a scheduled notification that has come due and was not cancelled; it is then
    // marked counted and reported to statistics. nowUnix below 1 means now.
    static bool CheckRetain(int pushId, KrSta::NoticeType type, double nowUnix);
    // timestamp < nowstamp < timestamp + one hour.
    static bool IsRetain(double nowstamp, double timestamp);
    // The awake time reported with a delivery: now when it lies strictly inside the hour after the
    // due time, else 0.
    static double AwakeTimeOf(double dueUnix, double nowUnix);
    static void SetAwakenPushTime(int pushId, double pushTimeUnix);
    static void CancelAwakenPush(int pushId);
    // Every "#BundleName#" becomes the translated "BundleDisplayName".
    static std::string FormatPushStr(const std::string& oldStr);
    static void OnQueryNoticeSetting(bool) {}
    // Every occurrence of tag in text replaced by value (the reminders' "#...#" fields).
    static std::string ReplaceAll(std::string text, const std::string& tag, const std::string& value);

    // What every reminder does to schedule: the due time recorded, then the device notification
    // with an empty title, the whole seconds from now (toward zero) and the id. The delay is worked
    // out in 64 bits; one below minSeconds or beyond the native int schedules nothing (false).
    static bool SchedulePush(int pushId, double dueUnix, const std::string& text, int64_t minSeconds = 0);
    // The device notification, then the record.
    static void CancelPush(int pushId);
    // Now in seconds since 1970, with the fraction.
    static double NowUnix();
    // Seconds since 1970 of hour:minute:second local time, `days` calendar days after the local date
    // of `localDate`: a series keeps its wall-clock time across a daylight-saving change.
    static double LocalDueTime(const DateTime& localDate, int days, int hour, int minute, int second = 0);

    static std::string StatusKey(int pushId) { return kAwakenStatus + std::to_string(pushId); }
    static std::string TimeKey(int pushId) { return kAwakenPushTime + std::to_string(pushId); }

private:
    static bool ReadSwitch(const char* key);
    static void WriteSwitch(const char* key, bool open);
};
