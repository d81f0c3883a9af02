/*
 * Each frame Update either multiplies a small z turn onto the local rotation or, once time is up,
 * writes back the angles Start saved.
 */
#include "foundation/ui/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

// With the defaults, 0.5 s gives -(1 * 60 * 1 * 0.5) = -30 degrees.
float Rotate::GetRotateDegrees(float dt) const { return -(speedFactor * rotateSpeed * direction * dt); }

void Rotate::Start() {
    m_transform = transform();
    oriLocalEulerAngles = transform()->localEulerAngles();
}

void Rotate::Update() {
    engine::Transform* t = m_transform.get();
    if (!t) return;
    if (rotateTime > 0 || forever) {
        const float dt = engine::Time::deltaTime();
        rotateTime -= dt;
        t->set_localRotation(t->localRotation() * engine::Quaternion::Euler(0, 0, GetRotateDegrees(dt)));
    } else {
        t->set_localEulerAngles(oriLocalEulerAngles);
    }
}
