#pragma once
// Walks every active canvas once per frame: places root canvases (scalers), runs layout groups,
// then turns the graphics into a draw list in drawing order — canvases by sorting layer, then
// sorting order (nested canvases that override sorting take their own place), then hierarchy
// order inside a canvas. World-space sprite renderers sort among the camera canvases by their own
// layer and order (on a tie after them). The same walk answers raycasts, topmost first.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/Matrix4x4.h"

namespace engine {

class GameObject;
class Graphic;
class Renderer;
class Transform;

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
    // changed, another size or clear colour, or a renderer that lost its picture. A pointer pressed or
    // moved is no change by itself. True when it drew.
    // A quiet frame costs no draw list: when VisibleState has not moved since the last frame and the
    // public fields that bypass setters (canvas sorting and mode, group alpha, mask, camera, sprite
    // order) read as before, nothing can have changed. Otherwise the list is built and compared with
    // the one drawn, so a setter that changes nothing visible draws nothing either.
    bool RenderIfChanged(Renderer& renderer, const Color& clear);
    // Frames RenderIfChanged has drawn so far (for tests and benchmarks).
    uint64_t framesDrawn() const { return m_framesDrawn; }
    // The part of the picture the last frame RenderIfChanged drew changed (pixels, origin top-left):
    // on a renderer that keeps its picture, a change in one place is drawn again only there.
    const Rect& drawnArea() const { return m_drawnArea; }
    // The same as the separate rectangles drawn again (a dragged card's old and new place is one, a
    // clock elsewhere another); the whole picture when it was drawn whole.
    const std::vector<Rect>& drawnAreas() const { return m_drawnAreas; }
    // Builds without NDEBUG check every frame taken as quiet (here and in Render) against a full
    // build, and count those whose list differed: a visible change that raised nothing (a test
    // failure, logged). Drawn all the same.
    uint64_t unannouncedChanges() const { return m_unannounced; }

    // Counters of the last build (for benchmarks and tests).
    size_t lastGraphicCount() const { return m_lastGraphics; }

    struct Item;
    struct Batch;
    // A node the last walk went through: its matrix, its graphic's place in the items (-1: none),
    // whether it is a root canvas, whether it holds a mask.
    struct Node {
        Matrix4x4 m;
        int item;
        bool root, mask;
    };
    // The vertices one graphic's mesh part (or one sprite, or the immediate-mode labels) put into
    // a list built here: a frame in which something appears, goes or changes its vertex count is
    // compared with the last run by run, not drawn whole.
    struct Run {
        const void* owner;
        uint32_t part;
        uint32_t first, count;
    };

private:
    UISystem();
    void Collect(bool meshes);
    // Brings the items of the last walk up to date when only moves came since; false when they
    // cannot be (anything else changed, or a move the walk did not reach): then walk again.
    bool PlaceMoved();
    // The public fields read each frame, in a flat list compared as a whole.
    static void ReadFields(std::vector<uint64_t>& out);
    // The same, with what raycasts read of the fields besides (groups that block them).
    static void ItemFields(std::vector<uint64_t>& out);
    // Whether a frame built as `list` was quiet but differed from the one last checked (Render).
    void CheckQuiet(const DrawList& list, uint64_t state);
    std::vector<Item> m_items;
    std::vector<Run> m_runs;  // of the list the last Build made
    // What m_items was walked under: raycasts reuse it while all of it holds.
    bool m_itemsValid = false;
    bool m_itemsMovable = false;
    uint64_t m_itemsState = 0, m_itemsLayout = 0;
    size_t m_itemsMoves = 0;
    std::unordered_map<const Transform*, Node> m_nodes;
    // What the last build put in its list for each item (its parts, their vertices from `first`
    // of m_builtVertices): a build of moves alone takes it as it was for each item not re-placed.
    struct BuiltPart {
        std::shared_ptr<Texture2D> texture;
        const void* owner;
        uint32_t part, first, count;
        bool clipped;
        Rect clip;
    };
    void BuildItems(DrawList& out, bool reuse);
    std::vector<BuiltPart> m_builtParts;
    std::vector<uint32_t> m_builtItemParts;  // item i's: [m_builtItemParts[i], m_builtItemParts[i + 1])
    std::vector<DrawVertex> m_builtVertices;
    std::vector<uint8_t> m_placed;  // the items re-placed since the last build
    bool m_builtReusable = false;   // that build is of the items as the last walk made them
    float m_builtHeight = 0;
    std::vector<uint64_t> m_itemsFields, m_rayFields;
    DrawList* m_out = nullptr;
    size_t m_lastGraphics = 0;
    // The last frame RenderIfChanged drew, with what it cannot see in the list itself.
    struct Drawn {
        const Renderer* renderer = nullptr;
        int width = 0, height = 0;
        Color clear;
        uint64_t state = 0;             // VisibleState when built
        std::vector<uint64_t> fields;   // ReadFields when built
        DrawList list;
        std::vector<uint32_t> versions;  // of each command's texture
        std::vector<Run> runs;
    };
    Drawn m_drawn;
    DrawList m_next;
    std::vector<uint64_t> m_fields;
    uint64_t m_framesDrawn = 0;
    uint64_t m_unannounced = 0;
    Rect m_drawnArea;
    std::vector<Rect> m_drawnAreas;
    Drawn m_checked;  // the last frame Render built, for the check of quiet frames
};

}  // namespace engine
