/*
 * Keeps the notification switches and, for each push id, a stored due time and status.
 * SchedulePush writes that record and sets the native notification, and CancelPush withdraws both.
 * CheckRetain later reports a push that has come due to the statistics, once per scheduling.
 */
#include "platform/push/ZuPush.h"

#include <climits>
#include <cmath>

#include "engine/core/Clock.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/NumberText.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"
#include "platform/PnJni.h"
#include "tasks/framework/TasksMgr.h"

std::string ZuPush::ReplaceAll(std::string text, const std::string& tag, const std::string& value) {
    if (tag.empty()) return text;
    // The search resumes behind the inserted value, so a value that contains the tag cannot loop:
    // replacing "a" by "aa" turns "aba" into "aabaa" and ends.
    for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
        text.replace(at, tag.size(), value);
    return text;
}

bool ZuPush::ReadSwitch(const char* key) { return PlayerPrefsMgr::GetInt(key, 1) == 1; }
void ZuPush::WriteSwitch(const char* key, bool open) { PlayerPrefsMgr::SetInt(key, open ? 1 : 0, true); }

bool ZuPush::basePushIsOpen() { return ReadSwitch(kBasePushOpenKey); }
void ZuPush::set_basePushIsOpen(bool open) { WriteSwitch(kBasePushOpenKey, open); }
bool ZuPush::rewardPushIsOpen() { return ReadSwitch(kRewardPushOpenKey); }
void ZuPush::set_rewardPushIsOpen(bool open) { WriteSwitch(kRewardPushOpenKey, open); }
bool ZuPush::commonPushIsOpen() { return ReadSwitch(kCommonPushOpenKey); }
void ZuPush::set_commonPushIsOpen(bool open) { WriteSwitch(kCommonPushOpenKey, open); }

void ZuPush::RefreshNotification() { TasksMgr::S().OnRefreshPush(); }

void ZuPush::DoNotificationAuthorization() {
    PnJni::sIsPausedByApp = true;
    PnJni::DoNotificationAuthorization();
}

double ZuPush::LocalDueTime(const DateTime& localDate, int days, int hour, int minute, int second) {
    // The day is shifted first and the clock time set afterwards: 3 May 17:40 with days 1 and hour
    // 9 gives 4 May 9:00 local time.
    const DateTime day = localDate.Date().AddDays(days);
    return Utils::ConvertToUnixTimestamp(
        DateTime(day.Year(), day.Month(), day.Day(), hour, minute, second, DateTime::Kind::Local));
}

double ZuPush::NowUnix() { return static_cast<double>(engine::Clock::NowMillis()) / 1000.0; }

bool ZuPush::CheckRetain(int pushId, KrSta::NoticeType type, double nowUnix) {
    if (nowUnix < 1) nowUnix = static_cast<double>(engine::Clock::NowSeconds());
    // Status 0 is still to be reported; 1 means reported or cancelled.
    if (PlayerPrefsMgr::GetInt(StatusKey(pushId), 0) != 0) return false;
    double due = 0;
    if (!NumberText::TryParseDouble(PlayerPrefsMgr::GetString(TimeKey(pushId)), due)) return false;
    // Written as a negation so that a NaN due time also ends here.
    if (!(nowUnix > due)) return false;
    // Marked before the report; only a new SetAwakenPushTime makes this id reportable again.
    PlayerPrefsMgr::SetInt(StatusKey(pushId), 1, false);
    KrSta::ClientPushAwoke(static_cast<int>(type), due, AwakeTimeOf(due, nowUnix));
    return true;
}

bool ZuPush::IsRetain(double nowstamp, double timestamp) {
    // Both ends are open: the due second itself and the exact end of the window do not count.
    return timestamp < nowstamp && nowstamp < timestamp + kRetainWindowSeconds;
}

// Outside the window the awake time is 0, yet CheckRetain still sends its report.
double ZuPush::AwakeTimeOf(double dueUnix, double nowUnix) { return IsRetain(nowUnix, dueUnix) ? nowUnix : 0; }

void ZuPush::SetAwakenPushTime(int pushId, double pushTimeUnix) {
    PlayerPrefsMgr::SetInt(StatusKey(pushId), 0, false);
    PlayerPrefsMgr::SetString(TimeKey(pushId), NumberText::FormatDouble(pushTimeUnix), false);
}

void ZuPush::CancelAwakenPush(int pushId) { PlayerPrefsMgr::SetInt(StatusKey(pushId), 1, false); }

std::string ZuPush::FormatPushStr(const std::string& oldStr) {
    if (oldStr.find("#BundleName#") == std::string::npos) return oldStr;
    return ReplaceAll(oldStr, "#BundleName#", Loc::Get("BundleDisplayName"));
}

bool ZuPush::SchedulePush(int pushId, double dueUnix, const std::string& text, int64_t minSeconds) {
    const double delay = std::trunc(dueUnix - NowUnix());
    // The range is checked before the cast below, because converting a double that does not fit an
    // int is undefined. A delay of 90.7 seconds is cut to 90 and passes a minimum of 90. A refused
    // push leaves any earlier record and notification of this id untouched.
    if (!std::isfinite(delay) || delay < static_cast<double>(minSeconds) || delay > INT_MAX || delay < INT_MIN) return false;
    SetAwakenPushTime(pushId, dueUnix);
    PnJni::SetNotification(text, "", static_cast<int>(delay), pushId);
    return true;
}

void ZuPush::CancelPush(int pushId) {
    PnJni::CancelNotification(pushId);
    CancelAwakenPush(pushId);
}
