#pragma once
// The noon reminders: a one-time next-day reminder at 12:35 after a day with wins (11500) and four
// Saturday reminders at 12:35 (11700..11703) whose texts carry on where the delivered ones left off.
#include "tasks/PushSeries.h"

class TaskNoonPush : public PushTaskCreator<TaskNoonPush> {
public:
    static constexpr int kNextDayNoonPushId = 11500;
    static constexpr int kSaturdayNoonPushId = 11700;
    static constexpr int kWeeks = 4;
    static constexpr const char* kNextNoonIsPushedName = "NextNoonIsPushed";
    static constexpr const char* kSatNoonPushStrIndexName = "SatNoonPushStrIndex";

    TaskNoonPush() {
        taskId = TaskID::NoonPush;
        taskName = "NoonPush";
    }

    static int GetNextDayNoonPushId() { return kNextDayNoonPushId; }
    static int GetSaturdayNoonPushIdOfWeek(int week) { return kSaturdayNoonPushId + week; }

private:
    static constexpr PushSeries kSaturdays{kSaturdayNoonPushId, kWeeks, kSatNoonPushStrIndexName, "SatNoonPush",
                                           KrSta::NoticeType::SaturdayNoon};
    void CountDeliveries() const override;
    void Reschedule() const override;
};
