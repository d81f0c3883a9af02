#pragma once
// Fits a background to the scene's "Canvas" on its first frame: grown by the larger ratio when the
// canvas is at least as large on both sides, else shrunk by the smaller one.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class ScaleBg : public engine::Component {
public:
    void Awake() override;
    void Start() override;

private:
    engine::Ref<engine::RectTransform> rect;
};
