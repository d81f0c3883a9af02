#pragma once
// The tutorial guides. The guides come with their own work.
#include <string>
#include <vector>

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
    // Shows the single-time guide of the tag when it is due. Until the guides land this only
    // records the tags asked for, in order.
    void CheckAndShowSingleTimeGuide(const std::string& tag, int targetLevel, bool isForce) {
        (void)targetLevel;
        (void)isForce;
        askedSingleTimeGuides.push_back(tag);
    }
    std::vector<std::string> askedSingleTimeGuides;
};
