#pragma once
// Jitters the camera's viewport for shakeTime seconds once isShake is set: every 1 / fps seconds
// it moves by up to shakeDelta of the screen each way, and at the end it is put back whole.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class ScreenShake : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    float shakeTime = 0.5f;
    float shakeDelta = 0.01f;
    static constexpr float initFrameTime = 0.03f;
    static constexpr int fps = 20;
    // Starts a shake; cleared when it ends.
    static inline bool isShake = false;

    void Start() override;
    void Update() override;

private:
    float timer = 0;
    float frameTime = 0;
};
