#pragma once
// Placement in the hierarchy: parent, children, local position, rotation and scale.
// Children are owned by their parent's transform; root objects by the world.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/VisibleState.h"

namespace engine {

class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const { return m_parent; }
    // Moves this object under p (null: to the scene root). With worldPositionStays the world
    // placement is kept, else the local one.
    void SetParent(Transform* p, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int i) const;
    // A child by name or a path of names below this transform, active or not.
    Transform* Find(const std::string& path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int i);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root();

    const Vector3& localPosition() const { return m_localPosition; }
    // Whether this is a RectTransform, answered without a dynamic_cast (layout asks it every frame).
    bool isRectTransform() const { return m_isRect; }
    virtual void set_localPosition(const Vector3& p) {
        if (p == m_localPosition) return;
        m_localPosition = p;
        VisibleState::Moved(this);
    }
    const Quaternion& localRotation() const { return m_localRotation; }
    void set_localRotation(const Quaternion& q) {
        if (q == m_localRotation) return;
        m_localRotation = q;
        VisibleState::Changed();
    }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void set_localEulerAngles(const Vector3& e) { set_localRotation(Quaternion::Euler(e)); }
    const Vector3& localScale() const { return m_localScale; }
    void set_localScale(const Vector3& s) {
        if (s == m_localScale) return;
        m_localScale = s;
        VisibleState::Changed();
    }

    // World placement composed through the parents.
    virtual Vector3 position() const;
    virtual void set_position(const Vector3& p);
    Quaternion rotation() const;
    void set_rotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void set_eulerAngles(const Vector3& e) { set_rotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;

    const std::vector<std::shared_ptr<GameObject>>& children() const { return m_children; }

protected:
    // Lets a derived transform take over the state of the one it replaces.
    virtual void CopyFrom(const Transform& o);
    // After SetParent has moved this object (a RectTransform re-anchors to the new parent).
    virtual void OnParentChanged(bool worldPositionStays) {}

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
    bool m_isRect = false;

private:
    friend class GameObject;
    friend class World;
    Transform* m_parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> m_children;
};

}  // namespace engine
