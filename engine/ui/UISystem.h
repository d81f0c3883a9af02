#pragma once
// Walks every active canvas once per frame: places root canvases (scalers), runs layout groups,
// then turns the graphics into a draw list in drawing order — canvases by sorting layer, then
// sorting order (nested canvases that override sorting take their own place), then hierarchy
// order inside a canvas. World-space sprite renderers sort among the camera canvases by their own
// layer and order (on a tie after them). The same walk answers raycasts, topmost first.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;
class Graphic;
class Renderer;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    Vector2 localPoint;  // in the graphic's rectangle
    int depth = 0;       // 0 for the topmost hit
};

class UISystem {
public:
    static UISystem& S();

    // Scalers, canvas placement and layout groups; runs at the end of every frame.
    void UpdateLayout();
    // Every graphic of every active canvas, in drawing order.
    void Build(DrawList& out);
    // Graphics that catch the pointer at a screen point (pixels from the bottom-left), topmost first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);
    // Layout, build and draw into a renderer, cleared first with the colour given.
    void Render(Renderer& renderer, const Color& clear);

    // Counters of the last build (for benchmarks and tests).
    size_t lastGraphicCount() const { return m_lastGraphics; }

    struct Item;
    struct Batch;

private:
    UISystem();
    void Collect(bool meshes);
    std::vector<Item> m_items;
    DrawList* m_out = nullptr;
    size_t m_lastGraphics = 0;
};

}  // namespace engine
