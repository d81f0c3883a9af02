#pragma once
// Turns its object about y toward targetAngleY over flipTime; with restore it snaps back to the
// initial angle once the target is reached and then stops.
#include "engine/core/Component.h"

class FlipAction : public engine::Component {
public:
    float flipTime = 1;
    float targetAngleY = 0;
    bool restore = true;
    bool isLocal = true;

    void SetFlipInfo(float flipTime, float targetAngleY, bool restore, bool isLocal);

    void Start() override;
    void Update() override;

private:
    float AngleY() const;
    void SetAngleY(float y);

    float initAngleY = 0;
    float flipSpeed = 0;
    bool canFlip = true;
};
