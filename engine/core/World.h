#pragma once
// The engine's registry of live objects: scene roots, components in creation order, pending
// invokes, routines and destroys. Internal to the engine; the game uses GameObject, Component,
// SceneManager and PlayerLoop.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

class World {
public:
    static World& S();

    void AddRoot(std::shared_ptr<GameObject> go);
    // Takes the owning pointer of go away from its current owner (root list or parent).
    std::shared_ptr<GameObject> Detach(GameObject* go);
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return m_roots; }
    void SetPersistent(GameObject* root);
    bool IsPersistent(const GameObject* root) const;

    void Register(const std::shared_ptr<Component>& c) { m_components.push_back(c); }
    void Unregister(const Component* c);

    // Active state changed for go's subtree: Awake/OnEnable or OnDisable as needed.
    void PropagateActive(GameObject* go, bool active);
    void CallEnable(Component* c);
    void CallDisable(Component* c);

    void QueueDestroy(Object* o);
    void DestroyNow(Object* o);
    void ProcessDestroys();
    void DestroyScene(bool includePersistent);

    // Invoke by name
    void AddInvoke(Component* c, const std::string& method, double due, float rate, bool repeat);
    void CancelInvokes(const Component* c, const std::string* method);
    bool IsInvoking(const Component* c, const std::string& method) const;
    void RunInvokes();

    // Routines
    Coroutine StartRoutine(Component* c, Routine r);
    void StopRoutine(const Coroutine& c);
    void StopRoutines(const Component* c);
    void RunRoutines();

    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    template <class F>
    void ForEachComponent(F&& f) {
        auto snapshot = m_components;
        for (auto& c : snapshot)
            if (!c->isDestroyed()) f(c.get());
    }
    const std::vector<std::shared_ptr<Component>>& allComponents() const { return m_components; }

    void ResetForTests();

private:
    struct InvokeEntry {
        std::weak_ptr<Object> owner;
        Component* component;
        std::string method;
        double due;
        float rate;
        bool repeat;
        bool cancelled = false;
    };
    struct RoutineEntry {
        std::weak_ptr<Object> owner;
        Component* component;
        std::shared_ptr<RoutineState> state;
    };
    void Resume(RoutineEntry& e);
    void DestroyGameObject(GameObject* go);
    void DestroyComponent(Component* c);
    void MarkDestroyed(GameObject* go);

    std::vector<std::shared_ptr<GameObject>> m_roots;
    std::vector<const GameObject*> m_persistent;
    std::vector<std::shared_ptr<Component>> m_components;
    std::vector<std::shared_ptr<Object>> m_destroyQueue;
    std::vector<std::shared_ptr<InvokeEntry>> m_invokes;
    std::vector<std::shared_ptr<RoutineEntry>> m_routines;
};

}  // namespace engine
