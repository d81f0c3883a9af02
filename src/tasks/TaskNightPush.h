#pragma once
// The evening reminders: the daily-goals reminder at 19:35 (11400) while some but not all of
// today's goals are claimed, and thirty nightly reminders at 19:50 (11600..11629) whose texts carry
// on where the delivered ones left off.
#include <functional>

#include "tasks/PushSeries.h"

class TaskNightPush : public PushTaskCreator<TaskNightPush> {
public:
    static constexpr int kDailyTaskPushId = 11400;
    static constexpr int kNormalNightPushId = 11600;
    static constexpr int kNights = 30;
    static constexpr const char* kNightPushStrIndexName = "NightPushStrIndex";

    TaskNightPush() {
        taskId = TaskID::NightPush;
        taskName = "NightPush";
    }

    // Today's goals finished and claimed; the daily goals' own count unless a test sets another.
    static inline std::function<int()> finishedAndClaimedCountForTests;
    static int FinishedAndClaimedCount();

    static int GetDailyTaskPushId() { return kDailyTaskPushId; }
    static int GetNormalNightPushIdOfDay(int day) { return kNormalNightPushId + day; }

private:
    static constexpr PushSeries kNightly{kNormalNightPushId, kNights, kNightPushStrIndexName, "DailyNightPush",
                                         KrSta::NoticeType::NormalNight};
    void CountDeliveries() const override;
    void Reschedule() const override;
};
