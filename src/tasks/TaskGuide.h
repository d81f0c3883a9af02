#pragma once
// The tutorial guides. The guides come with their own work.
#include "tasks/BasicTaskCreator.h"

class TaskGuide : public BasicTaskCreator<TaskGuide> {
public:
    TaskGuide() {
        taskId = TaskID::Guide;
        taskName = "Guide";
        taskAppLaunchPriority = TaskAppLaunchPriority::Guide;
    }
};
