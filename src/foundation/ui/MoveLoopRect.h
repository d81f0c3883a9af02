#pragma once
// Moves a rectangle back and forth around where it started, offsetX / offsetY either side; forever.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class MoveLoopRect : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rectTrans;
    float velocityX = 0, offsetX = 0;
    float velocityY = 0, offsetY = 0;

    void Start() override;
    void Update() override;

private:
    engine::Vector2 oriPos;
};
