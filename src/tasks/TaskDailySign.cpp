/*
 * Works out the player's place in a seven-day cycle from two settings, the time of the last
 * collection and the day number it had, and drives the popups and the reminder from that.
 * GetCurrentSignedDay is the centre: although const, it restarts a lapsed cycle while answering,
 * so queries such as PopupBase and GetDailyAwardMultiple can write settings. SetTodayIsSigned
 * records a collection and moves the reminder, while a separate list holds the claim state of the
 * days. The Show methods keep the flow's callback in the task until the dialog is done.
 */
#include "tasks/TaskDailySign.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "foundation/core/Log.h"
#include "foundation/data/CommonDataMgr.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/NumberText.h"
#include "foundation/storage/Utils.h"
#include "platform/PnJni.h"
#include "platform/ad/ADMgr.h"
#include "platform/push/ZuPush.h"
#include "tasks/ui/DailySignDialog.h"

namespace {

// Collection times outside the calendar's years are as unreadable as text.
constexpr int64_t kMaxAbsUnixSeconds = 250000000000LL;

// Days since 1970 of the local date of a moment; false when the text is no whole number of seconds.
bool LocalDayOfStoredSeconds(const std::string& text, int64_t& day) {
    int64_t seconds = 0;
    // The size is checked before the conversion, so a huge stored number never reaches the date
    // arithmetic.
    if (!NumberText::TryParseInt64(text, seconds) || std::llabs(seconds) > kMaxAbsUnixSeconds) return false;
    const DateTime local = Utils::ConvertFromUnixTimestamp(static_cast<double>(seconds)).ToLocalTime();
    // Whole calendar days make the comparison independent of the hour: 23:50 and 00:10, twenty
    // minutes apart, differ by 1.
    day = DateTime::DaysFromCivil(local.Year(), local.Month(), local.Day());
    return true;
}

int64_t LocalToday() {
    const DateTime today = DateTime::Today();
    return DateTime::DaysFromCivil(today.Year(), today.Month(), today.Day());
}

}  // namespace

void TaskDailySign::OnStart() {
    if (GetSettingString(kMultipleListName, "").empty()) ClearDailySignMultipleList();
    CheckRetain();
}

void TaskDailySign::OnNewDay() {
    // The time and the flag start the wait that hasBackToHomeNotificationUI applies when no video
    // is ready.
    m_startDateTime = DateTime::Now();
    m_bHasNewDayNotice = true;
    // The framework also sends this notice when the zone changes or the clock comes forward again:
    // a day already collected keeps its collection.
    if (!GetTodayIsSigned()) SetDailyAwardMultiple(0, GetCurrentSignedDay());
}

// With day 3 stored, a collection today gives 3, one yesterday gives 4, and one two days ago
// resets to 1. A reset leaves the collection time alone, so until SetTodayIsSigned stores a new
// one, each further call resets again and empties the claim list.
int TaskDailySign::GetCurrentSignedDay() const {
    int64_t signedDay = 0;
    if (!LocalDayOfStoredSeconds(GetSettingString(kAwardTimeName, ""), signedDay)) {
        SetDailyAwardDay(0);
        return 1;
    }
    const int64_t today = LocalToday();
    const int d = GetDailyAwardDay();
    if (today > signedDay + 1) {
        SetDailyAwardDay(0);
        return 1;
    }
    if (today == signedDay + 1) {
        // True for a stored 7 and also for the 0 that the reset below leaves, so repeated calls
        // keep answering 1.
        if (d % kDays == 0) {
            SetDailyAwardDay(0);
            return 1;
        }
        return d % kDays + 1;
    }
    // Day 7 has remainder 0, which callers take for a clock set back, so a finished cycle is given
    // as 7 explicitly.
    if (today == signedDay) return (d >= 1 && d % kDays == 0) ? kDays : d % kDays;
    return 0;
}

// Unlike GetCurrentSignedDay this writes nothing, so asking it cannot restart the cycle.
bool TaskDailySign::GetTodayIsSigned() const {
    int64_t signedDay = 0;
    return LocalDayOfStoredSeconds(GetSettingString(kAwardTimeName, ""), signedDay) && signedDay == LocalToday();
}

