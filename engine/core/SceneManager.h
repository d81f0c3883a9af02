#pragma once
// Scenes by name: a builder per scene makes its objects. Loading happens at the start of the next
// frame: every object not kept with DontDestroyOnLoad is destroyed, then the builder runs.
#include <functional>
#include <string>

namespace engine {

class GameObject;

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static void LoadScene(const std::string& name);
    static const std::string& activeSceneName();
    static bool isLoadPending();
    // Destroys what is not kept and builds the pending scene now (the loop calls this).
    static void ProcessPendingLoad();
};

// Keeps a root object (and its children) across scene loads.
void DontDestroyOnLoad(GameObject* go);
// Destroys at the end of the frame; null and already destroyed objects are ignored.
void Destroy(class Object* o);
// Destroys at once.
void DestroyImmediate(class Object* o);

}  // namespace engine
