/*
 * Start records the resting position, and Update swings around the bounds until the timer runs
 * out, then writes that position back on every later frame.
 */
#include "foundation/ui/MoveLoop.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

// Turns the velocity at a bound, putting the coordinate on it.
void Bounce(float& coordinate, float& velocity, float lo, float hi) {
    if (coordinate >= hi) {
        coordinate = hi;
        velocity = -velocity;
    } else if (coordinate <= lo) {
        coordinate = lo;
        velocity = -velocity;
    }
}

}  // namespace

void MoveLoop::Start() {
    oriPos = transform()->localPosition();
    m_started = true;
    // Under an unrotated parent of scale 2, a velocity of 10 becomes 20, still 10 local units a
    // second.
    if (engine::Transform* parent = transform()->parent()) {
        velocityX *= parent->localScale().x;
        velocityY *= parent->localScale().y;
    }
}

void MoveLoop::Update() {
    engine::Transform* t = transform();
    if (timer <= 0) {
        t->set_localPosition(oriPos);
        return;
    }
    const float dt = engine::Time::deltaTime();
    timer -= dt;
    engine::Vector3 p = t->localPosition();
    // The bounds are checked before the step, so an overshoot lasts one frame.
    if (velocityX != 0) Bounce(p.x, velocityX, minX, maxX);
    if (velocityY != 0) Bounce(p.y, velocityY, minY, maxY);
    t->set_localPosition(p);
    // Along its own axes.
    const engine::Vector3 step = t->rotation() * engine::Vector3{velocityX * dt, velocityY * dt, 0};
    t->set_position(t->position() + step);
}

void MoveLoop::OnDestroy() {
    // Without Start, oriPos holds no recorded position to return to.
    if (m_started) transform()->set_localPosition(oriPos);
}
