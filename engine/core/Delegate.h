#pragma once
// A multicast callback list that can remove a listener by identity: the same object and the same
// member function, or the token returned when a free function or lambda was added. A list with a result
// answers with the result of the last listener called.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// Identity of a listener: target object plus the bytes of a member-function pointer.
struct ListenerId {
    const void* target = nullptr;
    std::array<unsigned char, 16> method{};
    long token = 0;
    bool operator==(const ListenerId&) const = default;

    template <class C, class M>
    static ListenerId Of(const C* obj, M C::*pm) {
        static_assert(sizeof(pm) <= 16, "member pointer too large");
        ListenerId id;
        id.target = obj;
        std::memcpy(id.method.data(), &pm, sizeof(pm));
        return id;
    }
    static ListenerId Token() {
        static long next = 0;
        ListenerId id;
        id.token = ++next;
        return id;
    }
};

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
public:
    using Fn = std::function<R(A...)>;

    // Adds a member function; refused (false) when the same target and method is already in.
    template <class C, class M>
    bool Add(C* obj, M C::*pm) {
        auto id = ListenerId::Of(obj, pm);
        if (Contains(id)) return false;
        m_entries.push_back(std::make_shared<Entry>(Entry{id, [obj, pm](A... a) { return (obj->*pm)(a...); }}));
        return true;
    }
    template <class C, class M>
    bool Remove(C* obj, M C::*pm) { return RemoveId(ListenerId::Of(obj, pm)); }

    // Adds any callable; keep the returned id to remove it.
    ListenerId Add(Fn fn) {
        auto id = ListenerId::Token();
        m_entries.push_back(std::make_shared<Entry>(Entry{id, std::move(fn)}));
        return id;
    }
    // Adds a callable that runs before every listener added so far.
    ListenerId AddFirst(Fn fn) {
        auto id = ListenerId::Token();
        m_entries.insert(m_entries.begin(), std::make_shared<Entry>(Entry{id, std::move(fn)}));
        return id;
    }
    bool Remove(const ListenerId& id) { return RemoveId(id); }
    // Makes the callable the only listener (a plain assignment of a delegate).
    Delegate& operator=(Fn fn) {
        Clear();
        if (fn) Add(std::move(fn));
        return *this;
    }

    bool Contains(const ListenerId& id) const {
        return std::any_of(m_entries.begin(), m_entries.end(), [&](auto& e) { return e->id == id; });
    }
    void Clear() {
        for (auto& e : m_entries) e->removed = true;
        m_entries.clear();
    }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    explicit operator bool() const { return !empty(); }

    // Calls every listener present when the call starts and not removed before its turn; with a result,
    // the last one's (a value-initialised R when none was called).
    R Invoke(A... a) const {
        auto snapshot = m_entries;
        if constexpr (std::is_void_v<R>) {
            for (auto& e : snapshot)
                if (!e->removed) e->fn(a...);
        } else {
            R result{};
            for (auto& e : snapshot)
                if (!e->removed) result = e->fn(a...);
            return result;
        }
    }
    R operator()(A... a) const { return Invoke(a...); }

private:
    struct Entry {
        ListenerId id;
        Fn fn;
        bool removed = false;
    };
    bool RemoveId(const ListenerId& id) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if ((*it)->id == id) {
                (*it)->removed = true;
                m_entries.erase(it);
                return true;
            }
        return false;
    }
    std::vector<std::shared_ptr<Entry>> m_entries;
};

}  // namespace engine
