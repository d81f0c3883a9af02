/*
 * Keeps pools by name, owns them, and passes each call on to the pool it names. Every pool is
 * built with the group's parent and strategy. Allocate and Recycle look names up through GetPool
 * and log an unknown one, while RemovePool passes over it in silence.
 */
#include "foundation/core/SceneObjectPoolGroup.h"

#include "engine/core/Debug.h"

namespace Tessel {

SceneObjectPoolGroup::SceneObjectPoolGroup(engine::Transform* parent, ISceneObjectPoolStrategy* strategy)
    : m_Parent(parent), m_Strategy(strategy) {}

void SceneObjectPoolGroup::AddPool(const std::string& poolName, UITemplate prefab, int maxCount, int initCount) {
    // Checked before building, since InitPool would already have put a second container in the
    // scene.
    if (m_PoolMap.count(poolName)) {
        engine::Debug::LogWarning("SceneObjectPool Already Init:" + poolName);
        return;
    }
    auto pool = std::make_unique<SceneObjectPool>();
    pool->InitPool(poolName, m_Parent.get(), std::move(prefab), maxCount, initCount, m_Strategy);
    // Stored even if InitPool returned early for a null template: the name is then taken, and
    // Allocate on it logs and gives null.
    m_PoolMap.emplace(poolName, std::move(pool));
}

void SceneObjectPoolGroup::RemovePool(const std::string& poolName, bool destroyPrefab) {
    auto it = m_PoolMap.find(poolName);
    if (it == m_PoolMap.end()) return;
    // Must precede the erase: freeing a pool does not destroy its container or cached objects.
    it->second->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.erase(it);
}

void SceneObjectPoolGroup::RemoveAllPool(bool destroyPrefab) {
    for (auto& [name, pool] : m_PoolMap) pool->RemoveAllObject(true, destroyPrefab);
    m_PoolMap.clear();
}

engine::GameObject* SceneObjectPoolGroup::Allocate(const std::string& poolName) {
    if (SceneObjectPool* pool = GetPool(poolName)) return pool->Allocate();
    engine::Debug::LogError("Allocate Not Find Pool:" + poolName);
    return nullptr;
}

void SceneObjectPoolGroup::Recycle(const std::string& poolName, engine::GameObject* go) {
    if (SceneObjectPool* pool = GetPool(poolName)) {
        pool->Recycle(go);
        return;
    }
    engine::Debug::LogError("Recycle Not Find Pool:" + poolName);
}

SceneObjectPool* SceneObjectPoolGroup::GetPool(const std::string& poolName) const {
    auto it = m_PoolMap.find(poolName);
    return it == m_PoolMap.end() ? nullptr : it->second.get();
}

}  // namespace Tessel
