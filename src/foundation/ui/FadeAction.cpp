/*
 * Awake collects the graphics, Start works out the speed and remembers the alpha to restore, and a
 * coroutine sets isStart after startDelay, which lets Update work. Update then reads the alpha of
 * the first live graphic, moves it and writes the result to the whole collection, so the graphics
 * fade in step whatever alpha they began with.
 */
#include "foundation/ui/FadeAction.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void FadeAction::Awake() {
    if (auto* t = GetComponent<engine::Text>()) txList.emplace_back(t);
    if (auto* i = GetComponent<engine::Image>()) imgList.emplace_back(i);
    if (!fadeChild) return;
    for (auto* t : gameObject()->GetComponentsInChildren<engine::Text>(true)) txList.emplace_back(t);
    for (auto* i : gameObject()->GetComponentsInChildren<engine::Image>(true)) imgList.emplace_back(i);
}

void FadeAction::Start() {
    SetFadeSpeed();
    oldAlpha = FirstAlpha();
    StartCoroutine(StartAfterDelay());
}

void FadeAction::SetFadeSpeed() { fadeSpeed = (maxOpacity - minOpacity) / fadeTime; }

engine::Routine FadeAction::StartAfterDelay() {
    co_await engine::WaitForSeconds{startDelay};
    isStart = true;
}

float FadeAction::FirstAlpha() const {
    for (const auto* list : {&txList, &imgList})
        for (const auto& g : *list)
            if (engine::Graphic* graphic = g.get()) return graphic->alpha();
    return 1;
}

void FadeAction::SetAlpha(float a) {
    for (auto* list : {&txList, &imgList})
        for (auto& g : *list)
            if (engine::Graphic* graphic = g.get()) graphic->set_alpha(a);
}

void FadeAction::Update() {
    if (!isStart) return;
    if (!fading && times <= 0 && times != -1) {
        if (!restore) return;
        for (auto* list : {&txList, &imgList})
            for (auto& g : *list)
                if (engine::Graphic* graphic = g.get(); graphic && graphic->alpha() != oldAlpha) graphic->set_alpha(oldAlpha);
        return;
    }
    const float a = std::clamp(FirstAlpha() + engine::Time::deltaTime() * fadeSpeed, minOpacity, maxOpacity);
    // Touching either limit reverses the direction and uses up one turn. With the default
    // opacities, times = 2 and alpha 1, the first step clamps at 1 and counts; the fade down to 0
    // counts again and ends it.
    if (a >= maxOpacity || a <= minOpacity) {
        fadeSpeed = -fadeSpeed;
        if (times > 0) --times;
    }
    SetAlpha(a);
}
