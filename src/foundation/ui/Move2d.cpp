/*
 * Start fixes a constant velocity, Update adds it up frame by frame, and Stop snaps to the target
 * and destroys the component.
 */
#include "foundation/ui/Move2d.h"

#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Move2d::Start() {
    m_transform = transform();
    units = (to - transform()->localPosition().xy()) / duration;
}

void Move2d::Update() {
    if (stopped) return;
    delta += engine::Time::deltaTime();
    // Stop replaces the last step, so rounding in the summed steps never shows at the end point.
    if (delta > duration || std::abs(delta - duration) < 1e-5f) {
        Stop();
        return;
    }
    engine::Transform* t = m_transform.get();
    if (!t) return;
    const engine::Vector2 step = units * engine::Time::deltaTime();
    const engine::Vector3 p = t->localPosition();
    t->set_localPosition({p.x + step.x, p.y + step.y, p.z});
}

void Move2d::Stop() {
    delta = 0;
    stopped = true;
    // Stop can be called before Start has filled m_transform.
    if (engine::Transform* t = m_transform ? m_transform.get() : transform())
        t->set_localPosition({to.x, to.y, t->localPosition().z});
    engine::Destroy(this);
}
