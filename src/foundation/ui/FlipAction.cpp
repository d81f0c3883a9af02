/*
 * SetFlipInfo, also run by Start, measures the current angle and derives a signed speed in degrees
 * per second; Update steps the angle by it until the target is met. Each write sets the x and z
 * angles to zero.
 */
#include "foundation/ui/FlipAction.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void FlipAction::Start() { SetFlipInfo(flipTime, targetAngleY, restore, isLocal); }

// The angle at the time of the call becomes the one that restore returns to.
void FlipAction::SetFlipInfo(float flipTime_, float targetAngleY_, bool restore_, bool isLocal_) {
    flipTime = flipTime_;
    targetAngleY = targetAngleY_;
    restore = restore_;
    isLocal = isLocal_;
    initAngleY = AngleY();
    canFlip = true;
    flipSpeed = (targetAngleY - initAngleY) / flipTime;
}

float FlipAction::AngleY() const { return isLocal ? transform()->localEulerAngles().y : transform()->eulerAngles().y; }

void FlipAction::SetAngleY(float y) {
    if (isLocal)
        transform()->set_localEulerAngles({0, y, 0});
    else
        transform()->set_eulerAngles({0, y, 0});
}

void FlipAction::Update() {
    const float a = AngleY();
    // Angles read back from the rotation are not exact: within a thousandth of a degree is there.
    const bool reached = std::abs(targetAngleY - a) < 1e-3f;
    if (canFlip && !reached && flipSpeed * (targetAngleY - a) > 0) {
        float next = a + engine::Time::deltaTime() * flipSpeed;
        // Turning from 0 to 180 in 1 s, a 0.02 s step from 179 gives 182.6; the product is
        // negative, so the angle stops at 180.
        if ((targetAngleY - next) * flipSpeed < 0) next = targetAngleY;  // would pass it
        SetAngleY(next);
    } else if (restore && std::abs(a - initAngleY) > 1e-3f) {
        SetAngleY(initAngleY);
        canFlip = false;
    }
}
