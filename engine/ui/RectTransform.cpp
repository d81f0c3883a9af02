/*
 * Keeps two forms of one placement in step: the anchored position that layout sets and the local
 * position inherited from Transform. Setters of size, anchors and pivot go through Changed, which
 * outdates every stored rectangle and then runs Relayout from this element down. A move runs
 * Relayout alone, and set_localPosition works the anchored position back out. The screen-point
 * methods ask the root canvas whether a camera stands between pixels and world.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 Mul(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

Rect RectTransform::ParentRect() const {
    const Transform* p = parent();
    return p && p->isRectTransform() ? static_cast<const RectTransform*>(p)->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    // The reference point lies between the anchors at the pivot's fraction: in a parent from -100
    // to 100, anchors 0.25 and 0.75 with pivot 0.5 give 0.5, which is position 0.
    const Vector2 a{Lerp(m_anchorMin.x, m_anchorMax.x, m_pivot.x), Lerp(m_anchorMin.y, m_anchorMax.y, m_pivot.y)};
    return pr.min() + Mul(a, pr.size());
}

Rect RectTransform::rect() const {
    // Both epochs must match, because the size depends on the rectangles above and a change there
    // outdates this one too.
    if (m_rectEpoch == s_rectEpoch && m_rectHierarchy == GameObject::hierarchyEpoch()) return m_rect;
    const Rect pr = ParentRect();
    // In a parent 200 wide, anchors 0 and 1 with sizeDelta -20 give 200 * 1 - 20 = 180; pivot 0.5
    // then puts the rectangle from -90 to 90.
    const Vector2 size = Mul(pr.size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    m_rect = {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    m_rectEpoch = s_rectEpoch;
    m_rectHierarchy = GameObject::hierarchyEpoch();
    return m_rect;
}

void RectTransform::Relayout() {
    const Vector2 ref = AnchorReference(ParentRect());
    // Written straight to the field, since set_localPosition would derive the anchored position
    // again.
    m_localPosition.x = ref.x + m_anchored.x;
    m_localPosition.y = ref.y + m_anchored.y;
    const Rect r = rect();
    // Child positions are relative to this pivot, so a pure move leaves them right and the walk
    // down stops here.
    if (!(r == m_lastRect)) {
        m_lastRect = r;
        RelayoutChildren();
    }
}

void RectTransform::RelayoutChildren() {
    for (auto& child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) rt->Relayout();
}

void RectTransform::set_localPosition(const Vector3& p) {
    if (p == m_localPosition) return;
    VisibleState::Moved(this);
    m_localPosition = p;
    const Vector2 ref = AnchorReference(ParentRect());
    m_anchored = {p.x - ref.x, p.y - ref.y};
}

// Setters return early when nothing changes: layout passes set the same values every frame, and a
// real change raises VisibleState.
void RectTransform::Changed() {
    // Must come before Relayout, or rect() would return the stored rectangle and the children
    // would not be re-placed.
    ++s_rectEpoch;
    VisibleState::Changed();
    Relayout();
}

void RectTransform::set_anchorMin(const Vector2& v) { if (!(v == m_anchorMin)) { m_anchorMin = v; Changed(); } }
void RectTransform::set_anchorMax(const Vector2& v) { if (!(v == m_anchorMax)) { m_anchorMax = v; Changed(); } }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
    if (min == m_anchorMin && max == m_anchorMax) return;
    m_anchorMin = min;
    m_anchorMax = max;
    Changed();
}

void RectTransform::set_pivot(const Vector2& v) {
    if (v == m_pivot) return;
    m_pivot = v;
    m_lastRect = {-1e30f, 0, 0, 0};
    Changed();
}

void RectTransform::set_sizeDelta(const Vector2& v) { if (!(v == m_sizeDelta)) { m_sizeDelta = v; Changed(); } }
void RectTransform::set_anchoredPosition(const Vector2& v) {
    if (v == m_anchored) return;
    m_anchored = v;
    // A move: no rectangle changes.
    VisibleState::Moved(this);
    Relayout();
}

void RectTransform::set_pixelSnap(bool v) {
    if (v == m_pixelSnap) return;
    m_pixelSnap = v;
    VisibleState::Changed();
}

void RectTransform::set_anchoredPosition3D(const Vector3& v) {
    if (v.z != m_localPosition.z) {
        // When only the depth changes, set_anchoredPosition returns early, so the change is raised
        // here.
        m_localPosition.z = v.z;
        VisibleState::Changed();
    }
    set_anchoredPosition({v.x, v.y});
}

Vector2 RectTransform::offsetMin() const { return m_anchored - Mul(m_sizeDelta, m_pivot); }
Vector2 RectTransform::offsetMax() const { return m_anchored + Mul(m_sizeDelta, Vector2::one() - m_pivot); }

void RectTransform::set_offsetMin(const Vector2& v) {
    const Vector2 d = v - offsetMin();
    if (d == Vector2::zero()) return;
    // Moves the lower-left corner and keeps the upper-right one. With sizeDelta 100, position 0
    // and pivot 0.5, going from -50 to -30 gives d = 20, sizeDelta 80 and position 10, so
    // offsetMax stays 10 + 40 = 50.
    m_sizeDelta = m_sizeDelta - d;
    m_anchored = m_anchored + Mul(d, Vector2::one() - m_pivot);
    Changed();
}

void RectTransform::set_offsetMax(const Vector2& v) {
    const Vector2 d = v - offsetMax();
    if (d == Vector2::zero()) return;
    m_sizeDelta = m_sizeDelta + d;
    // Weighting by the pivot here keeps offsetMin where it was.
    m_anchored = m_anchored + Mul(d, m_pivot);
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRect();
    Vector2 sd = m_sizeDelta;
    // The anchor span already supplies part of the size: for 150 in a parent 200 wide with anchors
    // 0 and 1, sizeDelta becomes -50.
    if (axis == Axis::Horizontal)
        sd.x = size - pr.width * (m_anchorMax.x - m_anchorMin.x);
    else
        sd.y = size - pr.height * (m_anchorMax.y - m_anchorMin.y);
    set_sizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float a = fromEnd ? 1.f : 0.f;
    // The old values let several fields be written with one Changed at the end, or none when a
    // call repeats the same placement.
    const Vector2 amin = m_anchorMin, amax = m_anchorMax, sd = m_sizeDelta, ap = m_anchored;
    if (horizontal) {
        m_anchorMin.x = m_anchorMax.x = a;
        m_sizeDelta.x = size;
        // From the right edge with inset 10, size 50 and pivot 0.5, the position is -10 - 25 =
        // -35, which leaves the right side at -35 + 25 = -10.
        m_anchored.x = fromEnd ? -inset - size * (1 - m_pivot.x) : inset + size * m_pivot.x;
    } else {
        m_anchorMin.y = m_anchorMax.y = a;
        m_sizeDelta.y = size;
        m_anchored.y = fromEnd ? -inset - size * (1 - m_pivot.y) : inset + size * m_pivot.y;
    }
    if (amin == m_anchorMin && amax == m_anchorMax && sd == m_sizeDelta && ap == m_anchored) return;
    Changed();
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
    const Rect r = rect();
    out[0] = {r.xMin(), r.yMin(), 0};
    out[1] = {r.xMin(), r.yMax(), 0};
    out[2] = {r.xMax(), r.yMax(), 0};
    out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    GetLocalCorners(out);
    for (int i = 0; i < 4; ++i) out[i] = TransformPoint(out[i]);
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = this; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) return c;
    return nullptr;
}

Vector2 RectTransform::WorldToScreenPoint(const Vector3& world) const {
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    if (root && root->usesCamera()) return root->worldCamera->WorldToScreenPoint(world).xy();
    return world.xy();
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screen, Vector2& local) const {
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    Vector3 world{screen.x, screen.y, position().z};
    if (root && root->usesCamera()) {
        world = root->worldCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
        world.z = position().z;
    }
    // Intersect the view ray (along z) with the rectangle's plane, so tilted rectangles answer too.
    const Vector3 o = InverseTransformPoint(world);
    const Vector3 d = InverseTransformPoint(world + Vector3{0, 0, 1}) - o;
    // Seen edge-on, the ray never crosses the plane at one point, so the answer is true only if
    // the ray's start already lies in the plane. This also keeps the division below away from
    // zero.
    if (std::fabs(d.z) < 1e-6f) {
        local = o.xy();
        return std::fabs(o.z) < 1e-3f;
    }
    const float t = -o.z / d.z;
    local = {o.x + d.x * t, o.y + d.y * t};
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
    Vector2 local;
    if (!ScreenPointToLocalPoint(screen, local)) return false;
    const Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void RectTransform::CopyFrom(const Transform& o) {
    Transform::CopyFrom(o);
    // The replaced transform had no rectangle: keep its local position as the anchored one.
    const Rect pr = [&] {
        if (auto* p = dynamic_cast<const RectTransform*>(o.parent())) return p->rect();
        return Rect{};
    }();
    const Vector2 ref = AnchorReference(pr);
    m_anchored = {m_localPosition.x - ref.x, m_localPosition.y - ref.y};
    m_lastRect = {};
    ++s_rectEpoch;
    VisibleState::Changed();
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    ++s_rectEpoch;
    if (!worldPositionStays) {
        Relayout();  // keeps the anchored position under the new parent
    } else {
        // The local position is not touched on this path, but the new parent may give another
        // size, which the children must follow.
        const Rect r = rect();
        if (!(r == m_lastRect)) {
            m_lastRect = r;
            RelayoutChildren();
        }
    }
}

}  // namespace engine
