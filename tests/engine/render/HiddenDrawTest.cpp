// What a later opaque quad paints over is left undrawn: a frame of overlapping pictures (rounded
// corners, see-through shades, tints, mirrored, magnified, at sub-pixel places, clipped) comes out
// as the same quads drawn one at a time, each in a list of its own where nothing lies over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"

using namespace engine;

namespace {

constexpr int W = 160, H = 200;

// An opaque card with rounded corners (clear texels where the corner is cut), or a shade of one
// colour at alpha `a` over it all.
std::shared_ptr<Texture2D> Card(int w, int h, int corner, uint8_t a = 255) {
    auto t = std::make_shared<Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = std::max({corner - x, x - (w - 1 - corner), 0}), dy = std::max({corner - y, y - (h - 1 - corner), 0});
            const bool cut = dx * dx + dy * dy > corner * corner;
            t->SetPixel(x, y, {static_cast<uint8_t>(x * 5 + y), static_cast<uint8_t>(y * 3), static_cast<uint8_t>(90 + x), cut ? uint8_t{0} : a});
        }
    t->Apply();
    return t;
}

struct Quad {
    std::shared_ptr<Texture2D> tex;
    float x0, y0, x1, y1;
    Color32 c;
    bool mirrored = false;
    bool clipped = false;
    Rect clip{};
};

void Add(DrawList& list, const Quad& q) {
    list.Begin(q.tex, q.clipped, q.clip);
    const float u0 = q.mirrored ? 1.f : 0.f, u1 = 1.f - u0;
    list.Push({q.x0, q.y0, u0, 0, q.c}); list.Push({q.x1, q.y0, u1, 0, q.c}); list.Push({q.x1, q.y1, u1, 1, q.c});
    list.Push({q.x0, q.y0, u0, 0, q.c}); list.Push({q.x1, q.y1, u1, 1, q.c}); list.Push({q.x0, q.y1, u0, 1, q.c});
}

TEST(HiddenDrawTest, OverlappingQuadsComeOutAsDrawnOneAtATime) {
    const Color32 white{255, 255, 255, 255};
    const auto card = Card(50, 70, 6), small = Card(12, 16, 3), shade = Card(50, 70, 6, 120);
    const auto plain = Texture2D::white();
    std::vector<Quad> quads;
    // A column of cards each with a shade, each a little lower, at sub-pixel places.
    for (int i = 0; i < 8; ++i) {
        const float x = 10.3f, y = 5.6f + i * 13.7f;
        quads.push_back({card, x, y, x + 61.4f, y + 86.2f, i % 3 ? white : Color32{200, 150, 100, 255}});
        if (i % 2) quads.push_back({shade, x, y, x + 61.4f, y + 86.2f, white});
    }
    // Magnified, mirrored, halved, a plain box, and a clipped card over the column.
    quads.push_back({small, 30.2f, 40.1f, 90.7f, 121.9f, white});
    quads.push_back({card, 60.5f, 20.25f, 120.f, 100.5f, white, true});
    quads.push_back({card, 20.f, 100.f, 45.f, 135.f, white});
    quads.push_back({plain, 5.f, 150.f, 70.f, 190.f, {30, 60, 90, 255}});
    quads.push_back({card, 0.f, 140.f, 80.f, 200.f, white, false, true, Rect{10.5f, 150.f, 40.f, 30.f}});
    quads.push_back({shade, 40.f, 60.f, 150.f, 160.f, {255, 255, 255, 200}});
    quads.push_back({card, 100.f, 110.f, 150.f, 180.f, white});

    DrawList all;
    for (const Quad& q : quads) Add(all, q);
    const Color clear{0.1f, 0.2f, 0.3f, 1};
    SoftwareRenderer once(W, H), oneByOne(W, H);
    once.Clear(clear);
    once.Draw(all);
    oneByOne.Clear(clear);
    for (const Quad& q : quads) {
        DrawList one;
        Add(one, q);
        oneByOne.Draw(one);
    }
    // And an area of a frame drawn over something else.
    SoftwareRenderer area(W, H);
    area.Clear({1, 0, 1, 1});
    area.Draw(DrawList{});
    area.DrawArea(all, clear, Rect{0, 0, W, H});
    int differ = 0, areaDiffers = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            differ += !(once.GetPixel(x, y) == oneByOne.GetPixel(x, y));
            areaDiffers += !(area.GetPixel(x, y) == oneByOne.GetPixel(x, y));
        }
    EXPECT_EQ(differ, 0);
    EXPECT_EQ(areaDiffers, 0);
}

}  // namespace