std::vector<int> TaskDailySign::ReadMultipleList() const {
    // Starting from seven zeros keeps the size fixed whatever is stored: "0,2,x" reads as
    // 0,2,0,0,0,0,0 and an eighth entry is dropped. Callers index with day - 1 on that basis.
    std::vector<int> list(kDays, 0);
    const std::string text = GetSettingString(kMultipleListName, "");
    const auto parts = Utils::Split(text, ',');
    for (size_t i = 0; i < parts.size() && i < list.size(); ++i) {
        int32_t v = 0;
        if (IntParse::TryParse(parts[i], v) && v > 0) list[i] = v;
    }
    return list;
}

void TaskDailySign::WriteMultipleList(const std::vector<int>& list) const {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) text += (i ? "," : "") + std::to_string(list[i]);
    SetSettingString(kMultipleListName, text, false, true);
}

int TaskDailySign::GetDailyAwardMultiple(int day) const {
    if (day < 1 || day > kDays) {
        Tessel::Log::e("TaskDailySign GetDailyAwardMultiple Error!", Tessel::Args{});
        return 2;
    }
    if (GetSettingString(kMultipleListName, "").empty()) ClearDailySignMultipleList();
    const int value = ReadMultipleList()[day - 1];
    // A missed day restarts the cycle, so any day before the current one must have been collected
    // even if its slot is 0. On day 4, an empty slot 2 answers 1 and an empty slot 4 answers 0.
    if (value == 0 && day < GetCurrentSignedDay()) return 1;
    return value;
}

void TaskDailySign::SetDailyAwardMultiple(int multiple, int day) const {
    // Tested before the day range, so the reset works whatever day is passed.
    if (multiple == -1) {
        ClearDailySignMultipleList();
        return;
    }
    if (day < 1 || day > kDays) return;
    std::vector<int> list = ReadMultipleList();
    list[day - 1] = multiple;
    WriteMultipleList(list);
}

void TaskDailySign::ClearDailySignMultipleList() const { SetSettingString(kMultipleListName, kEmptyList, false, true); }

int TaskDailySign::GetDailyAwardDay() const {
    const int day = GetSettingInt(kAwardDayName, 0);
    if (day < 0) {
        // Written directly, not through SetDailyAwardDay, so repairing a negative number leaves
        // the claim list as it is.
        SetSettingInt(kAwardDayName, 0, false, true);
        return 0;
    }
    return day;
}

void TaskDailySign::SetDailyAwardDay(int day) const {
    SetSettingInt(kAwardDayName, day, false, true);
    if (day == 0) ClearDailySignMultipleList();
}

void TaskDailySign::SetTodayIsSigned(int day) const {
    // The day has to be stored before the reminder is rescheduled, because SetDailyBonusPush reads
    // it back to choose and fill the text.
    SetDailyAwardDay(day);
    SetSettingString(kAwardTimeName, std::to_string(engine::Clock::NowSeconds()), false, true);
    SetDailyBonusPush(false);
}

bool TaskDailySign::firstVideo() const { return GetSettingBool(kIsFirstName, true); }
void TaskDailySign::set_firstVideo(bool first) const { SetSettingBool(kIsFirstName, first, false, true); }

// While the free video is unused this is false even if an ad is ready; the popup checks test
// firstVideo() separately.
bool TaskDailySign::HasVideoFunction() const { return !firstVideo() && ADMgr::S().AskForAVideo(kVideoAdId, false); }

std::string TaskDailySign::pushDateTime() const {
    std::string value = GetSettingString(kPushHistoryKey, "", true);
    if (value.empty()) {
        value = NumberText::FormatDouble(Utils::ConvertToUnixTimestamp(ConvertToSafeDateTime(DateTime::Now())));
        set_pushDateTime(value);
    }
    return value;
}

void TaskDailySign::set_pushDateTime(const std::string& value) const { SetSettingString(kPushHistoryKey, value, true, false); }

