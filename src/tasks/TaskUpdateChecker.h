#pragma once
// The update checker: registered, and does nothing.
#include "tasks/framework/BasicTaskCreator.h"

class TaskUpdateChecker : public BasicTaskCreator<TaskUpdateChecker> {
public:
    TaskUpdateChecker() {
        taskId = TaskID::UpdateChecker;
        taskName = "UpdateChecker";
        taskMinLevel = 1;
    }
};
