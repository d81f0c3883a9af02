#include "tasks/TaskNightPush.h"

#include <string>

#include "foundation/services/Loc.h"
#include "foundation/storage/DateTime.h"
#include "platform/push/ZuPush.h"
#include "tasks/TaskDailyGoals.h"

int TaskNightPush::FinishedAndClaimedCount() {
    if (finishedAndClaimedCountForTests) return finishedAndClaimedCountForTests();
    const TaskDailyGoals* goals = TaskDailyGoals::S();
    return goals ? goals->finishedAndClaimedCount() : 0;
}

int TaskNightPush::StrIndex() const {
    const int i = GetSettingInt(kNightPushStrIndexName, 0) % kNights;
    return i < 0 ? i + kNights : i;
}

void TaskNightPush::CountDeliveries() const {
    const double now = ZuPush::NowUnix();
    ZuPush::CheckRetain(kDailyTaskPushId, KrSta::NoticeType::DailyTask, now);
    int delivered = 0;
    for (int k = 0; k < kNights; ++k)
        if (ZuPush::CheckRetain(GetNormalNightPushIdOfDay(k), KrSta::NoticeType::NormalNight, now)) ++delivered;
    if (delivered > 0) SetSettingInt(kNightPushStrIndexName, (StrIndex() + delivered) % kNights, false, false);
}

void TaskNightPush::Reschedule() const {
    if (!ZuPush::GetSystemPushIsOpen()) return;
    ZuPush::CancelPush(kDailyTaskPushId);
    for (int k = 0; k < kNights; ++k) ZuPush::CancelPush(GetNormalNightPushIdOfDay(k));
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
    int first = pushedBack ? 1 : 0;
    if (!(ZuPush::LocalDueTime(today, first, 19, 50) > now)) ++first;
    int i = StrIndex();
    for (int k = 0; k < kNights; ++k) {
        const std::string term = "DailyNightPush" + std::to_string(i + 1);
        ZuPush::SchedulePush(GetNormalNightPushIdOfDay(k), ZuPush::LocalDueTime(today, first + k, 19, 50),
                             ZuPush::FormatPushStr(Loc::Get(term)));
        i = (i + 1) % kNights;
    }
}
