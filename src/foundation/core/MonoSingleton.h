#pragma once
// Component base of all component singletons, and their creation: found in the loaded scenes, else
// made at the class's scene path, else on an object of its own; kept across scene loads.
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "foundation/core/ISingleton.h"
#include "foundation/core/SceneObjectFinder.h"
#include "foundation/core/TMonoSingletonAttribute.h"

namespace Tessel {

class MonoSingleton : public engine::Component {
public:
    // Set when the application begins to quit; from then on no component singleton is created.
    static bool isApplicationQuit() { return m_IsApplicationQuit; }
    static void set_isApplicationQuit(bool quit) { m_IsApplicationQuit = quit; }

    // Finds or creates the component of class K and runs its OnSingletonInit; null while quitting.
    template <class K>
    static K* CreateMonoSingleton() {
        K* k = FindOrCreate<K>();
        if (k) static_cast<ISingleton*>(k)->OnSingletonInit();
        return k;
    }

    // Adds a K to the object at `path`, building the missing levels; an empty path gets an object
    // "Singleton of <class>" instead. dontDestroy keeps a built root across scene loads.
    template <class K>
    static K* CreateComponentOnGameObject(const std::string& path, bool dontDestroy) {
        engine::GameObject* go = SceneObjectFinder::FindSceneObject(nullptr, path, true, dontDestroy);
        if (!go) go = CreateOwnObject(ShortName(typeid(K)), dontDestroy);
        return go->AddComponent<K>();
    }

    // The creation steps without OnSingletonInit (TMonoSingleton runs that itself).
    template <class K>
    static K* FindOrCreate() {
        if (m_IsApplicationQuit) return nullptr;
        if (K* found = FindActive<K>()) return found;  // a scene's own stays bound to that scene
        if (auto attr = TMonoSingletonAttribute::Of<K>()) return CreateComponentOnGameObject<K>(attr->AbsolutePath(), true);
        return CreateOwnObject(ShortName(typeid(K)), true)->AddComponent<K>();
    }

    // The class name without namespace or template arguments ("Tessel::Timer" -> "Timer").
    static std::string ShortName(const std::type_info& type);

protected:
    MonoSingleton() = default;

private:
    template <class K>
    static K* FindActive() {
        K* found = nullptr;
        engine::World::S().ForEachComponent([&](engine::Component* c) {
            if (found || c->isDestroyPending()) return;
            if (auto* k = dynamic_cast<K*>(c); k && c->gameObject() && c->gameObject()->activeInHierarchy()) found = k;
        });
        return found;
    }
    static engine::GameObject* CreateOwnObject(const std::string& className, bool dontDestroy);

    static inline bool m_IsApplicationQuit = false;
};

}  // namespace Tessel
