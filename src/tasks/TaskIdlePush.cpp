/*
 * Sets one reminder when the player leaves and settles it when the game starts or comes back.
 * Schedule stores the departure time, the trip count and the due time; Settle cancels the reminder
 * and compares the stored times with now, and Advance then resets the count and moves the text on.
 */
#include "tasks/TaskIdlePush.h"

#include <cmath>

#include "foundation/core/Saturating.h"
#include "foundation/core/Wrapping.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/Utils.h"
#include "platform/PnJni.h"
#include "platform/push/ZuPush.h"

namespace {

int32_t NowStored() { return Utils::ToStoredSeconds(std::floor(ZuPush::NowUnix())); }

}  // namespace

void TaskIdlePush::OnStart() { CountAndSettle(); }

void TaskIdlePush::OnEnterBackground() {
    if (!PnJni::sIsPausedByApp) Schedule();
}

void TaskIdlePush::OnEnterForeground() {
    if (!PnJni::sIsPausedByApp) CountAndSettle();
}

void TaskIdlePush::OnRefreshPush() {
    if (!ZuPush::commonPushIsOpen() || !ZuPush::basePushIsOpen()) ZuPush::CancelPush(kPushId);
}

bool TaskIdlePush::WithinTwoSeconds(int32_t now, int32_t stamp) {
    // The wrapping difference stays right when the stored seconds overflow. With stamp 100, now
    // 101 gives 1 and blocks, while now 99 gives -1 and does not.
    const int32_t elapsed = Tessel::WrapSub(now, stamp);
    return elapsed >= 0 && elapsed < 2;
}

double TaskIdlePush::SafeDueTime(double nowUnix) {
    const double candidate = std::floor(nowUnix) + kDelaySeconds;
    const DateTime local = Utils::ConvertFromUnixTimestamp(candidate).ToLocalTime();
    // Minutes of the candidate's own local day: 485 is 08:05 and 1205 is 20:05. Leaving at 20:03
    // gives 20:06, so 08:05 the next day; leaving at 23:58 gives 00:01, already the new day, so
    // 08:05 with day offset 0.
    const int minutes = local.Hour() * 60 + local.Minute();
    if (minutes < 485) return ZuPush::LocalDueTime(local, 0, 8, 5);
    if (minutes > 1205) return ZuPush::LocalDueTime(local, 1, 8, 5);
    return candidate;
}

std::string TaskIdlePush::CurrentPushStr() const {
    const int n = static_cast<int>(kPushStrs.size());
    int index = GetSettingInt(kPushStrIndexName, 0);
    if (index < 0 || index >= n) {
        // The index grows without bound and can wrap below zero, hence the double modulo: 5
        // becomes 0 and -1 becomes 4.
        index = ((index % n) + n) % n;
        SetSettingInt(kPushStrIndexName, index, false, false);
    }
    return kPushStrs[static_cast<size_t>(index)];
}

void TaskIdlePush::Schedule() {
    if (!ZuPush::basePushIsOpen() || !ZuPush::commonPushIsOpen()) return;
    const double nowUnix = ZuPush::NowUnix();
    const int32_t now = Utils::ToStoredSeconds(std::floor(nowUnix));
    // Going to the background and then quitting calls this twice in a row; the second call must
    // not count another trip.
    if (WithinTwoSeconds(now, GetSettingInt(kPauseTimeStampName, 0))) return;
    SetSettingInt(kPauseTimeStampName, now, false, false);
    const int pauseTimes = Tessel::SaturatingAdd(GetSettingInt(kPauseTimesName, 1), 1);
    SetSettingInt(kPauseTimesName, pauseTimes, false, false);
    if (pauseTimes < 2) return;
    const double due = SafeDueTime(nowUnix);
    SetSettingInt(kPushAppearTimeName, Utils::ToStoredSeconds(due), false, false);
    ZuPush::SchedulePush(kPushId, due, ZuPush::FormatPushStr(Loc::Get(CurrentPushStr())));
}

void TaskIdlePush::CountAndSettle() {
    ZuPush::CheckRetain(kPushId, KrSta::NoticeType::Wakeup, std::floor(ZuPush::NowUnix()));
    Settle();
}

// Schedule adds one before it tests for 2, so a count of 1 lets the very next departure set a
// reminder, while 0 takes two departures.
void TaskIdlePush::Advance(int pauseTimes) {
    SetSettingInt(kPushAppearTimeName, 0, false, false);
    SetSettingInt(kPauseTimesName, pauseTimes, false, false);
    SetSettingInt(kPushStrIndexName, Tessel::WrapAdd(GetSettingInt(kPushStrIndexName, 0), 1), false, false);
}

void TaskIdlePush::Settle() {
    ZuPush::CancelPush(kPushId);
    const int32_t now = NowStored();
    const int32_t stamp = GetSettingInt(kPauseTimeStampName, 0);
    if (WithinTwoSeconds(now, stamp)) return;
    const int32_t appear = GetSettingInt(kPushAppearTimeName, 0);
    // A return more than one second before the due time changes nothing in this block, so the
    // count and the text stay.
    if (appear != 0) {
        const int32_t elapsed = Tessel::WrapSub(now, appear);
        if (elapsed >= kResetSeconds)
            Advance(1);
        else if (GetSettingInt(kPauseTimesName, 1) >= 2 && elapsed >= -1)
            Advance(0);
    }
    if (GetSettingInt(kPushAppearTimeName, 0) == 0 && stamp != 0 && Tessel::WrapSub(now, stamp) >= kResetSeconds) Advance(1);
}
