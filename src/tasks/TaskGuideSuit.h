#pragma once
// The suit-mode guide (accepted from the start). Its popup comes with the guides' own work.
#include "tasks/BasicTaskCreator.h"

class TaskGuideSuit : public BasicTaskCreator<TaskGuideSuit> {
public:
    TaskGuideSuit() {
        taskId = TaskID::GuideSuit;
        taskName = "GuideSuit";
        taskMinLevel = 0;
    }
};
