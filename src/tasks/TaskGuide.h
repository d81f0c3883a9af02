#pragma once
// The tutorial guides. The guides come with their own work; until then none is ever running.
#include <string>

#include "tasks/BasicTaskCreator.h"

class TaskGuide : public BasicTaskCreator<TaskGuide> {
public:
    TaskGuide() {
        taskId = TaskID::Guide;
        taskName = "Guide";
        taskAppLaunchPriority = TaskAppLaunchPriority::Guide;
    }

    // The one-time guide `guideTag` for `targetLevel` has started and not finished.
    static bool IsSingleTimeGuideWorking(const std::string& guideTag, int targetLevel) {
        (void)guideTag;
        (void)targetLevel;
        return false;
    }
};
