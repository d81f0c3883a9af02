// Drawing order, colour, alpha and clipping seen in offscreen pixels.
#include <gtest/gtest.h>

#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// Builds small UI scenes, renders them whole into a 108 by 192 offscreen picture and compares
// single pixels with the expected colours. Each test sets up its canvases and boxes first, then
// calls Draw, which renders and returns one pixel; further pixels are read from the same picture
// through out, with no second render.
class OffscreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Must agree with the size of out: Draw reads pixels by screen position.
        // TextDrawsInItsColourInsideItsRectangle changes both together.
        Screen::SetSize(108, 192);
    }
    // Position and size are in canvas units, ten to a pixel at the fixture's screen size; {0, 0}
    // is the parent's centre.
    Image* Box(Transform* parent, Vector2 pos, Vector2 size, Color c) {
        RectTransform* rt = enginetest::NewRect("box", parent);
        rt->set_anchoredPosition(pos);
        rt->set_sizeDelta(size);
        auto* img = rt->gameObject()->AddComponent<Image>();
        img->set_color(c);
        return img;
    }
    // Renders the scene anew on every call, so a change made between two calls shows in the
    // second.
    Color32 Draw(int x, int yFromTop) {
        UISystem::S().Render(out, Color::black());
        return out.GetPixel(x, yFromTop);
    }
    SoftwareRenderer out{108, 192};
};

TEST_F(OffscreenTest, LaterSiblingsDrawOverEarlierOnes) {
    Canvas* c = enginetest::NewCanvas("Canvas");
    Box(c->transform(), {0, 0}, {100, 100}, {1, 0, 0, 1});
    Box(c->transform(), {0, 0}, {50, 50}, {0, 0, 1, 1});
    // Canvas scale 0.1: a 50 unit box is 5 px around the centre (54, 96).
    EXPECT_EQ(Draw(54, 96), (Color32{0, 0, 255, 255}));
    // Blue spans x 51.5 to 56.5 and red 49 to 59, so 58 is red that the later box leaves
    // uncovered.
    EXPECT_EQ(out.GetPixel(54 + 4, 96), (Color32{255, 0, 0, 255}));
}

TEST_F(OffscreenTest, SortingLayerThenOrderDecideBetweenCanvases) {
    SortingLayer::Define({"PopupLayer", "SystemLayer"});
    struct C { const char* layer; int order; Color color; };
    // The winner has the lowest order and is created first, so neither order alone nor creation
    // order could put green on top.
    const C canvases[] = {{"SystemLayer", 0, {0, 1, 0, 1}}, {"PopupLayer", 5, {1, 0, 0, 1}}, {"PopupLayer", 2, {0, 0, 1, 1}}};
    for (const C& k : canvases) {
        Canvas* c = enginetest::NewCanvas(k.layer);
        c->set_sortingLayerName(k.layer);
        c->sortingOrder = k.order;
        Box(c->transform(), {0, 0}, {100, 100}, k.color);
    }
    EXPECT_EQ(Draw(54, 96), (Color32{0, 255, 0, 255}));
}

TEST_F(OffscreenTest, NestedCanvasWithOverrideSortingLeavesItsParentsOrder) {
    Canvas* low = enginetest::NewCanvas("low");
    Canvas* high = enginetest::NewCanvas("high");
    high->sortingOrder = 1;
    Box(high->transform(), {0, 0}, {100, 100}, {1, 0, 0, 1});
    // A child canvas of the lower one that sorts itself above both.
    RectTransform* nested = enginetest::NewRect("nested", low->transform());
    auto* nc = nested->gameObject()->AddComponent<Canvas>();
    nc->overrideSorting = true;
    nc->sortingOrder = 2;
    Box(nested, {0, 0}, {50, 50}, {0, 1, 0, 1});
    EXPECT_EQ(Draw(54, 96), (Color32{0, 255, 0, 255}));
    // Its order of 2 no longer counts: it draws with low, beneath high.
    nc->overrideSorting = false;
    EXPECT_EQ(Draw(54, 96), (Color32{255, 0, 0, 255}));
}

TEST_F(OffscreenTest, GroupAlphaBlendsOverWhatIsBeneath) {
    Canvas* c = enginetest::NewCanvas("Canvas");
    Box(c->transform(), {0, 0}, {1080, 1920}, {1, 1, 1, 1});
    Image* top = Box(c->transform(), {0, 0}, {500, 500}, {0, 0, 0, 1});
    top->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    const Color32 p = Draw(54, 96);
    // Half black over white gives 255 * 0.5 = 127.5; the tolerance takes up rounding.
    EXPECT_NEAR(p.r, 128, 2);
}

TEST_F(OffscreenTest, MaskClipsChildrenToItsRectangle) {
    Canvas* c = enginetest::NewCanvas("Canvas");
    Image* viewport = Box(c->transform(), {0, 0}, {400, 400}, {0, 0, 1, 1});
    viewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // 100 px wide, from x 4 to 104: unclipped, it would cover the pixel at 84 checked below.
    Box(viewport->transform(), {0, 0}, {1000, 1000}, {1, 1, 0, 1});
    EXPECT_EQ(Draw(54, 96), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(out.GetPixel(54 + 30, 96), (Color32{0, 0, 0, 255}));  // outside the 40 px box
}

TEST_F(OffscreenTest, TextDrawsInItsColourInsideItsRectangle) {
    // At full size a canvas unit is one pixel, so the glyphs are large enough to count.
    Screen::SetSize(1080, 1920);
    out.Resize(1080, 1920);
    Canvas* c = enginetest::NewCanvas("Canvas");
    RectTransform* rt = enginetest::NewRect("label", c->transform());
    rt->set_sizeDelta({400, 120});
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->set_fontSize(100);
    t->set_color({1, 0, 0, 1});
    t->set_alignment(TextAnchor::MiddleCenter);
    t->set_text("HH");
    UISystem::S().Render(out, Color::black());
    int red = 0;
    // The label's rectangle exactly: 400 by 120 around (540, 960).
    for (int y = 900; y < 1020; ++y)
        for (int x = 340; x < 740; ++x)
            if (out.GetPixel(x, y).r > 200) ++red;
    EXPECT_GT(red, 2000);
    // The background has no red, so a glyph spilling left along the middle row would show.
    for (int x = 0; x < 330; ++x) EXPECT_EQ(out.GetPixel(x, 960).r, 0);
}

}  // namespace
