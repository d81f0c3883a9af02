/*
 * Creates scene objects, finds them by name, attaches components, swaps transforms and works out
 * whether an object is active together with its parents. That answer is cached per object against
 * a global epoch, so code that changes an active flag or a parent must call HierarchyChanged
 * before the state is read again. Lifecycle calls and registration go through the World.
 */
#include "engine/core/GameObject.h"

#include <sstream>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Empty pieces are dropped: "/A//B/" gives A and B, and "/" gives an empty list.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(path);
    while (std::getline(in, part, '/'))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// Depth first, testing an object before its children; an inactive or destroyed object hides its
// whole subtree. When the rest of the path fails below one match, the search goes on, so a later
// "A" that has a "B" can still answer "A/B".
GameObject* FindActiveByName(const std::vector<std::shared_ptr<GameObject>>& list, const std::string& name,
                             const std::vector<std::string>& rest) {
    for (auto& go : list) {
        if (go->isDestroyed() || !go->activeSelf()) continue;
        if (go->name() == name) {
            Transform* t = go->transform();
            bool ok = true;
            for (auto& r : rest) {
                Transform* next = nullptr;
                for (auto& c : t->children())
                    if (!c->isDestroyed() && c->activeSelf() && c->name() == r) { next = c->transform(); break; }
                if (!next) { ok = false; break; }
                t = next;
            }
            if (ok) return t->gameObject();
        }
        if (auto* found = FindActiveByName(go->transform()->children(), name, rest)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject::GameObject(const std::string& name) {
    m_name = name;
    m_transform = std::make_shared<Transform>();
    m_transform->m_gameObject = this;
    m_transform->set_name(name);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) {
    auto go = std::make_shared<GameObject>(name);
    // Taken before the move below leaves the shared pointer empty.
    GameObject* raw = go.get();
    World::S().AddRoot(std::move(go));
    return raw;
}

GameObject* GameObject::Find(const std::string& nameOrPath) {
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    std::vector<std::string> rest(parts.begin() + 1, parts.end());
    return FindActiveByName(World::S().roots(), parts[0], rest);
}

Component* GameObject::AttachComponent(std::shared_ptr<Component> c) {
    c->m_gameObject = this;
    c->set_name(m_name);
    // Listed before Awake runs, so Awake can already find the component through GetComponent.
    m_components.push_back(c);
    VisibleState::Changed();
    World::S().Register(c);
    Component* raw = c.get();
    if (activeInHierarchy()) {
        // Set before the call, so it stays set even when Awake throws and SafeCall swallows the
        // exception.
        raw->m_awoken = true;
        SafeCall(raw->TypeName() + ".Awake", [&] { raw->Awake(); });
        // Awake may have disabled or destroyed the component or deactivated the object, so all
        // three are checked again.
        if (raw->enabled() && !raw->isDestroyed() && activeInHierarchy()) World::S().CallEnable(raw);
    }
    return raw;
}

void GameObject::ReplaceTransform(std::shared_ptr<Transform> t) {
    // Keeps the old transform alive until DestroyNow at the end, after m_transform has let go of
    // it.
    auto old = m_transform;
    t->m_gameObject = this;
    t->set_name(m_name);
    t->CopyFrom(*old);
    t->m_parent = old->m_parent;
    t->m_children = std::move(old->m_children);
    // Children hold a raw pointer to their parent's transform and would go on pointing at the old
    // one. The parent's own list needs no change, as it holds game objects.
    for (auto& child : t->m_children) child->m_transform->m_parent = t.get();
    m_transform = std::move(t);
    old->m_parent = nullptr;
    HierarchyChanged();
    old->m_gameObject = nullptr;
    World::S().DestroyNow(old.get());
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Under an inactive parent the flag can change while the effective state stays false;
    // comparing before and after skips propagation then.
    const bool was = activeInHierarchy();
    m_activeSelf = active;
    // Must come before the second read, which would otherwise return the cached answer.
    HierarchyChanged();
    const bool now = activeInHierarchy();
    if (was != now) World::S().PropagateActive(this, now);
}

bool GameObject::activeInHierarchy() const { return !isDestroyed() && ChainActive(); }

bool GameObject::ChainActive() const {
    // The global epoch starts at 1 and an object's at 0, so the first query computes the answer.
    // The recursion fills the cache of the parents it visits too.
    if (m_chainEpoch == s_hierarchyEpoch) return m_chainActive;
    const Transform* p = m_transform ? m_transform->parent() : nullptr;
    m_chainActive = m_activeSelf && (!p || p->gameObject()->ChainActive());
    m_chainEpoch = s_hierarchyEpoch;
    return m_chainActive;
}

bool GameObject::SendMessage(const std::string& method, const std::string& arg) {
    bool any = false;
    // Iterates over a copy, since a called method may add components and so invalidate the member
    // list's iterators.
    auto comps = m_components;
    for (auto& c : comps)
        if (!c->isDestroyed() && c->HasMethod(method)) any = c->CallMethod(method, arg) || any;
    if (!any) Debug::LogError("SendMessage " + method + " has no receiver!");
    return any;
}

const GameObject* GameObject::ParentOf(const GameObject* g) {
    Transform* p = g->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

// The order is transform, own components, then children, so GetComponentInChildren prefers this
// object to its descendants. The active test is repeated per object, so an inactive child leaves
// out only its own subtree.
void GameObject::CollectComponents(std::vector<Component*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    out.push_back(m_transform.get());
    for (auto& c : m_components)
        if (!c->isDestroyed()) out.push_back(c.get());
    for (auto& child : m_transform->children())
        if (!child->isDestroyed()) child->CollectComponents(out, includeInactive);
}

}  // namespace engine
