/*
 * Keeps inactive instances of one template for reuse: Start fills the pool up to capacity,
 * GetObject takes from its end or builds a new one, and PutObject returns objects, even beyond
 * capacity.
 */
#include "foundation/core/GlobalObjectPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {
bool Usable(const engine::Ref<engine::GameObject>& r) { return r && !r->isDestroyPending(); }
}  // namespace

void ObjectPool::Awake() { pool.reserve(static_cast<size_t>(std::max(capacity, 0))); }

void ObjectPool::Start() {
    while (static_cast<int>(pool.size()) < capacity) {
        engine::GameObject* go = NewInstance();
        // Without a template nothing gets added and the loop would never end.
        if (!go) break;
        pool.emplace_back(go);
    }
}

engine::GameObject* ObjectPool::NewInstance() const {
    engine::GameObject* go = prefab ? prefab() : nullptr;
    if (go) go->SetActive(false);
    return go;
}

bool ObjectPool::HasObject() {
    // Pooled objects may be destroyed elsewhere, so dead entries go first; GetObject relies on
    // this when it takes the last one.
    std::erase_if(pool, [](const auto& r) { return !Usable(r); });
    return !pool.empty();
}

engine::GameObject* ObjectPool::GetObject() {
    if (!HasObject()) return NewInstance();
    engine::GameObject* go = pool.back().get();
    pool.pop_back();
    return go;
}

void ObjectPool::PutObject(engine::GameObject* go) {
    if (!engine::IsAlive(go) || go->isDestroyPending()) return;
    if (std::any_of(pool.begin(), pool.end(), [go](const auto& r) { return r == go; })) return;
    go->SetActive(false);
    pool.emplace_back(go);
}

void ObjectPool::DryPool() {
    for (auto& r : pool)
        if (engine::GameObject* go = r.get()) engine::Destroy(go);
    pool.clear();
}
