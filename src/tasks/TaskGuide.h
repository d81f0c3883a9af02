#pragma once
// The tutorial guides. The guides come with their own work.
#include <string>

#include "tasks/BasicTaskCreator.h"

class TaskGuide : public BasicTaskCreator<TaskGuide> {
public:
    TaskGuide() {
        taskId = TaskID::Guide;
        taskName = "Guide";
        taskAppLaunchPriority = TaskAppLaunchPriority::Guide;
    }

    // Shows the one-time guide of the tag when it is due and marks it done when it ends. Nothing
    // yet: the guides come with their own work.
    void CheckAndShowSingleTimeGuide(const std::string& guideTag, int targetLevel, bool isForce) {
        (void)guideTag;
        (void)targetLevel;
        (void)isForce;
    }
};
