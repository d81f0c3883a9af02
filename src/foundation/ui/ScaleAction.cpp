/*
 * Update moves the scale at a signed speed and flips the sign at either bound, while SetScaleInfo,
 * also called by Start, records the starting scale and derives that speed.
 */
#include "foundation/ui/ScaleAction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void ScaleAction::Start() { SetScaleInfo(scaleTime, scaleTo, times, restore, isScaleX, isScaleY); }

void ScaleAction::SetScaleInfo(float scaleTime_, float scaleTo_, int times_, bool restore_, bool isScaleX_, bool isScaleY_) {
    scaleTime = scaleTime_;
    scaleTo = scaleTo_;
    times = times_;
    restore = restore_;
    isScaleX = isScaleX_;
    isScaleY = isScaleY_;
    const engine::Vector3 s = transform()->localScale();
    initScale = isScaleX ? s.x : s.y;
    // Units per second, negative when scaleTo is the smaller: 1 to 1.5 in 1 s gives 0.5. scaleTime
    // must not be zero.
    scaleSpeed = (scaleTo - initScale) / scaleTime;
}

void ScaleAction::Update() {
    engine::Transform* t = transform();
    const engine::Vector3 s = t->localScale();
    const float b = isScaleX ? s.x : s.y;
    if (times > 0 || times == -1) {
        const float lo = std::min(initScale, scaleTo), hi = std::max(initScale, scaleTo);
        const float c = std::clamp(b + engine::Time::deltaTime() * scaleSpeed, lo, hi);
        // Each bound reached uses up one turn, so out and back takes times = 2; -1 is never
        // counted down.
        if (c >= hi || c <= lo) {
            scaleSpeed = -scaleSpeed;
            if (times > 0) --times;
        }
        t->set_localScale({isScaleX ? c : s.x, isScaleY ? c : s.y, 1});
        return;
    }
    // The tolerance stops the write from repeating every frame once the scale is back.
    if (restore && std::abs(b - initScale) > 1e-5f) t->set_localScale({initScale, initScale, 1});
}
