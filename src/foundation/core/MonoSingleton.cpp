#include "foundation/core/MonoSingleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/PlayerLoop.h"

namespace Tessel {

namespace {
// A test that resets the loop starts a fresh run, so the quit flag goes with the rest of the quit state.
[[maybe_unused]] const bool kQuitFlagFollowsTestReset =
    (engine::PlayerLoop::onResetForTests().Add([] { MonoSingleton::set_isApplicationQuit(false); }), true);
}  // namespace

std::string MonoSingleton::ShortName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    if (auto lt = name.find('<'); lt != std::string::npos) name.erase(lt);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

engine::GameObject* MonoSingleton::CreateOwnObject(const std::string& className, bool dontDestroy) {
    engine::GameObject* go = engine::GameObject::Create("Singleton of " + className);
    if (dontDestroy) engine::DontDestroyOnLoad(go);
    return go;
}

}  // namespace Tessel
