/*
 * Copies the target's x and y but keeps its own z, so following never changes the object's depth.
 */
#include "foundation/ui/CameraFollow.h"

#include "engine/core/Transform.h"

void CameraFollow::Awake() { m_transform = transform(); }

void CameraFollow::LateUpdate() {
    engine::Transform* t = m_transform.get();
    engine::Transform* target = player.get();
    if (!follow || !t || !target) return;
    const engine::Vector3 p = target->position();
    t->set_position({p.x, p.y, t->position().z});
}
