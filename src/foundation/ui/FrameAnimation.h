#pragma once
// Shows its sprites one after another on the object's sprite renderer, one every `interval`
// seconds, `times` rounds (-1: forever); then it holds the first frame.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class FrameAnimation : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    float interval = 0.1f;
    int times = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Nothing without a renderer or a frame of that number.
    void Show(int n);

    float timer = 0;
    int frameNO = 0;
    engine::Ref<engine::SpriteRenderer> sr;
};
