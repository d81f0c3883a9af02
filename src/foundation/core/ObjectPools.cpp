/*
 * Runs several pools side by side, one per entry of capacities, with prefabs at the same index
 * supplying the instances. Awake builds and fills them; GetObject hands an object out active,
 * reused or new, and PutObject deactivates it and stores it under the index given.
 */
#include "foundation/core/ObjectPools.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace {
bool Usable(const engine::Ref<engine::GameObject>& r) { return r && !r->isDestroyPending(); }
}  // namespace

void ObjectPools::Awake() {
    pools.assign(capacities.size(), {});
    for (size_t i = 0; i < capacities.size(); ++i) {
        const int n = std::max(capacities[i], 0);
        pools[i].reserve(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            engine::GameObject* go = NewInstance(static_cast<int>(i));
            if (!go) break;
            go->SetActive(false);
            pools[i].emplace_back(go);
        }
    }
}

engine::GameObject* ObjectPools::NewInstance(int index) const {
    // prefabs may be shorter than capacities or hold an empty entry; the null returned then ends
    // the filling of that pool in Awake.
    if (index < 0 || index >= static_cast<int>(prefabs.size()) || !prefabs[index]) return nullptr;
    return prefabs[index]();
}

bool ObjectPools::HasObject(int index) {
    if (!Valid(index)) return false;
    std::erase_if(pools[index], [](const auto& r) { return !Usable(r); });
    return !pools[index].empty();
}

engine::GameObject* ObjectPools::GetObject(int index) {
    if (!Valid(index)) return nullptr;
    engine::GameObject* go = nullptr;
    if (HasObject(index)) {
        go = pools[index].back().get();
        pools[index].pop_back();
    } else {
        go = NewInstance(index);
    }
    if (go) go->SetActive(true);
    return go;
}

void ObjectPools::PutObject(engine::GameObject* go, int index) {
    if (!Valid(index) || !engine::IsAlive(go) || go->isDestroyPending()) return;
    // All pools are searched, not just the one at index, as an object listed in two could be
    // handed out twice.
    for (const auto& p : pools)
        if (std::any_of(p.begin(), p.end(), [go](const auto& r) { return r == go; })) return;
    go->SetActive(false);
    pools[index].emplace_back(go);
}

void ObjectPools::DryPools() {
    for (auto& p : pools) {
        for (auto& r : p)
            if (engine::GameObject* go = r.get()) engine::Destroy(go);
        p.clear();
    }
}
