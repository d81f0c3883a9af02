/*
 * Hands out instances of one template and takes them back, with a vector used as a stack so that
 * the last one returned is the first reused. InitPool comes first: it sets the strategy, container
 * and template, then fills the cache through Recycle, the path returned objects take too. Other
 * code may destroy cached objects, so Allocate and Recycle prune the stack before they rely on it.
 */
#include "foundation/core/SceneObjectPool.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/DefaultPoolStrategy.h"
#include "foundation/core/PoolObjectComponent.h"

namespace Tessel {

namespace {
// Gone, or going at the end of this frame: never cached, never handed out.
bool Dying(const engine::GameObject* go) { return !engine::IsAlive(go) || go->isDestroyPending(); }

void ResetToCache(engine::GameObject* go) {
    if (auto* c = go->GetComponent<PoolObjectComponent>()) c->OnReset2Cache();
}
}  // namespace

void SceneObjectPool::InitPool(const std::string& poolName, engine::Transform* parent, UITemplate prefab, int maxCount,
                               int initCount, ISceneObjectPoolStrategy* strategy) {
    // The template doubles as the mark of a finished set-up, so once RemoveAllObject has forgotten
    // it, InitPool can run again.
    if (m_Prefab) {
        engine::Debug::LogError("SceneObjectPool Already Init:" + m_PoolName);
        return;
    }
    if (!prefab) return;
    m_Strategy = strategy ? strategy : &DefaultPoolStrategy::S();
    m_PoolName = poolName;
    engine::GameObject* container = engine::GameObject::Create(poolName);
    container->transform()->SetParent(parent, true);
    m_Root.reset(container->transform());
    m_Strategy->ProcessContainer(container);
    m_Prefab = std::move(prefab);
    // A limit of 0 or less is stored as given, and Recycle reads it as none. With maxCount 5 and
    // initCount 8 only 5 are made; the other 3 would be built just to be destroyed.
    if (maxCount <= 0) {
        m_MaxCount = maxCount;
    } else {
        m_MaxCount = std::max(1, maxCount);
        initCount = std::min(initCount, m_MaxCount);
    }
    for (int i = 0; i < initCount; ++i) Recycle(NewInstance());
}

engine::GameObject* SceneObjectPool::NewInstance() {
    engine::GameObject* go = m_Prefab ? m_Prefab() : nullptr;
    if (!go) return nullptr;
    go->transform()->SetParent(m_Root.get(), true);
    // SceneObjectPoolMgr finds an object's pool by this name when it is given the object alone.
    go->set_name(m_PoolName);
    // As a template instance is: active itself, hidden while its container is.
    go->SetActive(true);
    return go;
}

void SceneObjectPool::Prune() {
    if (!m_CacheStack) return;
    auto& stack = *m_CacheStack;
    // remove_if keeps the order of the survivors, so the newest stays at the back, where Allocate
    // takes it.
    stack.erase(std::remove_if(stack.begin(), stack.end(), [](const auto& r) { return Dying(r.get()); }), stack.end());
}

int SceneObjectPool::cacheCount() {
    Prune();
    return m_CacheStack ? static_cast<int>(m_CacheStack->size()) : 0;
}

void SceneObjectPool::Recycle(engine::GameObject* go) {
    if (Dying(go)) return;
    Prune();
    if (m_CacheStack) {
        const auto& stack = *m_CacheStack;
        // A second entry for the same object would let two callers get it.
        if (std::any_of(stack.begin(), stack.end(), [go](const auto& r) { return r == go; })) return;
        if (m_MaxCount > 0 && static_cast<int>(stack.size()) >= m_MaxCount) {
            ResetToCache(go);
            engine::Destroy(go);
            return;
        }
    } else {
        m_CacheStack.emplace();
    }
    go->transform()->SetParent(m_Root.get(), true);
    // The strategy is null until InitPool has been given a template.
    if (m_Strategy) m_Strategy->OnRecycle(go);
    m_CacheStack->emplace_back(go);
    // Runs last, with the object already on the stack, so a Recycle of it from inside
    // OnReset2Cache is ignored as a duplicate.
    ResetToCache(go);
}

engine::GameObject* SceneObjectPool::Allocate() {
    engine::GameObject* go = nullptr;
    Prune();
    // Cached instances are still handed out after the template is forgotten; the error comes only
    // when the cache is empty too.
    if (m_CacheStack && !m_CacheStack->empty()) {
        go = m_CacheStack->back().get();
        m_CacheStack->pop_back();
    } else if (!m_Prefab) {
        engine::Debug::LogError("SceneObjectPool Not Init With Prefab:" + m_PoolName);
        return nullptr;
    } else {
        go = NewInstance();
        if (!go) return nullptr;
    }
    if (m_Strategy) m_Strategy->OnAllocate(go);
    return go;
}

void SceneObjectPool::RemoveAllObject(bool destroySelf, bool destroyPrefab) {
    if (destroyPrefab && m_Prefab) m_Prefab = nullptr;
    if (destroySelf) {
        // Cached instances go with the container as its children, and so does an allocated one
        // that was never moved elsewhere.
        if (engine::Transform* root = m_Root.get()) engine::Destroy(root->gameObject());
        if (m_CacheStack) m_CacheStack->clear();
        return;
    }
    if (m_CacheStack) {
        for (auto& r : *m_CacheStack)
            if (engine::GameObject* go = r.get()) engine::Destroy(go);
        m_CacheStack->clear();
    }
}

}  // namespace Tessel
