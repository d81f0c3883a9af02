#pragma once
// A one-shot straight move of the local position to `to` over `duration`; the component removes
// itself on arrival.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

class Move2d : public engine::Component {
public:
    engine::Vector2 to;
    float duration = 0;

    void Stop();

    void Start() override;
    void Update() override;

private:
    engine::Vector2 units;
    bool stopped = false;
    float delta = 0;
    engine::Ref<engine::Transform> m_transform;
};
