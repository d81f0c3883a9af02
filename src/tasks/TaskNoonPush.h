#pragma once
// The noon reminders: a one-time next-day reminder at 12:35 after a day with wins (11500) and four
// Saturday reminders at 12:35 (11700..11703) whose texts carry on where the delivered ones left off.
#include "tasks/BasicTaskCreator.h"

class TaskNoonPush : public BasicTaskCreator<TaskNoonPush> {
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

    void OnAccept() override {}
    void OnStart() override { CountDeliveries(); }
    void OnEnterBackground() override { Reschedule(); }
    void OnEnterForeground() override { CountDeliveries(); }
    void OnAppQuit() override { Reschedule(); }
    void OnRefreshPush() override { Reschedule(); }

private:
    void CountDeliveries() const;
    void Reschedule() const;
    // The stored index, read modulo the four texts.
    int StrIndex() const;
};
