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

    void Register(const std::shared_ptr<Component>& c) {
        m_components.push_back(c);
        m_unstarted.push_back(c);
        ++m_enables;
        m_updatersStale = true;
    }
    // A component was enabled: one waiting for its Start may be due.
    void NoteEnabled() { ++m_enables; }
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
    // Real seconds until an invoke or a routine is due (0: the next frame; infinity: none is).
    double SecondsUntilDue() const;

    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    // Calls f for each live component there was when the pass began, in creation order. The list is
    // walked in place, not copied: components added during the pass wait for the next one, and
    // those removed during it stay listed (and alive) until the outermost pass ends.
    template <class F>
    void ForEachComponent(F&& f) {
        Pass pass(*this);
        const size_t n = m_components.size();
        for (size_t i = 0; i < n && i < m_components.size(); ++i) {
            Component* c = m_components[i].get();
            if (!c->isDestroyed()) f(c);
        }
    }
    const std::vector<std::shared_ptr<Component>>& allComponents() const { return m_components; }

    void ResetForTests();

private:
    // A walk of the components under way: what is destroyed meanwhile stays listed (and alive)
    // until the outermost one ends.
    struct Pass {
        World& w;
        explicit Pass(World& world) : w(world) { ++w.m_passes; }
        ~Pass() { if (--w.m_passes == 0 && !w.m_removed.empty()) w.RemoveUnregistered(); }
    };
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
    void RemoveUnregistered();

    std::vector<std::shared_ptr<GameObject>> m_roots;
    std::vector<const GameObject*> m_persistent;
    std::vector<std::shared_ptr<Component>> m_components;
    // The components of m_components that may still have an Update, and a LateUpdate, in its order:
    // the frame's passes walk these, not every component there is (most have neither). Made again
    // when a component comes or goes; those found to have none are dropped after each pass.
    std::vector<Component*> m_updaters, m_lateUpdaters;
    bool m_updatersStale = true;
    template <class F>
    void ForEachUpdater(std::vector<Component*>& list, bool Component::*none, F&& f);
    int m_passes = 0;                         // ForEachComponent calls under way
    std::vector<const Component*> m_removed;  // unregistered during a pass, still listed
    std::vector<std::weak_ptr<Component>> m_unstarted;  // in creation order; Start has not run
    // Hierarchy epoch and enable count when m_unstarted was last looked through: while both stay,
    // none of its components can have become active and enabled.
    uint64_t m_enables = 0, m_startEpoch = 0, m_startEnables = 0;
    std::vector<std::shared_ptr<Object>> m_destroyQueue;
    std::vector<std::shared_ptr<InvokeEntry>> m_invokes;
    std::vector<std::shared_ptr<RoutineEntry>> m_routines;
};

}  // namespace engine
