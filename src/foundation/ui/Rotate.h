#pragma once
// Turns its object about its own z axis for rotateTime seconds (or forever), clockwise on screen
// for a positive speed, then puts the starting angles back.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class Rotate : public engine::Component {
public:
    bool forever = false;
    float rotateTime = 0;
    int rotateSpeed = 60;
    int direction = 1;
    float speedFactor = 1;

    // The z change of one step of dt seconds.
    float GetRotateDegrees(float dt) const;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> m_transform;
    engine::Vector3 oriLocalEulerAngles;
};
