#pragma once
// The seven-day sign-in. Its flags and popups come with the sign-in's own work.
#include "tasks/BasicTaskCreator.h"

class TaskDailySign : public BasicTaskCreator<TaskDailySign> {
public:
    TaskDailySign() {
        taskId = TaskID::DailySign;
        taskName = "DailySign";
        taskAppLaunchPriority = TaskAppLaunchPriority::DailySign;
    }
};
