/*
 * Keeps the scene builders by name and swaps scenes in two steps: LoadScene only notes the name,
 * and ProcessPendingLoad clears the world and runs the builder. The free functions below pass
 * keeping and destroying on to the world.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct Scenes {
    std::map<std::string, SceneManager::Builder> builders;
    std::string active;
    std::string pending;
    bool hasPending = false;
};
Scenes& S() {
    static Scenes s;
    return s;
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }
bool SceneManager::HasScene(const std::string& name) { return S().builders.count(name) != 0; }

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    // A later call in the same frame replaces an earlier one.
    S().pending = name;
    S().hasPending = true;
}

const std::string& SceneManager::activeSceneName() { return S().active; }
bool SceneManager::isLoadPending() { return S().hasPending; }

void SceneManager::ProcessPendingLoad() {
    if (!S().hasPending) return;
    // Cleared before any callback runs, so a LoadScene made by an OnDestroy or by the builder
    // stays pending for the next frame.
    S().hasPending = false;
    const std::string name = S().pending;
    World::S().ProcessDestroys();
    World::S().DestroyScene(false);
    S().active = name;
    auto builder = S().builders[name];
    SafeCall("SceneManager.LoadScene(" + name + ")", [&] { builder(); });
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // The world keeps roots only, so a child passed here keeps its whole hierarchy.
    World::S().SetPersistent(go->transform()->root()->gameObject());
}

void Destroy(Object* o) { World::S().QueueDestroy(o); }
void DestroyImmediate(Object* o) { World::S().DestroyNow(o); }

void ResetScenesForTests() {
    // The builders stay registered.
    S().active.clear();
    S().pending.clear();
    S().hasPending = false;
}

}  // namespace engine
