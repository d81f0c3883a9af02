#pragma once
// Screen rectangles of UI elements (the share sheet's origin).
#include "engine/core/Rect.h"

namespace engine {
class RectTransform;
}

class ZuUI {
public:
    // x, y of the top-left corner in screen pixels, the width, and the height measured down from
    // it; the zero rectangle without a main camera (or an element).
    static engine::Rect ToScreenRect(const engine::RectTransform* rcTrans);
};
