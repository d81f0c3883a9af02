// Grids of a few hundred items drawn offscreen mid-scroll: each slot's picture is its item's, and
// the mask cuts the lines that stand past the window's edge. The PNGs are kept.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/ui/GridFixture.h"

namespace {

using engine::Vector2;
using gridtest::GridSpec;
using gridtest::ItemColor;

// Renders a 300-item grid in software for each layout, scrolls it to a fixed position and compares
// single pixels with the colours expected there. The parameter supplies the layout and sizes; the
// test builds backdrop and grid, scrolls, checks the slot bookkeeping, draws into the fixture's
// renderer and then walks the visible slots. A slot wholly inside the window is sampled once, a
// slot cut by an edge on both sides of that edge. The frame is cleared to black, far from this
// backdrop colour, so a match beyond the edge shows that the backdrop was drawn there and the item
// was not.
const engine::Color kBackdrop{0.12f, 0.14f, 0.18f, 1};

// Compares the 8-bit channels after converting the expected colour, so rounding in the renderer is
// tolerated: a difference of 4 passes, 5 fails. Alpha is not compared.
bool Near(engine::Color32 p, engine::Color c, int tolerance = 4) {
    const engine::Color32 e = engine::Color32::From(c);
    return std::abs(p.r - e.r) <= tolerance && std::abs(p.g - e.g) <= tolerance && std::abs(p.b - e.b) <= tolerance;
}

struct Scene {
    // Goes into both the PNG's file name and the test's name, where gtest accepts just letters,
    // digits and underscores.
    const char* name;
    Tessel::Layout layout;
    Vector2 window, item, contentPos;
};

class GridRender : public gridtest::GridTest, public ::testing::WithParamInterface<Scene> {
protected:
    engine::Color32 PixelAt(Vector2 screen) const {
        // Screen y counts up from the bottom and image rows count down from the top: y = 0 reads
        // row 1919, y = 1919 reads row 0. The 1920 must match the height given to the renderer
        // below.
        return out->GetPixel(static_cast<int>(screen.x), 1920 - 1 - static_cast<int>(screen.y));
    }
    // A point of an item's rectangle, offset from its centre in canvas units (scale 1).
    static Vector2 ScreenOf(engine::GameObject* item, Vector2 offset) {
        auto* rt = RectOf(item->transform());
        return rt->WorldToScreenPoint(rt->position()) + offset;
    }
    std::unique_ptr<engine::SoftwareRenderer> out = std::make_unique<engine::SoftwareRenderer>(1080, 1920);
};

TEST_P(GridRender, MidScrollEverySlotShowsItsItemAndTheMaskClipsTheEdges) {
    const Scene& scene = GetParam();
    // Anchors at opposite corners with a zero sizeDelta stretch the backdrop over its whole
    // parent, so there is a known colour wherever the mask cuts an item off.
    auto* backdrop = enginetest::NewRect("backdrop", canvas->transform());
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->set_sizeDelta({0, 0});
    backdrop->gameObject()->AddComponent<engine::Image>()->set_color(kBackdrop);

    GridSpec spec;
    spec.layout = scene.layout;
    spec.window = scene.window;
    spec.item = scene.item;
    spec.spacing = {20, 20};
    spec.padding = {0, 0};
    spec.needMask = true;
    auto* grid = MakeGrid(spec);
    grid->SetDataCount(300);
    Frame();
    ScrollContentTo(grid, scene.contentPos);
    // The pixel checks below take slot k to hold item start + k, so that is established first; a
    // wrong picture then points to drawing and not to the slot order.
    ExpectSlotsFollowStart(grid, scene.name);
    engine::UISystem::S().Render(*out, engine::Color::black());
    EXPECT_TRUE(out->SavePNG(enginetest::TestOutputPath(std::string("grid_") + scene.name + "_midscroll.png")));

    const bool vertical = scene.layout == Tessel::Layout::Vertical;
    auto* view = RectOf(grid);
    engine::Vector3 corners[4];
    view->GetWorldCorners(corners);  // bottom-left, top-left, top-right, bottom-right
    // These are world coordinates, compared below with item centres in screen coordinates, which
    // relies on the canvas scale being 1.
    const float edgeLow = vertical ? corners[0].y : corners[0].x;   // bottom or left edge
    const float edgeHigh = vertical ? corners[1].y : corners[2].x;  // top or right edge
    const int start = grid->GetStartIndex();
    int straddling = 0, inside = 0;
    for (int k = 0; k < grid->GetCurrentShowItemNum(); ++k) {
        engine::GameObject* item = grid->lstItems[k].get();
        const engine::Color want = ItemColor(start + k);
        const Vector2 centre = ScreenOf(item, {});
        const float c = vertical ? centre.y : centre.x;
        const float half = (vertical ? scene.item.y : scene.item.x) / 2;
        // Beside the number in the middle.
        const Vector2 side = vertical ? Vector2{-scene.item.x / 2 + 12, 0} : Vector2{0, -scene.item.y / 2 + 12};
        // Moves the sample point along the scroll axis and leaves the other coordinate beside the
        // number: in the vertical scene x stays at centre.x - 88 while y becomes the given value.
        auto along = [&](float at) {
            const Vector2 p = centre + side;
            return vertical ? Vector2{p.x, at} : Vector2{at, p.y};
        };
        // The margins keep samples off blended edge pixels. A cut item must reach more than 8 past
        // the edge on both sides, so the points 4 to either side of it still lie within the item's
        // rectangle. Slots that fit no branch are skipped.
        if (c - half > edgeLow + 4 && c + half < edgeHigh - 4) {
            ++inside;
            EXPECT_TRUE(Near(PixelAt(centre + side), want)) << "item " << start + k;
        } else if (c + half > edgeHigh + 8 && c - half < edgeHigh - 8) {
            // Over the far edge: its own colour inside the window, the backdrop beyond it.
            ++straddling;
            EXPECT_TRUE(Near(PixelAt(along(edgeHigh - 4)), want)) << "item " << start + k;
            EXPECT_TRUE(Near(PixelAt(along(edgeHigh + 4)), kBackdrop)) << "item " << start + k << " not clipped";
        } else if (c - half < edgeLow - 8 && c + half > edgeLow + 8) {
            ++straddling;
            EXPECT_TRUE(Near(PixelAt(along(edgeLow + 4)), want)) << "item " << start + k;
            EXPECT_TRUE(Near(PixelAt(along(edgeLow - 4)), kBackdrop)) << "item " << start + k << " not clipped";
        }
    }
    // Without these minimums the test could pass with no pixel compared, since the loop ignores
    // slots that fit no branch.
    EXPECT_GE(inside, 6);
    EXPECT_GE(straddling, 2);  // the scroll position cuts lines at both edges
}

// The second scene is the first with its axes swapped. Items are 160 long on the scroll axis with
// 20 between them, so a line takes 180; 4400 / 180 = 24.4, which leaves the window's edge in the
// middle of a line and not in a gap.
INSTANTIATE_TEST_SUITE_P(Layouts, GridRender,
                         ::testing::Values(Scene{"vertical", Tessel::Layout::Vertical, {700, 900}, {200, 160},
                                                 {0, 4400}},
                                           Scene{"horizontal", Tessel::Layout::Horizontal, {900, 700}, {160, 200},
                                                 {-4400, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
