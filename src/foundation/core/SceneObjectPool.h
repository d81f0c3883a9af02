#pragma once
// One named pool of instances of one template. Cached instances wait under the pool's container
// (hidden by the default strategy); an allocated one belongs to the caller, who moves it where it
// belongs. The pool never hands out one object twice: an object already cached is not cached
// again, and a cached object destroyed meanwhile is skipped.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/core/ISceneObjectPoolStrategy.h"
#include "foundation/ui/UITemplate.h"

namespace Tessel {

class SceneObjectPool {
public:
    SceneObjectPool() = default;
    SceneObjectPool(const SceneObjectPool&) = delete;
    SceneObjectPool& operator=(const SceneObjectPool&) = delete;

    // Makes the container `poolName` under parent and initCount cached instances. maxCount 0 or less:
    // no limit. strategy null: the default one; a given strategy must outlive the pool.
    void InitPool(const std::string& poolName, engine::Transform* parent, UITemplate prefab, int maxCount,
                  int initCount, ISceneObjectPoolStrategy* strategy);
    // The newest cached instance, else a new one; null without a template.
    engine::GameObject* Allocate();
    // Caches the object, or destroys it when the cache is full; null and cached objects are ignored.
    void Recycle(engine::GameObject* go);
    // destroyPrefab forgets the template (a builder has no object to destroy). destroySelf destroys
    // the container with the cache, else only the cached instances.
    void RemoveAllObject(bool destroySelf, bool destroyPrefab);

    const std::string& poolName() const { return m_PoolName; }
    engine::Transform* root() const { return m_Root.get(); }
    int maxCount() const { return m_MaxCount; }
    // Live cached instances.
    int cacheCount();

private:
    engine::GameObject* NewInstance();
    // Drops cached entries whose objects are gone.
    void Prune();

    std::string m_PoolName;
    engine::Ref<engine::Transform> m_Root;
    UITemplate m_Prefab;
    int m_MaxCount = 10;
    ISceneObjectPoolStrategy* m_Strategy = nullptr;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> m_CacheStack;  // made on the first recycle
};

}  // namespace Tessel