// The limits are minutes of the day: 544 is 09:04 and 1266 is 21:06. A time of 02:00 moves forward
// to 09:05 and 23:30 moves back to 21:05, so the reminder one day later falls within the daytime
// window.
DateTime TaskDailySign::ConvertToSafeDateTime(const DateTime& local) {
    const int minutes = local.Hour() * 60 + local.Minute();
    if (minutes <= 544) return DateTime(local.Year(), local.Month(), local.Day(), 9, 5, 0, local.kind());
    if (minutes >= 1266) return DateTime(local.Year(), local.Month(), local.Day(), 21, 5, 0, local.kind());
    return local;
}

void TaskDailySign::SetDailyBonusPush(bool history) const {
    if (!history)
        set_pushDateTime(NumberText::FormatDouble(Utils::ConvertToUnixTimestamp(ConvertToSafeDateTime(DateTime::Now()))));
    // Read before the push switches are checked, so a base is stored even when no reminder can be
    // scheduled.
    const std::string base = pushDateTime();
    if (!ZuPush::GetSystemPushIsOpen()) return;
    // Cancelling before the two switches below are tested lets a pending reminder disappear once
    // either is off, and keeps a reschedule from adding a second one.
    ZuPush::CancelPush(kPushId);
    if (!ZuPush::basePushIsOpen() || !ZuPush::rewardPushIsOpen()) return;
    const double now = ZuPush::NowUnix();
    double from = now;
    if (!NumberText::TryParseDouble(base, from)) from = now;
    // One day after the base, not after this call, so repeated calls with history true keep the
    // same due time.
    const double due = from + 86400;
    const int day = GetDailyAwardDay();
    // Multiples of 7 above zero take the second text. The number filled in is the remainder, so
    // day 3 gives 3 and day 7 gives 0.
    const std::string text =
        ZuPush::ReplaceAll(ZuPush::FormatPushStr(Loc::Get(day <= 0 || day % kDays != 0 ? "DailySignPush1" : "DailySignPush2")),
                           "#SignedDay#", std::to_string(day % kDays));
    ZuPush::SchedulePush(kPushId, due, text, 1);
}

void TaskDailySign::CheckRetain() const {
    const double now = static_cast<double>(engine::Clock::NowSeconds());
    for (int i = 0; i < kRetainIds; ++i) ZuPush::CheckRetain(kPushId + i, KrSta::NoticeType::DailyReward, now);
}

bool TaskDailySign::PopupBase() const {
    // The win count comes first, so below five wins the cycle is not touched. A day of 0, from a
    // clock set back, blocks the popup.
    return CommonDataMgr::S().totalWinCount() >= 5 && GetCurrentSignedDay() > 0 && !GetTodayIsSigned();
}

bool TaskDailySign::hasAppLaunchNotificationUI() const {
    return PopupBase() && (firstVideo() || ADMgr::S().AskForAVideo(kVideoAdId, false));
}

bool TaskDailySign::hasBackToHomeNotificationUI() const {
    if (!PopupBase()) return false;
    if (firstVideo() || ADMgr::S().AskForAVideo(kVideoAdId, false)) return true;
    // Without a video the popup waits after a new-day notice: 90 seconds later it is still held
    // back, from 120 seconds on it may show. With no notice in this process there is no wait.
    return !m_bHasNewDayNotice || DateTime::Now() - m_startDateTime >= kBackToHomeDelaySeconds;
}

void TaskDailySign::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
    showAppLaunchNotificationUICallback = std::move(callback);
    OpenPopup(true);
}

void TaskDailySign::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
    showBackToHomeNotificationUICallback = std::move(callback);
    OpenPopup(false);
}

void TaskDailySign::OpenPopup(bool appLaunch) {
    // Looked up when the dialog is done: a start of the framework in between replaces this task, and
    // the new one has no flow waiting.
    DailySignDialog::Show(GetCurrentSignedDay(), [appLaunch] {
        TaskDailySign* task = TaskDailySign::S();
        if (!task) return;
        TaskProcessFinishedCallback& kept =
            appLaunch ? task->showAppLaunchNotificationUICallback : task->showBackToHomeNotificationUICallback;
        TaskProcessFinishedCallback callback = std::move(kept);
        // Cleared before the call, because the callback may start another flow that stores its own
        // callback here; clearing afterwards would erase it. A moved-from function is not
        // guaranteed to be empty.
        kept = nullptr;
        if (callback) callback();
    });
}
