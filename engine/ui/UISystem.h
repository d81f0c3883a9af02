#pragma once
// Walks every active canvas once per frame: places root canvases (scalers), runs layout groups,
// then turns the graphics into a draw list in drawing order — canvases by sorting layer, then
// sorting order (nested canvases that override sorting take their own place), then hierarchy
// order inside a canvas. World-space sprite renderers sort among the camera canvases by their own
// layer and order (on a tie after them). The same walk answers raycasts, topmost first.
#include <cstdint>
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
    // The same, but only when the frame would differ from the last one this drew into that renderer:
    // another draw list (positions, colours, texture coordinates, order, clips), a texture whose pixels
    // changed, another size or clear colour, a pointer pressed or dragged, or a renderer that lost its
    // picture. True when it drew. Comparing what would be drawn, not flags raised by setters, keeps
    // this right for every field and every new component without their help.
    bool RenderIfChanged(Renderer& renderer, const Color& clear);
    // Frames RenderIfChanged has drawn so far (for tests and benchmarks).
    uint64_t framesDrawn() const { return m_framesDrawn; }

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
    // The last frame RenderIfChanged drew, with what it cannot see in the list itself.
    struct Drawn {
        const Renderer* renderer = nullptr;
        int width = 0, height = 0;
        Color clear;
        uint64_t pointerStamp = 0;
        DrawList list;
        std::vector<uint32_t> versions;  // of each command's texture
    };
    Drawn m_drawn;
    DrawList m_next;
    uint64_t m_framesDrawn = 0;
};

}  // namespace engine
