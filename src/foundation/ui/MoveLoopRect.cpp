/*
 * Start takes the resting position as the centre of the swing, and Update runs the two axes
 * through Step independently.
 */
#include "foundation/ui/MoveLoopRect.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace {

void Step(float& v, float& velocity, float origin, float offset, float dt) {
    if (velocity == 0) return;
    // With origin 100 and offset 20, a value of 123 is put back to 120 and the reversed velocity
    // applies in this same frame.
    if (v >= origin + offset) {
        v = origin + offset;
        velocity = -velocity;
    } else if (v <= origin - offset) {
        v = origin - offset;
        velocity = -velocity;
    }
    v += velocity * dt;
}

}  // namespace

void MoveLoopRect::Start() {
    if (engine::RectTransform* rt = rectTrans.get()) oriPos = rt->anchoredPosition();
}

void MoveLoopRect::Update() {
    engine::RectTransform* rt = rectTrans.get();
    if (!rt) return;
    const float dt = engine::Time::deltaTime();
    engine::Vector2 p = rt->anchoredPosition();
    Step(p.x, velocityX, oriPos.x, offsetX, dt);
    Step(p.y, velocityY, oriPos.y, offsetY, dt);
    rt->set_anchoredPosition(p);
}
