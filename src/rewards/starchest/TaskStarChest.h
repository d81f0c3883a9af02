#pragma once
// Star progress and chests. Its stars, chests and popups come with the star chest's own work.
#include "tasks/BasicTaskCreator.h"

class TaskStarChest : public BasicTaskCreator<TaskStarChest> {
public:
    TaskStarChest() {
        taskId = TaskID::StarChest;
        taskName = "StarChest";
        taskAppLaunchPriority = TaskAppLaunchPriority::StarChest;
    }
};
