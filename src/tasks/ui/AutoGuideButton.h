#pragma once
// A guide target that asks for its own single-time guide whenever it is enabled.
#include "tasks/ui/GuideButton.h"

class AutoGuideButton : public GuideButton {
public:
    int targetLevel = 0;
    bool isForce = false;

    void OnEnable() override;
};
