#include "foundation/ui/ScrollRectProtect.h"

#include "engine/core/GameObject.h"

namespace Tessel {

void ScrollRectProtect::Awake() {
    if (!m_Rect) m_Rect.reset(GetComponent<engine::ScrollRect>());
}

void ScrollRectProtect::Update() {
    engine::ScrollRect* rect = m_Rect.get();
    if (!rect) return;
    const engine::Vector2 p = rect->normalizedPosition();
    const auto inside = [](float v) { return v >= 0 && v <= 1; };
    // A position inside the range is left as it is.
    if (inside(p.x) && inside(p.y)) return;
    rect->set_normalizedPosition({engine::Clamp01(p.x), engine::Clamp01(p.y)});
}

}  // namespace Tessel
