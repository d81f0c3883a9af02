#pragma once
// The idle reminder. Its scheduling comes with the reminders' own work.
#include "tasks/BasicTaskCreator.h"

class TaskIdlePush : public BasicTaskCreator<TaskIdlePush> {
public:
    TaskIdlePush() {
        taskId = TaskID::IdlePush;
        taskName = "IdlePush";
    }
};
