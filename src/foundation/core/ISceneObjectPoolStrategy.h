#pragma once
// What a scene-object pool does with its container and with the objects it hands out and takes back.

namespace engine {
class GameObject;
}

namespace Tessel {

class ISceneObjectPoolStrategy {
public:
    virtual ~ISceneObjectPoolStrategy() = default;
    // Once, for a new pool's container.
    virtual void ProcessContainer(engine::GameObject* container) = 0;
    virtual void OnAllocate(engine::GameObject* go) = 0;
    virtual void OnRecycle(engine::GameObject* go) = 0;
};

}  // namespace Tessel
