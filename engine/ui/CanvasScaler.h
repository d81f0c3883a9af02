#pragma once
// Sizes a root canvas for the screen: at a constant scale, or from a reference resolution,
// matching the screen's width (0), its height (1) or a blend of the two in log space.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // ConstantPixelSize
    float referencePixelsPerUnit = 100;

    // Canvas units become screen pixels times this.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
    static float ScaleFor(Vector2 screen, Vector2 reference, ScreenMatchMode mode, float match);
};

}  // namespace engine
