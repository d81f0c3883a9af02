/*
 * Rebuilds the evening reminders from the current push switches and today's claimed goals.
 * Reschedule cancels both kinds before setting any, so repeated calls do not pile up.
 */
#include "tasks/TaskNightPush.h"

#include <string>

#include "foundation/services/Loc.h"
#include "foundation/storage/DateTime.h"
#include "platform/push/ZuPush.h"
#include "tasks/TaskDailyGoals.h"

int TaskNightPush::FinishedAndClaimedCount() {
    if (finishedAndClaimedCountForTests) return finishedAndClaimedCountForTests();
    const TaskDailyGoals* goals = TaskDailyGoals::S();
    // No daily goals task counts as 0 claimed, which sets no goals reminder.
    return goals ? goals->finishedAndClaimedCount() : 0;
}

void TaskNightPush::CountDeliveries() const {
    const double now = ZuPush::NowUnix();
    ZuPush::CheckRetain(kDailyTaskPushId, KrSta::NoticeType::DailyTask, now);
    kNightly.CountDeliveries(*this, now);
}

void TaskNightPush::Reschedule() const {
    if (!ZuPush::GetSystemPushIsOpen()) return;
    ZuPush::CancelPush(kDailyTaskPushId);
    kNightly.Cancel();
    const double now = ZuPush::NowUnix();
    const DateTime today = DateTime::Today();
    bool pushedBack = false;
    if (ZuPush::basePushIsOpen() && ZuPush::rewardPushIsOpen()) {
        const double due = ZuPush::LocalDueTime(today, 0, 19, 35);
        const int claimed = FinishedAndClaimedCount();
        if (due > now && (claimed == 1 || claimed == 2)) {
            ZuPush::SchedulePush(kDailyTaskPushId, due, ZuPush::FormatPushStr(Loc::Get("DailyTaskPush")));
            pushedBack = true;
        }
    }
    if (!ZuPush::basePushIsOpen() || !ZuPush::commonPushIsOpen()) return;
    // A goals reminder set for 19:35 takes this evening's place, so the nightly series then starts
    // tomorrow.
    int first = pushedBack ? 1 : 0;
    // At 19:40 without a goals reminder first stays 0, today; at 20:00 it becomes 1, tomorrow.
    if (!(ZuPush::LocalDueTime(today, first, 19, 50) > now)) ++first;
    kNightly.Schedule(*this, [&](int k) { return ZuPush::LocalDueTime(today, first + k, 19, 50); });
}
