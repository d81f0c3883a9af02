/*
 * Serves pools by name through one default group placed under this component, and builds further
 * groups and pools for callers to own. The named calls all go through DefaultGroup, which makes
 * the group when it is missing. What CreatePoolGroup and CreatePool return is not entered there,
 * so removing by name does not reach it.
 */
#include "foundation/core/SceneObjectPoolMgr.h"

#include "engine/core/GameObject.h"

namespace Tessel {

void SceneObjectPoolMgr::OnSingletonInit() { DefaultGroup(); }

SceneObjectPoolGroup& SceneObjectPoolMgr::DefaultGroup() {
    // The null strategy is passed down to each pool's InitPool, which then picks the default one.
    if (!m_Group) m_Group = std::make_unique<SceneObjectPoolGroup>(transform(), nullptr);
    return *m_Group;
}

std::unique_ptr<SceneObjectPoolGroup> SceneObjectPoolMgr::CreatePoolGroup(ISceneObjectPoolStrategy* strategy) {
    return std::make_unique<SceneObjectPoolGroup>(transform(), strategy);
}

std::unique_ptr<SceneObjectPool> SceneObjectPoolMgr::CreatePool(const std::string& poolName, UITemplate prefab,
                                                                int maxCount, int initCount,
                                                                ISceneObjectPoolStrategy* strategy) {
    // The caller owns the result. Freeing it leaves the container in the scene, so call
    // RemoveAllObject with destroySelf first.
    auto pool = std::make_unique<SceneObjectPool>();
    pool->InitPool(poolName, transform(), std::move(prefab), maxCount, initCount, strategy);
    return pool;
}

void SceneObjectPoolMgr::AddPool(const std::string& poolName, UITemplate prefab, int maxCount, int initCount) {
    DefaultGroup().AddPool(poolName, std::move(prefab), maxCount, initCount);
}

void SceneObjectPoolMgr::RemovePool(const std::string& poolName, bool destroyPrefab) {
    DefaultGroup().RemovePool(poolName, destroyPrefab);
}

void SceneObjectPoolMgr::RemoveAllPool(bool destroyPrefab) { DefaultGroup().RemoveAllPool(destroyPrefab); }

engine::GameObject* SceneObjectPoolMgr::Allocate(const std::string& poolName) {
    return DefaultGroup().Allocate(poolName);
}

void SceneObjectPoolMgr::Recycle(const std::string& poolName, engine::GameObject* go) {
    DefaultGroup().Recycle(poolName, go);
}

void SceneObjectPoolMgr::Recycle(engine::GameObject* go) {
    // The name is the only link back, so an object renamed after Allocate is logged as unknown or
    // lands in the pool of its new name.
    if (go) DefaultGroup().Recycle(go->name(), go);
}

}  // namespace Tessel
