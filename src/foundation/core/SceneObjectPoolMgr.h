#pragma once
// The scene-object pools' manager on "[Tools]/PoolMgr": a default group of named pools, and new
// groups and stand-alone pools whose containers hang under it (and so persist with "[Tools]").
#include <memory>
#include <string>

#include "foundation/core/SceneObjectPoolGroup.h"
#include "foundation/core/TMonoSingleton.h"

namespace Tessel {

class SceneObjectPoolMgr : public TMonoSingleton<SceneObjectPoolMgr> {
public:
    static constexpr const char* kSingletonPath = "[Tools]/PoolMgr";

    void OnSingletonInit() override;

    std::unique_ptr<SceneObjectPoolGroup> CreatePoolGroup(ISceneObjectPoolStrategy* strategy);
    std::unique_ptr<SceneObjectPool> CreatePool(const std::string& poolName, UITemplate prefab, int maxCount,
                                                int initCount, ISceneObjectPoolStrategy* strategy);

    // Forwarded to the default group.
    void AddPool(const std::string& poolName, UITemplate prefab, int maxCount, int initCount);
    void RemovePool(const std::string& poolName, bool destroyPrefab);
    void RemoveAllPool(bool destroyPrefab);
    engine::GameObject* Allocate(const std::string& poolName);
    void Recycle(const std::string& poolName, engine::GameObject* go);
    // Into the pool named as the object (every instance carries its pool's name).
    void Recycle(engine::GameObject* go);

    SceneObjectPoolGroup* group() const { return m_Group.get(); }

private:
    // Made by the singleton's set-up, or at first use when the component was added by hand.
    SceneObjectPoolGroup& DefaultGroup();
    std::unique_ptr<SceneObjectPoolGroup> m_Group;
};

}  // namespace Tessel
