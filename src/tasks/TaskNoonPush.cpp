/*
 * Plans the noon reminders: one for tomorrow that quotes today's wins, and a weekly Saturday
 * series. CountDeliveries stores that the next-day one was delivered, and Reschedule then stops
 * setting it.
 */
#include "tasks/TaskNoonPush.h"

#include <string>

#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/storage/DateTime.h"
#include "platform/push/ZuPush.h"

void TaskNoonPush::CountDeliveries() const {
    const double now = ZuPush::NowUnix();
    if (ZuPush::CheckRetain(kNextDayNoonPushId, KrSta::NoticeType::NextDayNoon, now))
        SetSettingInt(kNextNoonIsPushedName, 1, false, false);
    kSaturdays.CountDeliveries(*this, now);
}

void TaskNoonPush::Reschedule() const {
    if (!ZuPush::GetSystemPushIsOpen()) return;
    ZuPush::CancelPush(kNextDayNoonPushId);
    kSaturdays.Cancel();
    if (!ZuPush::basePushIsOpen() || !ZuPush::commonPushIsOpen()) return;
    const DateTime today = DateTime::Today();
    bool nextDayScheduled = false;
    const int wins = DataMgr::S().player().dailyWinCount();
    // A day without wins has no number to put into the text.
    if (GetSettingInt(kNextNoonIsPushedName, 0) != 1 && wins != 0) {
        const std::string text =
            ZuPush::ReplaceAll(ZuPush::FormatPushStr(Loc::Get("NextNoonPush")), "#YesterdayRounds#", std::to_string(wins));
        nextDayScheduled = ZuPush::SchedulePush(kNextDayNoonPushId, ZuPush::LocalDueTime(today, 1, 12, 35), text);
    }
    const int weekday = today.DayOfWeek();
    // Days to the next Saturday, never today: Wednesday (3) gives 3, Saturday (6) gives 7.
    int first = weekday == 6 ? 7 : 6 - weekday;
    // On a Friday both reminders would fall on tomorrow at 12:35, so the series starts a week
    // later, at 8 days instead of 1.
    if (weekday == 5 && nextDayScheduled) first += 7;
    kSaturdays.Schedule(*this, [&](int k) { return ZuPush::LocalDueTime(today, first + 7 * k, 12, 35); });
}
