#pragma once
// The noon reminder. Its scheduling comes with the reminders' own work.
#include "tasks/BasicTaskCreator.h"

class TaskNoonPush : public BasicTaskCreator<TaskNoonPush> {
public:
    TaskNoonPush() {
        taskId = TaskID::NoonPush;
        taskName = "NoonPush";
    }
};
