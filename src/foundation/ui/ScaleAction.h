#pragma once
// Pulses the scale between its initial value and scaleTo, `times` turns (-1: forever), then,
// with restore, puts the initial scale back.
#include "engine/core/Component.h"

class ScaleAction : public engine::Component {
public:
    float scaleTime = 1;
    float scaleTo = 1.5f;
    int times = 0;
    bool restore = true;
    bool isScaleX = true;
    bool isScaleY = true;

    void SetScaleInfo(float scaleTime, float scaleTo, int times, bool restore, bool isScaleX, bool isScaleY);

    void Start() override;
    void Update() override;

private:
    float initScale = 1;
    float scaleSpeed = 0;
};
