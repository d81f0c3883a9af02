#pragma once
// Places its rectangle's x at the same fraction of the canvas width as standadX is of 1920.
#include "engine/core/Component.h"

class PercentScreenX : public engine::Component {
public:
    float standadX = 0;

    void Start() override;
};
