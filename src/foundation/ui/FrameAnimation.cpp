#include "foundation/ui/FrameAnimation.h"

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void FrameAnimation::Awake() { sr = GetComponent<engine::SpriteRenderer>(); }

void FrameAnimation::Start() { Show(frameNO); }

void FrameAnimation::Update() {
    if (times <= 0 && times != -1) {
        frameNO = 0;
        Show(0);
        return;
    }
    // No frames: nothing to step through (and no count to take a remainder by).
    if (sprites.empty()) return;
    timer += engine::Time::deltaTime();
    if (timer >= interval) {
        timer = 0;
        frameNO = (frameNO + 1) % static_cast<int>(sprites.size());
        Show(frameNO);
        if (frameNO == 0 && times > 0) --times;
    }
    // The frames between pictures change nothing: a loop at rest wakes for the next one.
    if (times > 0 || times == -1) engine::PlayerLoop::WakeWithin(interval - timer);
}

void FrameAnimation::Show(int n) {
    engine::SpriteRenderer* r = sr.get();
    if (!r || n < 0 || n >= static_cast<int>(sprites.size())) return;
    r->set_sprite(sprites[static_cast<size_t>(n)]);
}
