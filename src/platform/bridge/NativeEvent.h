#pragma once
// A static event of the bridge with the platform's multicast semantics: listeners run in the order
// they were added, one added twice runs twice, and a removal takes out the last matching add. A
// listener is known by its target and method, its function, or the id returned for a lambda.
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"

template <class... A>
class NativeEvent {
public:
    using Fn = std::function<void(A...)>;

    template <class F>
        requires(!std::is_pointer_v<std::decay_t<F>> && std::is_invocable_v<F&, A...>)
    engine::ListenerId Add(F&& fn) {
        return Push(engine::ListenerId::Token(), Fn(std::forward<F>(fn)));
    }
    template <class C>
    void Add(C* obj, void (C::*pm)(A...)) {
        Push(engine::ListenerId::Of(obj, pm), [obj, pm](A... a) { (obj->*pm)(a...); });
    }
    void Add(void (*f)(A...)) { Push(IdOf(f), f); }
    // A listener under an id its owner chose, for a caller that cannot name the target's method here.
    void Add(const engine::ListenerId& id, Fn fn) { Push(id, std::move(fn)); }

    bool Remove(const engine::ListenerId& id) { return RemoveLast(id); }
    template <class C>
    bool Remove(C* obj, void (C::*pm)(A...)) {
        return RemoveLast(engine::ListenerId::Of(obj, pm));
    }
    bool Remove(void (*f)(A...)) { return RemoveLast(IdOf(f)); }

    bool HasListeners() const { return !m_entries.empty(); }
    size_t size() const { return m_entries.size(); }
    void Clear() {
        for (auto& e : m_entries) e->removed = true;
        m_entries.clear();
    }

    // Listeners present when the call starts, skipping those removed before their turn.
    void Invoke(A... a) const {
        auto snapshot = m_entries;
        for (auto& e : snapshot)
            if (!e->removed) e->fn(a...);
    }

private:
    struct Entry {
        engine::ListenerId id;
        Fn fn;
        bool removed = false;
    };
    static engine::ListenerId IdOf(void (*f)(A...)) {
        engine::ListenerId id;
        static_assert(sizeof(f) <= sizeof(id.method));
        std::memcpy(id.method.data(), &f, sizeof(f));
        return id;
    }
    engine::ListenerId Push(engine::ListenerId id, Fn fn) {
        m_entries.push_back(std::make_shared<Entry>(Entry{id, std::move(fn)}));
        return id;
    }
    bool RemoveLast(const engine::ListenerId& id) {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                m_entries.erase(std::next(it).base());
                return true;
            }
        return false;
    }
    std::vector<std::shared_ptr<Entry>> m_entries;
};
