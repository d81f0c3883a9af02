/*
 * Gives components their enabled state, methods called by name, timed calls and coroutines. The
 * component holds its flag and method table, while timers and coroutines are kept by the World, to
 * which these calls pass the component itself.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }

void Component::set_enabled(bool e) {
    if (m_enabled == e) return;
    m_enabled = e;
    VisibleState::Changed();
    if (e) World::S().NoteEnabled();
    // The flag has changed by now, but the callbacks wait: they run only for a living, awoken
    // component on an active object.
    if (!m_gameObject || isDestroyed() || !m_gameObject->activeInHierarchy() || !m_awoken) return;
    if (e)
        World::S().CallEnable(this);
    else
        World::S().CallDisable(this);
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && !isDestroyed() && m_gameObject && m_gameObject->activeInHierarchy();
}

bool Component::CallMethod(const std::string& name, const std::string& arg) {
    auto it = m_methods.find(name);
    if (it == m_methods.end()) return false;
    auto fn = it->second;  // the method may replace itself
    SafeCall(TypeName() + "." + name, [&] { fn(arg); });
    return true;
}

void Component::Invoke(const std::string& method, float delay) {
    // Due times are absolute and on the scaled clock, so a delay stretches when game time slows.
    World::S().AddInvoke(this, method, Time::timeAsDouble() + delay, 0, false);
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    World::S().AddInvoke(this, method, Time::timeAsDouble() + delay, rate, true);
}

// A null name cancels every pending call of this component.
void Component::CancelInvoke() { World::S().CancelInvokes(this, nullptr); }
void Component::CancelInvoke(const std::string& method) { World::S().CancelInvokes(this, &method); }
bool Component::IsInvoking(const std::string& method) const { return World::S().IsInvoking(this, method); }

Coroutine Component::StartCoroutine(Routine routine) { return World::S().StartRoutine(this, std::move(routine)); }
void Component::StopCoroutine(const Coroutine& c) { World::S().StopRoutine(c); }
void Component::StopAllCoroutines() { World::S().StopRoutines(this); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : mangled;
    // The demangled name is allocated with malloc, so it is freed here once copied; on failure d
    // is null, the mangled name is used and free does nothing.
    std::free(d);
    return out;
}

}  // namespace engine
