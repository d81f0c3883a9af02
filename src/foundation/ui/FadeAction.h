#pragma once
// Fades the alpha of the texts and images on its object (and, with fadeChild, under it) back and
// forth between two opacities, `times` turns (-1 or `fading`: forever), then restores the alpha.
// The speed is (maxOpacity - minOpacity) / fadeTime alpha per second.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Graphic;
}

class FadeAction : public engine::Component {
public:
    int times = 0;
    bool fading = false;
    bool fadeChild = true;
    float fadeTime = 1;
    float minOpacity = 0;
    float maxOpacity = 1;
    bool restore = true;
    float startDelay = 0;

    void SetFadeSpeed();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine StartAfterDelay();
    float FirstAlpha() const;
    void SetAlpha(float a);

    // Interface texts, then images, as the first element is read.
    std::vector<engine::Ref<engine::Graphic>> txList;
    std::vector<engine::Ref<engine::Graphic>> imgList;
    float oldAlpha = 1;
    bool isStart = false;
    float fadeSpeed = 0;
};
