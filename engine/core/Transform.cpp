/*
 * Moves objects between parents and converts placement between local and world space. Only local
 * values are stored; world ones are worked out on each call by recursing up the parents, so
 * nothing has to be refreshed when an ancestor moves. SetParent works with World, which hands over
 * ownership of the object and sends out the change of active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <sstream>

#include "engine/core/World.h"

namespace engine {

// Writes the fields directly and reports one change for all three. Parent and children are not
// taken over here.
void Transform::CopyFrom(const Transform& o) {
    m_localPosition = o.m_localPosition;
    m_localRotation = o.m_localRotation;
    m_localScale = o.m_localScale;
    VisibleState::Changed();
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    if (p == m_parent) return;
    for (Transform* a = p; a; a = a->m_parent)
        if (a == this) return;  // would make a cycle
    GameObject* go = gameObject();
    const bool wasActive = go->activeInHierarchy();
    // The world placement has to be read now: Detach clears m_parent, and from then on these would
    // give local values.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();

    auto owned = World::S().Detach(go);
    if (!owned) return;
    m_parent = p;
    GameObject::HierarchyChanged();
    if (p)
        p->m_children.push_back(std::move(owned));
    else
        World::S().AddRoot(std::move(owned));

    if (worldPositionStays) {
        set_position(wp);
        set_rotation(wr);
        const Vector3 ps = p ? p->lossyScale() : Vector3::one();
        // Divides the parent's scale out, so a world scale of 2 under a parent of 4 becomes 0.5
        // locally. An axis where the parent's scale is zero takes the world value as it is.
        set_localScale({ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z});
    }
    OnParentChanged(worldPositionStays);
    // The new parent may be inactive, or the old one may have been, so components get their enable
    // or disable callbacks only if the overall state really changed.
    const bool nowActive = go->activeInHierarchy();
    if (wasActive != nowActive) World::S().PropagateActive(go, nowActive);
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return m_children[i]->transform();
}

Transform* Transform::Find(const std::string& path) const {
    std::istringstream in(path);
    std::string part;
    const Transform* t = this;
    bool any = false;
    while (std::getline(in, part, '/')) {
        // Empty parts are skipped, so "/a//b" finds the same as "a/b".
        if (part.empty()) continue;
        any = true;
        const Transform* next = nullptr;
        // The first living child with the name is taken and there is no going back: if two
        // children are called "a", "a/b" is looked for under the first only.
        for (auto& c : t->m_children)
            if (!c->isDestroyed() && c->name() == part) { next = c->transform(); break; }
        if (!next) return nullptr;
        t = next;
    }
    // A path without any name in it gives null, not this transform.
    return any ? const_cast<Transform*>(t) : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!m_parent) {
        auto& roots = World::S().roots();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i].get() == gameObject()) return static_cast<int>(i);
        return 0;
    }
    for (size_t i = 0; i < m_parent->m_children.size(); ++i)
        if (m_parent->m_children[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    // Root objects keep their order; only children can be rearranged.
    if (!m_parent) return;
    auto& list = m_parent->m_children;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == gameObject(); });
    if (it == list.end()) return;
    const auto from = it - list.begin();
    auto owned = *it;
    list.erase(it);
    // The list is one shorter now, and its size is a valid place to insert: with three children
    // the highest index is 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    // Compared after clamping, so sending the last child to the end again reports no change.
    if (index != from) VisibleState::Changed();
    list.insert(list.begin() + index, std::move(owned));
}

// Any index past the end is clamped to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    // Scale, then rotation, then offset: without rotation, a point at 3 with scale 2 and position
    // 10 lands at 16 in the parent's space, and the parent carries it on from there.
    const Vector3 local = m_localPosition + m_localRotation * Vector3::Scale(m_localScale, p);
    return m_parent ? m_parent->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes the outermost ancestor first, then each level down to this one, in the reverse order
    // of TransformPoint.
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(world) : world;
    const Vector3 r = m_localRotation.Inverse() * (inParent - m_localPosition);
    // A zero scale flattens its axis and cannot be undone, so that coordinate comes back as 0
    // instead of infinity.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {div(r.x, m_localScale.x), div(r.y, m_localScale.y), div(r.z, m_localScale.z)};
}

Vector3 Transform::position() const { return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition; }

void Transform::set_position(const Vector3& p) {
    set_localPosition(m_parent ? m_parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const { return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation; }

void Transform::set_rotation(const Quaternion& q) {
    set_localRotation(m_parent ? m_parent->rotation().Inverse() * q : q);
}

Vector3 Transform::lossyScale() const {
    // Multiplies axis by axis and leaves rotation out, so below a rotated parent with uneven scale
    // it is only an approximation.
    return m_parent ? Vector3::Scale(m_parent->lossyScale(), m_localScale) : m_localScale;
}

}  // namespace engine
