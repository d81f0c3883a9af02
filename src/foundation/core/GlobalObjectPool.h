#pragma once
// ::ObjectPool, a component keeping inactive instances of one template; not Tessel::ObjectPool<T>
// (ObjectPool.h), the typed pool of plain objects. Code that sees both names the typed one in full.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITemplate.h"

class ObjectPool : public engine::Component {
public:
    int capacity = 0;  // instances made when it starts; a negative one counts as 0
    UITemplate prefab;
    std::vector<engine::Ref<engine::GameObject>> pool;

    bool HasObject();
    // The last pooled object, taken out and left inactive; else a new inactive instance (null only
    // without a template).
    engine::GameObject* GetObject();
    // Deactivates the object and pools it; null and already pooled objects are ignored.
    void PutObject(engine::GameObject* go);
    // Destroys every pooled object.
    void DryPool();

    void Awake() override;
    void Start() override;
    void OnDestroy() override { DryPool(); }

private:
    engine::GameObject* NewInstance() const;
};
