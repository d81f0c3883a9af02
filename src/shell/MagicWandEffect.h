#pragma once
// The magic wand's flight over the table. Until the effect is drawn, it ends at once.
#include <functional>

#include "engine/core/Math.h"

class MagicWandEffect {
public:
    static void Show(engine::Vector3 worldPosition, std::function<void()> finishedCallback) {
        (void)worldPosition;
        if (finishedCallback) finishedCallback();
    }
};
