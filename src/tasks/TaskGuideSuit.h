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

    // The guide's step (task setting "Step", -2 before it starts); -1 once finished, which the
    // settings dialog marks when the player picks a suit mode there.
    int step() const { return GetSettingInt("Step", -2); }
    void set_step(int v) { SetSettingInt("Step", v, false, true); }
};
