#pragma once
// Named scene-object pools sharing one parent and one strategy.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/core/SceneObjectPool.h"

namespace Tessel {

class SceneObjectPoolGroup {
public:
    // strategy null: each pool takes the default one; a given strategy must outlive the group.
    SceneObjectPoolGroup(engine::Transform* parent, ISceneObjectPoolStrategy* strategy);
    SceneObjectPoolGroup(const SceneObjectPoolGroup&) = delete;
    SceneObjectPoolGroup& operator=(const SceneObjectPoolGroup&) = delete;

    // A name already in use is logged and changes nothing.
    void AddPool(const std::string& poolName, UITemplate prefab, int maxCount, int initCount);
    void RemovePool(const std::string& poolName, bool destroyPrefab);
    void RemoveAllPool(bool destroyPrefab);
    // Null, logged, for a name not in the group.
    engine::GameObject* Allocate(const std::string& poolName);
    void Recycle(const std::string& poolName, engine::GameObject* go);

    // The pool of that name, or null.
    SceneObjectPool* GetPool(const std::string& poolName) const;

private:
    engine::Ref<engine::Transform> m_Parent;
    ISceneObjectPoolStrategy* m_Strategy = nullptr;
    std::map<std::string, std::unique_ptr<SceneObjectPool>> m_PoolMap;
};

}  // namespace Tessel
