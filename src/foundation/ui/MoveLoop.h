#pragma once
// Moves its object back and forth between bounds on x and y for `timer` seconds, then puts it
// back where it started (also when destroyed). Velocities are scaled by the parent's scale.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class MoveLoop : public engine::Component {
public:
    float velocityX = 0, minX = 0, maxX = 0;
    float velocityY = 0, minY = 0, maxY = 0;
    float timer = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Vector3 oriPos;
    bool m_started = false;
};
