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

const Color kClear{0.1f, 0.2f, 0.3f, 1};

DrawList ListOf(const std::vector<Quad>& quads) {
    DrawList all;
    for (const Quad& q : quads) Add(all, q);
    return all;
}

// The quads drawn one at a time, each in a list of its own: nothing lies over any of them.
void DrawOneAtATime(SoftwareRenderer& out, const std::vector<Quad>& quads) {
    out.Clear(kClear);
    for (const Quad& q : quads) {
        DrawList one;
        Add(one, q);
        out.Draw(one);
    }
}

int PixelsThatDiffer(const SoftwareRenderer& a, const SoftwareRenderer& b) {
    int n = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) n += !(a.GetPixel(x, y) == b.GetPixel(x, y));
    return n;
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

    const DrawList all = ListOf(quads);
    SoftwareRenderer once(W, H), oneByOne(W, H);
    once.Clear(kClear);
    once.Draw(all);
    DrawOneAtATime(oneByOne, quads);
    // And an area of a frame drawn over something else.
    SoftwareRenderer area(W, H);
    area.Clear({1, 0, 1, 1});
    area.Draw(DrawList{});
    area.DrawArea(all, kClear, Rect{0, 0, W, H});
    EXPECT_EQ(PixelsThatDiffer(once, oneByOne), 0);
    EXPECT_EQ(PixelsThatDiffer(area, oneByOne), 0);
}

// A picture at its own size (the table) under rows of overlapping cards, so that a row of it is
// hidden in several runs; drawn whole and by areas cut anywhere, as one at a time.
TEST(HiddenDrawTest, APictureUnderManyCardsComesOutAsDrawnOneAtATime) {
    const Color32 white{255, 255, 255, 255};
    auto table = std::make_shared<Texture2D>(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) table->SetPixel(x, y, {static_cast<uint8_t>(x), static_cast<uint8_t>(y), static_cast<uint8_t>(x ^ y), 255});
    table->Apply();
    const auto card = Card(40, 56, 7), shade = Card(40, 56, 7, 77), edged = Card(30, 40, 0, 254);
    std::vector<Quad> quads{{table, 0, 0, W, H, white}};
    // Three columns side by side, cards in each a little lower, a shade over every other one.
    for (int col = 0; col < 3; ++col)
        for (int i = 0; i < 6; ++i) {
            const float x = 4.5f + col * 51.25f, y = 3.25f + i * 21.5f + col * 7;
            quads.push_back({card, x, y, x + 48.f, y + 67.2f, white, col == 1});
            if (i % 2 == 0) quads.push_back({shade, x, y, x + 48.f, y + 67.2f, {0, 0, 0, 255}});
        }
    // One that is nowhere opaque, a clipped one, and a card left clear (nothing of it shows).
    quads.push_back({edged, 60.f, 150.f, 100.f, 190.f, white});
    quads.push_back({card, 100.f, 120.f, 150.f, 190.f, white, false, true, Rect{110.5f, 130.f, 30.f, 40.f}});
    quads.push_back({card, 20.f, 20.f, 80.f, 100.f, {255, 255, 255, 0}});

    const DrawList all = ListOf(quads);
    SoftwareRenderer once(W, H), oneByOne(W, H);
    once.Clear(kClear);
    once.Draw(all);
    DrawOneAtATime(oneByOne, quads);
    EXPECT_EQ(PixelsThatDiffer(once, oneByOne), 0);
    const Rect areas[] = {{0, 0, W, H}, {13, 7, 60, 90}, {57.5f, 40.25f, 80, 130}, {0, 100, W, 3}, {101, 0, 1, H}};
    for (const Rect& cut : areas) {
        SCOPED_TRACE(testing::Message() << "area at " << cut.x << ", " << cut.y);
        SoftwareRenderer area(W, H);
        area.Clear(kClear);
        area.Draw(all);
        area.DrawArea(DrawList{}, {1, 0, 1, 1}, cut);  // something else there first
        area.DrawArea(all, kClear, cut);
        EXPECT_EQ(PixelsThatDiffer(area, oneByOne), 0);
    }
}

}  // namespace
