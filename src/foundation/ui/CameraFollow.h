#pragma once
// Keeps its object on the followed transform's x and y after every frame's updates.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class CameraFollow : public engine::Component {
public:
    engine::Ref<engine::Transform> player;
    bool follow = true;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> m_transform;
};
