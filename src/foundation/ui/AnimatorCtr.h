#pragma once
// Runs an animator in bursts: on for `duration` seconds out of every duration + interval, the
// first burst `delay` seconds after it is enabled (scaled time).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

class AnimatorCtr : public engine::Component {
public:
    float delay = 0;
    float duration = 0.3f;
    float interval = 3;
    // None: the object's own.
    engine::Ref<engine::Animator> animator;
    bool resetScaleWhenStop = false;
    bool resetRotationWhenStop = false;

    void Execute();
    void StopExe();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetAnimatorOn(bool on);

    engine::Vector3 localScale;
    engine::Vector3 localEulerAngles;
};
