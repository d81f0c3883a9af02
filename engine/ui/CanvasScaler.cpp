/*
 * Turns a screen size into a canvas scale factor, either fixed or from the width and height ratios
 * to a reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screen, Vector2 ref, ScreenMatchMode mode, float match) {
    // Guards the divisions below.
    if (ref.x <= 0 || ref.y <= 0) return 1;
    const float sx = screen.x / ref.x, sy = screen.y / ref.y;
    switch (mode) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float t = Clamp01(match);
    // Blending exponents gives the geometric mean at the middle: ratios 1 and 4 with match 0.5
    // give 2, not 2.5.
    return std::exp2(Lerp(std::log2(sx), std::log2(sy), t));
}

float CanvasScaler::ComputeScaleFactor(int w, int h) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    return ScaleFor({static_cast<float>(w), static_cast<float>(h)}, referenceResolution, screenMatchMode,
                    matchWidthOrHeight);
}

}  // namespace engine
