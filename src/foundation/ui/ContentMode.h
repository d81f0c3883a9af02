#pragma once
// Scales a rectangle to its parent once, when it starts, as an image's content mode would.
#include "engine/core/Component.h"

class ContentMode : public engine::Component {
public:
    enum class EnumContentMode { None = 0, ScaleToFill = 1, ScaleAspectFit = 2, ScaleAspectFill = 3 };

    EnumContentMode contentMode = EnumContentMode::None;

    void Start() override;
};
