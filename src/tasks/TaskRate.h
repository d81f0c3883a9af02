#pragma once
// The rating prompt, accepted from the sixth win on. Its prompt comes with its own work.
#include "tasks/BasicTaskCreator.h"

class TaskRate : public BasicTaskCreator<TaskRate> {
public:
    TaskRate() {
        taskId = TaskID::Rate;
        taskName = "Rate";
        taskMinLevel = 7;
    }
};
