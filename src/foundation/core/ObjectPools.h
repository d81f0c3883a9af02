#pragma once
// A component keeping inactive instances of several templates, one pool per index.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITemplate.h"

class ObjectPools : public engine::Component {
public:
    std::vector<int> capacities;  // instances of template i made when created; negative counts as 0
    std::vector<UITemplate> prefabs;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> pools;

    // An index outside the pools answers false or null and changes nothing.
    bool HasObject(int index);
    // The last pooled object of that pool, taken out and activated; else a new active instance.
    engine::GameObject* GetObject(int index);
    // Deactivates the object and pools it; null and already pooled objects are ignored.
    void PutObject(engine::GameObject* go, int index);
    void DryPools();

    void Awake() override;
    void OnDestroy() override { DryPools(); }

private:
    engine::GameObject* NewInstance(int index) const;
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(pools.size()); }
};
