#pragma once
// A scene object: a name, an active flag, a tag and layer, a transform and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/VisibleState.h"

namespace engine {

class Component;
class Transform;

class GameObject : public Object {
public:
    // Creates an object at the root of the active scene.
    static GameObject* Create(const std::string& name = "GameObject");
    // An active object by name anywhere, or by path "A/B/C" (A found by name, then children by name).
    static GameObject* Find(const std::string& nameOrPath);

    Transform* transform() const { return m_transform.get(); }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::shared_ptr<Component>>& components() const { return m_components; }

    void SetActive(bool active);
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    // Called wherever an active flag, a parent or a destruction changes (engine internals).
    static void HierarchyChanged() {
        ++s_hierarchyEpoch;
        VisibleState::Changed();
    }
    // Raised by every change that can change an object's activeInHierarchy.
    static uint64_t hierarchyEpoch() { return s_hierarchyEpoch; }

    const std::string& tag() const { return m_tag; }
    void set_tag(std::string t) {
        m_tag = std::move(t);
        VisibleState::Changed();  // the main camera is found by its tag
    }
    int layer() const { return m_layer; }
    void set_layer(int l) { m_layer = l; }

    // Calls the named method on every component of this object that has one; false when none had it.
    bool SendMessage(const std::string& method, const std::string& arg = {});

    // Swaps the transform for a derived kind (a RectTransform), keeping the hierarchy and placement.
    void ReplaceTransform(std::shared_ptr<Transform> t);

    GameObject(const std::string& name);  // use Create
    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    Component* AttachComponent(std::shared_ptr<Component> c);
    static const GameObject* ParentOf(const GameObject* g);
    void CollectComponents(std::vector<Component*>& out, bool includeInactive) const;
    std::shared_ptr<Transform> m_transform;
    std::vector<std::shared_ptr<Component>> m_components;
    bool m_activeSelf = true;
    // activeSelf of this object and all its parents, kept until any object's active flag, parent or
    // destruction changes: the loop asks it of every component several times a frame.
    mutable uint64_t m_chainEpoch = 0;
    mutable bool m_chainActive = false;
    static inline uint64_t s_hierarchyEpoch = 1;
    bool ChainActive() const;
    std::string m_tag = "Untagged";
    int m_layer = 0;
};

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(c);
        return c.get();
    } else {
        return static_cast<T*>(AttachComponent(std::move(c)));
    }
}

template <class T>
T* GameObject::GetComponent() const {
    if (auto t = dynamic_cast<T*>(m_transform.get())) return t;
    for (auto& c : m_components)
        if (!c->isDestroyed())
            if (auto t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(all, includeInactive);
    for (auto* c : all)
        if (auto t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> all;
    CollectComponents(all, includeInactive);
    std::vector<T*> out;
    for (auto* c : all)
        if (auto t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* g = this; g; g = ParentOf(g))
        if (auto t = g->GetComponent<T>()) return t;
    return nullptr;
}

}  // namespace engine
