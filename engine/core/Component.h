#pragma once
// A behaviour attached to a scene object, with the engine's lifecycle callbacks.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;

    bool enabled() const { return m_enabled; }
    void set_enabled(bool e);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Lifecycle, called by the world. Awake once when first active; OnEnable/OnDisable around every
    // active period; Start once before the first Update; OnDestroy once at the end.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Reached only by components that do not override them: the world stops calling those.
    virtual void Update() { m_noUpdate = true; }
    virtual void LateUpdate() { m_noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Methods callable by name (Invoke, SendMessage). A component exposes them in its constructor or Awake.
    using Method = std::function<void(const std::string&)>;
    void RegisterMethod(const std::string& name, Method m) { m_methods[name] = std::move(m); }
    bool HasMethod(const std::string& name) const { return m_methods.count(name) != 0; }
    // Calls the named method inside the engine's exception guard; false when there is no such method.
    bool CallMethod(const std::string& name, const std::string& arg = {});

    // Calls a named method after a delay of scaled time, once or repeatedly.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

    // Coroutines belong to the component and end with it or when its object is deactivated.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& c);
    void StopAllCoroutines();

    // Demangled class name, for logs and traces.
    std::string TypeName() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_onEnableCalled = false;  // between OnEnable and OnDisable
    bool m_noUpdate = false, m_noLateUpdate = false;
    std::map<std::string, Method> m_methods;
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}
