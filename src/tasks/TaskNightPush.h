#pragma once
// The evening reminder. Its scheduling comes with the reminders' own work.
#include "tasks/BasicTaskCreator.h"

class TaskNightPush : public BasicTaskCreator<TaskNightPush> {
public:
    TaskNightPush() {
        taskId = TaskID::NightPush;
        taskName = "NightPush";
    }
};
