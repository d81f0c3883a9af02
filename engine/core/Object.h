#pragma once
// Base of every scene object and component. Objects are owned by the world; the game holds them
// through Ref<T>, which reads null once the object is destroyed, as the engine's own references do.
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }
    void set_name(std::string n) { m_name = std::move(n); }
    int GetInstanceID() const { return m_instanceId; }
    // True once the object is really gone (end of frame after Destroy, or DestroyImmediate).
    bool isDestroyed() const { return m_destroyed; }
    // True between Destroy and the end of the frame.
    bool isDestroyPending() const { return m_destroyPending; }

protected:
    Object();
    std::string m_name;

private:
    friend class World;
    int m_instanceId;
    bool m_destroyed = false;
    bool m_destroyPending = false;
};

// A weak handle: null when empty, after the object is destroyed, or when it was never alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) { reset(o.get()); }

    void reset(T* p = nullptr) {
        m_raw = p;
        m_weak.reset();
        if (p) m_weak = static_cast<const Object*>(p)->weak_from_this();
    }
    T* get() const {
        if (!m_raw) return nullptr;
        auto s = m_weak.lock();
        if (!s || s->isDestroyed()) return nullptr;
        return m_raw;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T* m_raw = nullptr;
    std::weak_ptr<const Object> m_weak;
};

// Null test in the engine's sense for a bare pointer obtained this frame.
inline bool IsAlive(const Object* o) { return o && !o->isDestroyed(); }

}  // namespace engine
