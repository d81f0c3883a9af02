/*
 * Start compares the canvas rect with the object's own and multiplies both sides of sizeDelta by
 * one common factor, so their proportion stays; without a RectTransform or a canvas it does
 * nothing.
 */
#include "foundation/ui/ScaleBg.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {
bool AtLeastOne(float r) { return r >= 1 || std::abs(r - 1) < 1e-5f; }
}  // namespace

void ScaleBg::Awake() { rect = dynamic_cast<engine::RectTransform*>(transform()); }

void ScaleBg::Start() {
    engine::RectTransform* own = rect.get();
    engine::GameObject* canvasGo = engine::GameObject::Find("Canvas");
    auto* canvas = canvasGo ? dynamic_cast<engine::RectTransform*>(canvasGo->transform()) : nullptr;
    if (!own || !canvas) return;
    const engine::Rect c = canvas->rect(), r = own->rect();
    // Both sides are divisors below.
    if (r.width <= 0 || r.height <= 0) return;
    const float rx = c.width / r.width, ry = c.height / r.height;
    const engine::Vector2 size = own->sizeDelta();
    // A 1200 x 800 canvas over a 1000 x 500 rect gives 1.2 and 1.6; growing by 1.6 covers both
    // sides.
    if (AtLeastOne(rx) && AtLeastOne(ry))
        own->set_sizeDelta(size * std::max(rx, ry));
    else
        own->set_sizeDelta(size / std::min(rx, ry));
}
