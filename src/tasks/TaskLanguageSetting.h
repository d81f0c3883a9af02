#pragma once
// The language choice. Its prompt comes with its own work.
#include "tasks/BasicTaskCreator.h"

class TaskLanguageSetting : public BasicTaskCreator<TaskLanguageSetting> {
public:
    TaskLanguageSetting() {
        taskId = TaskID::LanguageSetting;
        taskName = "LanguageSetting";
        taskAppLaunchPriority = TaskAppLaunchPriority::LanguageSetting;
    }
};
