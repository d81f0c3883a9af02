/*
 * Holds the root objects, components, invokes, routines and queued destroys, and runs the
 * component callbacks over them. Callbacks may add, stop or destroy things in the middle of a
 * pass, so passes walk copies or a fixed count, hold shared pointers to what they touch and look
 * at the state again before going on. Entries are flagged first as destroyed, cancelled or
 * finished, and leave their lists later. The order of a frame matters: RunStart comes before
 * RunUpdate, which skips components not started, and ProcessDestroys carries out what QueueDestroy
 * collected.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {

World& World::S() {
    static World w;
    return w;
}

void World::AddRoot(std::shared_ptr<GameObject> go) { m_roots.push_back(std::move(go)); }

// Takes go out of its parent's list or the root list and returns the ownership; unless the caller
// holds on to the result, the object may be freed. Returns null when the list does not have it. A
// root also stops being persistent, so one that is moved under a parent and back has to be marked
// again.
std::shared_ptr<GameObject> World::Detach(GameObject* go) {
    auto take = [&](std::vector<std::shared_ptr<GameObject>>& list) -> std::shared_ptr<GameObject> {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == go; });
        if (it == list.end()) return nullptr;
        auto owned = *it;
        list.erase(it);
        return owned;
    };
    Transform* parent = go->transform()->parent();
    auto owned = parent ? take(parent->m_children) : take(m_roots);
    if (!parent) m_persistent.erase(std::remove(m_persistent.begin(), m_persistent.end(), go), m_persistent.end());
    go->transform()->m_parent = nullptr;
    GameObject::HierarchyChanged();
    return owned;
}

void World::SetPersistent(GameObject* root) {
    // Only roots are listed, as DestroyScene asks about nothing else.
    if (!root || root->transform()->parent()) return;
    if (!IsPersistent(root)) m_persistent.push_back(root);
}

bool World::IsPersistent(const GameObject* root) const {
    return std::find(m_persistent.begin(), m_persistent.end(), root) != m_persistent.end();
}

void World::Unregister(const Component* c) {
    m_updatersStale = true;
    // While a pass runs, the removal is only noted. The updater lists hold raw pointers, and
    // m_components is what keeps those components in memory until RemoveUnregistered drops them.
    if (m_passes > 0) {
        m_removed.push_back(c);
        return;
    }
    auto it = std::find_if(m_components.begin(), m_components.end(), [&](auto& p) { return p.get() == c; });
    if (it != m_components.end()) m_components.erase(it);
}

void World::RemoveUnregistered() {
    m_updatersStale = true;
    auto removed = std::move(m_removed);
    m_removed.clear();
    // Sorted so that each component needs only a binary search: with 500 removed, about 9
    // comparisons instead of up to 500.
    std::sort(removed.begin(), removed.end());
    m_components.erase(std::remove_if(m_components.begin(), m_components.end(),
                                      [&](auto& p) { return std::binary_search(removed.begin(), removed.end(), p.get()); }),
                       m_components.end());
}

void World::CallEnable(Component* c) {
    if (c->m_onEnableCalled) return;
    // Set before the call, so a callback that enables the component again does not get a second
    // OnEnable. The flag also pairs the two callbacks: CallDisable does nothing unless it is set.
    c->m_onEnableCalled = true;
    SafeCall(c->TypeName() + ".OnEnable", [&] { c->OnEnable(); });
}

void World::CallDisable(Component* c) {
    if (!c->m_onEnableCalled) return;
    c->m_onEnableCalled = false;
    SafeCall(c->TypeName() + ".OnDisable", [&] { c->OnDisable(); });
}

// Carries a change of active state down the hierarchy, components first and then children. A child
// that is itself switched off is inactive before and after, so its whole branch is left out.
void World::PropagateActive(GameObject* go, bool active) {
    if (go->isDestroyed()) return;
    auto keep = go->shared_from_this();  // a callback may DestroyImmediate it
    // Copied, as callbacks may add or remove components while this runs.
    auto comps = go->m_components;
    for (auto& sp : comps) {
        Component* c = sp.get();
        if (c->isDestroyed()) continue;
        if (active) {
            if (!go->activeInHierarchy()) return;  // a callback switched it off again
            // Awake comes once, the first time the object is active, and even for a disabled
            // component; only OnEnable waits for enabled.
            if (!c->m_awoken) {
                c->m_awoken = true;
                SafeCall(c->TypeName() + ".Awake", [&] { c->Awake(); });
            }
            // Asked again because Awake itself may have disabled or destroyed the component or
            // switched the object off.
            if (c->enabled() && !c->isDestroyed() && go->activeInHierarchy()) CallEnable(c);
        } else {
            CallDisable(c);
            // Routines end when the object goes inactive. Invokes stay listed, and RunInvokes
            // decides about them when they come due.
            StopRoutines(c);
        }
    }
    if (go->isDestroyed()) return;
    auto children = go->transform()->children();
    for (auto& child : children)
        if (child->activeSelf()) PropagateActive(child.get(), active);
}

void World::QueueDestroy(Object* o) {
    if (!o || o->isDestroyed() || o->m_destroyPending) return;
    if (dynamic_cast<Transform*>(o)) {
        Debug::LogError("Destroying the transform component is not permitted; destroy the object instead.");
        return;
    }
    o->m_destroyPending = true;
    // The queue shares ownership, so the object stays in memory until ProcessDestroys even if its
    // owner lets go of it earlier.
    m_destroyQueue.push_back(o->shared_from_this());
}

void World::DestroyNow(Object* o) {
    if (!o || o->isDestroyed()) return;
    auto keep = o->shared_from_this();  // alive until we are done with it
    if (auto* go = dynamic_cast<GameObject*>(o))
        DestroyGameObject(go);
    else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponent(c);
    else
        o->m_destroyed = true;
    GameObject::HierarchyChanged();
}

void World::ProcessDestroys() {
    // Destroys queued by OnDestroy callbacks run in the same pass.
    while (!m_destroyQueue.empty()) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        // An object may be gone already by its turn: if a parent and its child are both queued,
        // the child goes with the parent and DestroyNow ignores its own entry.
        for (auto& o : queue) DestroyNow(o.get());
    }
}

void World::DestroyComponent(Component* c) {
    if (c->isDestroyed()) return;
    auto keep = c->shared_from_this();
    if (dynamic_cast<Transform*>(c)) {
        c->m_destroyed = true;  // replaced transform: no callbacks, no owner list
        return;
    }
    // OnDisable comes before OnDestroy. After DestroyGameObject has switched the hierarchy off
    // this normally does nothing; it matters when a single component is destroyed.
    CallDisable(c);
    c->m_destroyPending = true;
    // A component that never woke up gets no OnDestroy.
    if (c->m_awoken) SafeCall(c->TypeName() + ".OnDestroy", [&] { c->OnDestroy(); });
    // Set after the callbacks, so a Ref to this component still works inside its own OnDisable and
    // OnDestroy.
    c->m_destroyed = true;
    // Routines and invokes are dropped after OnDestroy, so those it started go as well.
    StopRoutines(c);
    CancelInvokes(c, nullptr);
    Unregister(c);
    if (GameObject* go = c->m_gameObject) {
        auto& list = go->m_components;
        // Drops the object's share in the component; keep holds it until this method returns.
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
    }
}

void World::MarkDestroyed(GameObject* go) {
    go->m_destroyed = true;
    go->m_transform->m_destroyed = true;
    GameObject::HierarchyChanged();
    for (auto& child : go->transform()->children()) MarkDestroyed(child.get());
}

void World::DestroyGameObject(GameObject* go) {
    if (go->isDestroyed()) return;
    // Switches off the whole hierarchy first, so the OnDisable calls below this object come before
    // the first OnDestroy.
    if (go->activeInHierarchy()) PropagateActive(go, false);
    go->m_destroyPending = true;
    // Children first, so a parent's OnDestroy still sees itself whole but its children gone, as the
    // engine does when it tears a hierarchy down. Repeated, since an OnDestroy may attach a child or
    // a component to this object, which would otherwise outlive it pointing at freed memory.
    for (bool more = true; more;) {
        // Ends only after a round that found nothing alive. If an OnDestroy in the first round
        // adds a component, the second round destroys it and the third finds nothing.
        more = false;
        auto children = go->transform()->children();
        for (auto& child : children) {
            if (child->isDestroyed()) continue;
            more = true;
            child->m_destroyPending = true;
            DestroyGameObject(child.get());
        }
        auto comps = go->m_components;
        for (auto& c : comps) {
            if (c->isDestroyed()) continue;
            more = true;
            DestroyComponent(c.get());
        }
    }
    // Detach may give back the last share in go, so the result has to stay in scope until
    // MarkDestroyed is through.
    auto owned = Detach(go);
    MarkDestroyed(go);
}

void World::DestroyScene(bool includePersistent) {
    // Copied because destroying a root takes it out of m_roots. The copy also keeps alive a root
    // that another one's callback destroys, and DestroyNow then passes over it.
    auto roots = m_roots;
    for (auto& r : roots)
        if (includePersistent || !IsPersistent(r.get())) DestroyNow(r.get());
}

void World::AddInvoke(Component* c, const std::string& method, double due, float rate, bool repeat) {
    // The due moment is on the scaled clock. The entry holds its component weakly, so a waiting
    // invoke does not keep it alive; the raw pointer beside it serves for comparing, and is
    // followed only once the weak one has been locked.
    m_invokes.push_back(std::make_shared<InvokeEntry>(InvokeEntry{c->weak_from_this(), c, method, due, rate, repeat}));
}

void World::CancelInvokes(const Component* c, const std::string* method) {
    // A null method cancels all invokes of c. They are flagged as well as erased, since RunInvokes
    // may be walking a copy of the list that shares the same entries.
    for (auto& e : m_invokes)
        if (e->component == c && (!method || e->method == *method)) e->cancelled = true;
    m_invokes.erase(std::remove_if(m_invokes.begin(), m_invokes.end(), [](auto& e) { return e->cancelled; }),
                    m_invokes.end());
}

bool World::IsInvoking(const Component* c, const std::string& method) const {
    return std::any_of(m_invokes.begin(), m_invokes.end(),
                       [&](auto& e) { return !e->cancelled && e->component == c && e->method == method; });
}

void World::RunInvokes() {
    const double now = Time::timeAsDouble();
    // Invokes added by the methods called here are not in the copy and wait for the next frame.
    auto snapshot = m_invokes;
    for (auto& e : snapshot) {
        if (e->cancelled || e->due > now) continue;
        auto owner = e->owner.lock();
        if (!owner || owner->isDestroyed()) { e->cancelled = true; continue; }
        // Settled before the call, so a method may cancel its own repeat or invoke itself anew.
        // The next due moment counts from the last one, not from now, which avoids drift: due at
        // 1.0 with a rate of 0.1 becomes 1.1 even when now is 1.35, and the missed calls follow
        // one per frame. A rate of zero or less calls it each frame.
        if (e->repeat)
            e->due += e->rate > 0 ? e->rate : 0.0;
        else
            e->cancelled = true;
        // Due while the object is inactive: a single invoke is used up without a call, a repeating
        // one just misses this turn.
        if (!e->component->gameObject()->activeInHierarchy()) continue;
        if (!e->component->CallMethod(e->method))
            Debug::LogError("Trying to Invoke method: " + e->component->TypeName() + "." + e->method +
                            " couldn't be called.");
    }
    m_invokes.erase(std::remove_if(m_invokes.begin(), m_invokes.end(), [](auto& e) { return e->cancelled; }),
                    m_invokes.end());
}

Coroutine World::StartRoutine(Component* c, Routine r) {
    auto h = r.release();
    if (!h) return {};
    if (!c->gameObject() || !c->gameObject()->activeInHierarchy()) {
        // release made this method the owner of the coroutine frame, so a refused routine has to
        // be freed here.
        h.destroy();
        Debug::LogError("Coroutine couldn't be started because the the game object '" + c->name() + "' is inactive!");
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->owner = c;
    auto entry = std::make_shared<RoutineEntry>(RoutineEntry{c->weak_from_this(), c, state});
    // Listed before it first runs, so that StopRoutines finds it even when called from inside the
    // routine.
    m_routines.push_back(entry);
    // The first part runs at once, inside the caller, up to the routine's first wait.
    Resume(*entry);
    return Coroutine(state);
}

void World::Resume(RoutineEntry& e) {
    auto state = e.state;  // keep alive across the resume
    if (state->finished || state->stopped) return;
    // While this is set, StopRoutine only flags the routine. Destroying a coroutine frame whose
    // code is still running is not allowed, so that is left to the end of this method.
    state->running = true;
    state->handle.resume();
    state->running = false;
    auto& promise = state->handle.promise();
    if (promise.error) {
        auto err = promise.error;
        promise.error = nullptr;
        // The exception was kept in the promise; it is thrown again here so that it passes through
        // SafeCall under the component's name, as one from a callback would.
        SafeCall(e.component->TypeName() + ".<routine>", [&] { std::rethrow_exception(err); });
        state->finished = true;
    }
    if (state->handle.done() || state->stopped) {
        state->finished = true;
        state->handle.destroy();
        // Emptied so that later checks of the handle do not touch the freed frame.
        state->handle = {};
    }
}

void World::StopRoutine(const Coroutine& c) {
    auto& s = c.state();
    if (!s || s->finished) return;
    s->stopped = true;
    if (!s->running) {
        // Waiting: it never resumes. Running: it runs on to its next wait, then Resume ends it.
        s->finished = true;
        if (s->handle) { s->handle.destroy(); s->handle = {}; }
    }
}

void World::StopRoutines(const Component* c) {
    // Entries are only marked here. They stay listed until the end of RunRoutines, so this may be
    // called while that is running.
    for (auto& e : m_routines)
        if (e->component == c) StopRoutine(Coroutine(e->state));
}

void World::RunRoutines() {
    // Routines started during the pass have already run to their first wait and are looked at from
    // the next frame on.
    auto snapshot = m_routines;
    const long frame = Time::frameCount();
    for (auto& e : snapshot) {
        auto& s = *e->state;
        if (s.finished || s.stopped || !s.handle) continue;
        auto owner = e->owner.lock();
        if (!owner || owner->isDestroyed()) { StopRoutine(Coroutine(e->state)); continue; }
        const auto& w = s.handle.promise().wait;
        // A wait condition is game code: guarded like every callback, and called through a copy
        // since it may stop its own routine and so free the frame that holds it.
        auto condition = [&](bool whenMissing, bool wanted) {
            auto predicate = w.predicate;
            // Without a predicate, Until never becomes ready and While goes on at once.
            if (!predicate) return whenMissing;
            try {
                return predicate() == wanted;
            } catch (...) {
                Debug::LogCurrentException(e->component->TypeName() + ".<routine>");
                StopRoutine(Coroutine(e->state));
                return false;
            }
        };
        bool ready = false;
        switch (w.kind) {
            case Routine::Wait::None: ready = true; break;
            // A later frame than w.frame is needed here and in the two timed waits below: if it is
            // 10, a wait of zero seconds still ends in frame 11 at the earliest.
            case Routine::Wait::Frame: ready = frame > w.frame; break;
            case Routine::Wait::Scaled: ready = frame > w.frame && Time::timeAsDouble() >= w.until; break;
            case Routine::Wait::Real: ready = frame > w.frame && Time::realtimeSinceStartupAsDouble() >= w.until; break;
            case Routine::Wait::Until: ready = condition(false, true); break;
            case Routine::Wait::While: ready = condition(true, false); break;
            // A stopped routine counts as finished too, so whoever waits for it goes on. If the
            // other one ends earlier in this same pass, the waiting one resumes in this frame,
            // otherwise in the next.
            case Routine::Wait::Other: ready = !w.other || w.other->finished; break;
        }
        if (ready) Resume(*e);
    }
    m_routines.erase(std::remove_if(m_routines.begin(), m_routines.end(), [](auto& e) { return e->state->finished; }),
                     m_routines.end());
}

// Gives the real seconds until the world itself needs a frame: infinity when nothing is waiting, 0
// when something is overdue or has to be looked at each frame.
double World::SecondsUntilDue() const {
    double due = std::numeric_limits<double>::infinity();
    const double scale = Time::timeScale();
    // Scaled time stands still at a zero scale: nothing on it comes due.
    auto scaled = [&](double until) {
        // Turns game time into real time: something 2 s away at a scale of 0.5 is due in 4 real
        // seconds.
        if (scale > 0) due = std::min(due, (until - Time::timeAsDouble()) / scale);
    };
    for (const auto& e : m_invokes)
        if (!e->cancelled) scaled(e->due);
    for (const auto& e : m_routines) {
        const auto& s = *e->state;
        if (s.finished || s.stopped || !s.handle) continue;
        const auto& w = s.handle.promise().wait;
        switch (w.kind) {
            case Routine::Wait::Scaled: scaled(w.until); break;
            case Routine::Wait::Real: due = std::min(due, w.until - Time::realtimeSinceStartupAsDouble()); break;
            case Routine::Wait::Other:
                // Waiting for another routine: due when that one is.
                break;
            default: return 0;  // a frame, a condition to look at each frame
        }
    }
    return std::max(0.0, due);
}

void World::RunStart() {
    // Only components not started yet are looked at, and only after something could have made one
    // active and enabled; those still inactive wait, in their order, ahead of any made during this
    // pass (which start from the next frame on). What the pass itself changes shows next frame.
    if (m_unstarted.empty()) return;
    if (m_startEpoch == GameObject::hierarchyEpoch() && m_startEnables == m_enables) return;
    // Recorded before any Start runs, so what those callbacks enable or change differs from these
    // values and the next frame looks again.
    m_startEpoch = GameObject::hierarchyEpoch();
    m_startEnables = m_enables;
    // Moved out, since a Start that makes components may add to m_unstarted during the loop.
    auto pending = std::move(m_unstarted);
    m_unstarted.clear();
    std::vector<std::weak_ptr<Component>> waiting;
    for (auto& weak : pending) {
        auto c = weak.lock();
        if (!c || c->isDestroyed() || c->m_started) continue;
        if (!c->isActiveAndEnabled()) {
            waiting.push_back(std::move(weak));
            continue;
        }
        c->m_started = true;
        Component* raw = c.get();
        SafeCallNamed([raw] { return raw->TypeName() + ".Start"; }, [&] { raw->Start(); });
    }
    waiting.insert(waiting.end(), std::make_move_iterator(m_unstarted.begin()), std::make_move_iterator(m_unstarted.end()));
    m_unstarted = std::move(waiting);
}

// Calls f for the components whose flag `none` is not set. The two lists are caches of
// m_components in the same order, rebuilt together when stale. Components whose flag went up are
// dropped after the pass, so they cost nothing in later frames.
template <class F>
void World::ForEachUpdater(std::vector<Component*>& list, bool Component::*none, F&& f) {
    if (m_updatersStale) {
        m_updaters.clear();
        m_lateUpdaters.clear();
        for (const auto& c : m_components) {
            if (!c->m_noUpdate) m_updaters.push_back(c.get());
            if (!c->m_noLateUpdate) m_lateUpdaters.push_back(c.get());
        }
        m_updatersStale = false;
    }
    {
        // As ForEachComponent: what is added during the pass waits for the next one.
        Pass pass(*this);
        const size_t n = list.size();
        // n leaves out what is added at the end during the pass; the second check keeps the index
        // in range should a callback shorten the list.
        for (size_t i = 0; i < n && i < list.size(); ++i) {
            Component* c = list[i];
            // A component destroyed during the pass is still in the list, as Unregister puts off
            // its removal.
            if (!c->isDestroyed()) f(c);
        }
    }
    // (A component that went, stale lists: the next pass makes them again before reading them.)
    if (!m_updatersStale) list.erase(std::remove_if(list.begin(), list.end(), [none](const Component* c) { return c->*none; }), list.end());
}

void World::RunUpdate() {
    ForEachUpdater(m_updaters, &Component::m_noUpdate, [](Component* c) {
        // The flag is tested again because it may have gone up after the list was made. A
        // component enabled after this frame's RunStart is not started yet, so its first Update
        // follows its Start in a later frame.
        if (!c->m_noUpdate && c->m_started && c->isActiveAndEnabled()) SafeCallNamed([c] { return c->TypeName() + ".Update"; }, [&] { c->Update(); });
    });
}

void World::RunLateUpdate() {
    ForEachUpdater(m_lateUpdaters, &Component::m_noLateUpdate, [](Component* c) {
        if (!c->m_noLateUpdate && c->m_started && c->isActiveAndEnabled())
            SafeCallNamed([c] { return c->TypeName() + ".LateUpdate"; }, [&] { c->LateUpdate(); });
    });
}

void World::ResetForTests() {
    // Destroys in the usual way first, persistent objects included, so OnDisable and OnDestroy
    // still run. The clearing below then drops whatever those callbacks left behind.
    ProcessDestroys();
    DestroyScene(true);
    m_roots.clear();
    m_persistent.clear();
    m_components.clear();
    // These hold raw pointers to what m_components owned, so they have to be emptied along with
    // it.
    m_updaters.clear();
    m_lateUpdaters.clear();
    m_updatersStale = true;
    m_removed.clear();
    m_unstarted.clear();
    m_startEpoch = m_startEnables = 0;
    m_destroyQueue.clear();
    m_invokes.clear();
    m_routines.clear();
}

}  // namespace engine
