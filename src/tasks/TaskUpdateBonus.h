#pragma once
// The update bonus. Its popup comes with its own work.
#include "tasks/BasicTaskCreator.h"

class TaskUpdateBonus : public BasicTaskCreator<TaskUpdateBonus> {
public:
    TaskUpdateBonus() {
        taskId = TaskID::UpdateBonus;
        taskName = "UpdateBonus";
        taskAppLaunchPriority = TaskAppLaunchPriority::UpdateBonus;
    }
};
