#pragma once
// The update checker. Its checks come with its own work.
#include "tasks/BasicTaskCreator.h"

class TaskUpdateChecker : public BasicTaskCreator<TaskUpdateChecker> {
public:
    TaskUpdateChecker() {
        taskId = TaskID::UpdateChecker;
        taskName = "UpdateChecker";
    }
};
