#pragma once
// The daily goals. Goals and chests come with their own work.
#include "tasks/BasicTaskCreator.h"

class TaskDailyGoals : public BasicTaskCreator<TaskDailyGoals> {
public:
    TaskDailyGoals() {
        taskId = TaskID::DailyGoals;
        taskName = "DailyGoals";
        taskAppLaunchPriority = TaskAppLaunchPriority::DailyGoals;
    }
};
