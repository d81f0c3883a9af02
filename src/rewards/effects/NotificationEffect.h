#pragma once
// The floating-number effect over a picture. It comes with the rewards' effects; until then it
// cannot be opened, and an effect that cannot be opened does nothing (its callback never runs).
#include <functional>
#include <string>

namespace engine {
class Image;
}

class NotificationEffect {
public:
    static void Show(bool isIn, const std::string& num, engine::Image* targetImage, float scaleW,
                     std::function<void()> callBack = {}) {
        (void)isIn;
        (void)num;
        (void)targetImage;
        (void)scaleW;
        (void)callBack;
    }
};
