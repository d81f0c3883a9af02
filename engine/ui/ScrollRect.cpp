/*
 * Moves the content by its anchored position and measures the result in the view's local space.
 * Bounds supplies both rectangles, and Overshoot turns them into the shift that would bring the
 * content back; dragging, the wheel and the per-frame step all build on it. LateUpdate springs
 * back or coasts when no drag is on, samples the speed during one, and ends with Notify, so
 * listeners hear of drag and wheel moves once per frame.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result keeps the sign and stays below viewSize however far the pull goes: 100 past the
    // edge of a 200 view gives (1 - 1 / 1.275) * 200, about 43.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// Critically damped spring towards target (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x), the decay of the spring over this step.
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that would cross the target lands on it with zero velocity, so the spring does not
    // swing past.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

bool ScrollRect::Bounds(Rect& cb, Rect& vb) const {
    RectTransform* c = content.get();
    RectTransform* v = View();
    if (!c || !v) return false;
    vb = v->rect();
    Vector3 w[4];
    c->GetWorldCorners(w);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (auto& p : w) {
        // Taking the extremes of all four corners gives an enclosing box even when the content is
        // rotated or scaled against the view.
        const Vector3 l = v->InverseTransformPoint(p);
        x0 = std::min(x0, l.x); x1 = std::max(x1, l.x);
        y0 = std::min(y0, l.y); y1 = std::max(y1, l.y);
    }
    cb = Rect::MinMax(x0, y0, x1, y1);
    return true;
}

Vector2 ScrollRect::Overshoot(const Vector2& delta) const {
    Rect cb, vb;
    if (!Bounds(cb, vb) || movementType == MovementType::Unrestricted) return {};
    Vector2 out;
    const Vector2 pivot = content->pivot();
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        float mn = At(cb.min(), a) + At(delta, a), mx = At(cb.max(), a) + At(delta, a);
        const float excess = At(vb.size(), a) - (mx - mn);
        if (excess > 0) {  // content smaller than the view: it rests at its pivot's side
            // Widening to the view's size lets the edge tests below serve small content too.
            // Content 60 high in a view of 100 with pivot 1 has its lower side moved down by 40,
            // so it rests at the top.
            mn -= excess * At(pivot, a);
            mx += excess * (1 - At(pivot, a));
        }
        if (mn > At(vb.min(), a)) At(out, a) = At(vb.min(), a) - mn;
        else if (mx < At(vb.max(), a)) At(out, a) = At(vb.max(), a) - mx;
    }
    return out;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return {};
    Vector2 out;
    for (int a = 0; a < 2; ++a) {
        // With content from -50 to 250 and a view from 0 to 100, 200 is hidden and the position is
        // 50 / 200 = 0.25. With nothing hidden there is no range to divide by.
        const float hidden = At(cb.size(), a) - At(vb.size(), a);
        if (hidden <= 0) At(out, a) = At(vb.min(), a) > At(cb.min(), a) ? 1.f : 0.f;
        else At(out, a) = (At(vb.min(), a) - At(cb.min(), a)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalized(int axis, float v) {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return;
    const float hidden = At(cb.size(), axis) - At(vb.size(), axis);
    const float wantMin = At(vb.min(), axis) - v * hidden;
    Vector2 pos = content->anchoredPosition();
    At(pos, axis) += wantMin - At(cb.min(), axis);
    content->set_anchoredPosition(pos);
    // Keeps LateUpdate from reading this jump as drag speed.
    m_prevPosition = pos;
    Notify();
}

void ScrollRect::set_normalizedPosition(const Vector2& p) {
    SetNormalized(0, p.x);
    SetNormalized(1, p.y);
}

void ScrollRect::SetContentPosition(Vector2 p) {
    if (!horizontal) p.x = content->anchoredPosition().x;
    if (!vertical) p.y = content->anchoredPosition().y;
    if (!(p == content->anchoredPosition())) content->set_anchoredPosition(p);
}

void ScrollRect::Notify() {
    const Vector2 n = normalizedPosition();
    if (n == m_lastNormalized) return;
    // Stored before the call, so a listener that sets the same position again does not start
    // another round.
    m_lastNormalized = n;
    SafeCall(TypeName() + ".onValueChanged", [&] { onValueChanged.Invoke(n); });
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content || !isActiveAndEnabled()) return;
    View()->ScreenPointToLocalPoint(e.position, m_pointerStart);
    m_contentStart = content->anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_dragging || !content) return;
    Vector2 local;
    if (!View()->ScreenPointToLocalPoint(e.position, local)) return;
    // Measured from the start of the drag, so the damping below does not build up from event to
    // event.
    Vector2 pos = m_contentStart + (local - m_pointerStart);
    const Vector2 over = Overshoot(pos - content->anchoredPosition());
    pos = pos + over;
    if (movementType == MovementType::Elastic) {
        const Vector2 vs = View()->rect().size();
        // The position now sits at the edge; this lets it out again by the damped part of the
        // pull.
        if (over.x != 0) pos.x -= RubberDelta(over.x, vs.x);
        if (over.y != 0) pos.y -= RubberDelta(over.y, vs.y);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content || !isActiveAndEnabled()) return;
    Vector2 d = e.scrollDelta;
    d.y = -d.y;
    // With one axis enabled, the stronger wheel direction drives it: (3, -1) scrolls vertically by
    // 3.
    if (vertical && !horizontal) { if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x; d.x = 0; }
    if (horizontal && !vertical) { if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y; d.y = 0; }
    Vector2 pos = content->anchoredPosition() + d * scrollSensitivity;
    if (movementType == MovementType::Clamped) pos = pos + Overshoot(pos - content->anchoredPosition());
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = Overshoot();
    if (!m_dragging && dt > 0 && (!(offset == Vector2{}) || !(velocity == Vector2{}))) {
        Vector2 pos = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && At(offset, a) != 0) {
                float v = At(velocity, a);
                // The spring starts with the current velocity, so a flick can carry on past the
                // edge before it returns.
                At(pos, a) = SmoothDamp(At(pos, a), At(pos, a) + At(offset, a), v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
                At(velocity, a) = v;
            } else if (inertia) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // 0.135 keeps 13.5%.
                At(velocity, a) *= std::pow(decelerationRate, dt);
                if (std::fabs(At(velocity, a)) < 1) At(velocity, a) = 0;
                At(pos, a) += At(velocity, a) * dt;
            } else {
                At(velocity, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped) pos = pos + Overshoot(pos - c->anchoredPosition());
        SetContentPosition(pos);
    }
    if (m_dragging && inertia && dt > 0) {
        const Vector2 now = (c->anchoredPosition() - m_prevPosition) / dt;
        // Blending smooths uneven pointer steps: at 60 frames per second each frame moves the
        // velocity a sixth of the way.
        velocity = Vector2{Lerp(velocity.x, now.x, std::min(1.f, dt * 10)), Lerp(velocity.y, now.y, std::min(1.f, dt * 10))};
    }
    m_prevPosition = c->anchoredPosition();
    Notify();
}

}  // namespace engine
