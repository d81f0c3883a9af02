/*
 * Picks once whether a canvas scales by width or height, and records the canvas if it has a
 * camera.
 */
#include "foundation/adapt/ScaleCanvas.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

void ScaleCanvas::Awake() {
    // The record is shared by all instances; a canvas without a camera leaves the earlier one in
    // place.
    if (engine::Canvas* canvas = GetComponent<engine::Canvas>(); canvas && canvas->worldCamera.get()) m_currentCanvas = canvas;
    engine::CanvasScaler* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) return;
    const engine::Vector2 ref = scaler->referenceResolution;
    const float screenAspect = static_cast<float>(engine::Screen::width()) / engine::Screen::height();
    scaler->matchWidthOrHeight = screenAspect > ref.x / ref.y ? 1.f : 0.f;
}
