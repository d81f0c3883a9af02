#pragma once
// Easing curves: progress t in 0..1 to eased progress (0 at 0, 1 at 1; back and elastic curves
// overshoot in between).
#include <functional>

namespace engine {

enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack, InBounce, OutBounce, InOutBounce, InElastic, OutElastic, InOutElastic,
};

using EaseFunction = std::function<float(float)>;

float EaseValue(Ease e, float t, float overshoot = 1.70158f);

}  // namespace engine
