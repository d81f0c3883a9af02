#pragma once
// The strategy of pools given none: the container is inactive, so cached objects are hidden.
#include "foundation/core/ISceneObjectPoolStrategy.h"
#include "foundation/core/TSingleton.h"

namespace Tessel {

class DefaultPoolStrategy : public TSingleton<DefaultPoolStrategy>, public ISceneObjectPoolStrategy {
public:
    void ProcessContainer(engine::GameObject* container) override;
    void OnAllocate(engine::GameObject*) override {}
    void OnRecycle(engine::GameObject*) override {}

private:
    friend class TSingleton<DefaultPoolStrategy>;
    DefaultPoolStrategy() = default;
};

}  // namespace Tessel
