/*
 * While the static isShake is set, Update counts timer down and moves the camera's rect at a fixed
 * pace; the flag is shared, so the first instance to finish ends the shake for all.
 */
#include "foundation/ui/ScreenShake.h"

#include <algorithm>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void ScreenShake::Start() {
    timer = shakeTime;
    frameTime = initFrameTime;
}

void ScreenShake::Update() {
    engine::Camera* camera = cam.get();
    if (!camera || !isShake || timer <= 0) return;
    const float dt = engine::Time::deltaTime();
    timer -= dt;
    if (timer <= 0) {
        camera->rect = {0, 0, 1, 1};
        isShake = false;
        // Rearmed here because Start does not run again for the next shake.
        timer = shakeTime;
        frameTime = initFrameTime;
        return;
    }
    frameTime += dt;
    if (frameTime > 1.f / fps) {
        frameTime = 0;
        const float r1 = engine::Random::value(), r2 = engine::Random::value();
        // Maps a random 0..1 to -1..1: 0.75 with shakeDelta 0.01 shifts by 0.005.
        camera->rect = {shakeDelta * (2 * r1 - 1), shakeDelta * (2 * r2 - 1), 1, 1};
    }
    // Between jitters nothing changes: a loop at rest wakes for the next one, or for the end.
    engine::PlayerLoop::WakeWithin(std::min(1.f / fps - frameTime, timer));
}
