#pragma once
// The daily goals. Goals and chests come with their own work; until then none is ever finished.
#include <functional>

#include "tasks/BasicTaskCreator.h"

class TaskDailyGoals : public BasicTaskCreator<TaskDailyGoals> {
public:
    using DailyGoalFinishedCallback = std::function<void()>;

    TaskDailyGoals() {
        taskId = TaskID::DailyGoals;
        taskName = "DailyGoals";
        taskAppLaunchPriority = TaskAppLaunchPriority::DailyGoals;
    }

    // Today's goals both finished and claimed, 0..3.
    int finishedAndClaimedCount() const { return 0; }
    // Opens the claim dialog after delayTime when a finished goal is unclaimed; with none the
    // callback runs at once.
    void ProcessDailyGoals(float delayTime, DailyGoalFinishedCallback finishedCallback) {
        (void)delayTime;
        if (finishedCallback) finishedCallback();
    }
};
