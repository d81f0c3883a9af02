// The offscreen renderer leaves out work a frame does not need: clearing under a picture that
// covers it all. Whatever it leaves out, the pixels are those of a renderer that did it all.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRenderer.h"

using namespace engine;

namespace {

constexpr int W = 40, H = 30;

std::shared_ptr<Texture2D> Picture(int w, int h, uint8_t alphaAt00 = 255) {
    auto t = std::make_shared<Texture2D>(w, h, "picture");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel(x, y, {static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 8), 90, 255});
    t->SetPixel(0, 0, {10, 20, 30, alphaAt00});
    t->Apply();
    return t;
}

// A rectangle of two triangles, turned by `degrees` about its centre.
DrawList Quad(const std::shared_ptr<Texture2D>& tex, float x0, float y0, float x1, float y1, Color32 c, float degrees = 0) {
    DrawList list;
    list.Begin(tex, false, {});
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, a = degrees * 3.14159265f / 180, ca = std::cos(a), sa = std::sin(a);
    auto at = [&](float x, float y, float u, float v) {
        const float dx = x - cx, dy = y - cy;
        list.Push({cx + dx * ca - dy * sa, cy + dx * sa + dy * ca, u, v, c});
    };
    at(x0, y0, 0, 0); at(x1, y0, 1, 0); at(x1, y1, 1, 1);
    at(x0, y0, 0, 0); at(x1, y1, 1, 1); at(x0, y1, 0, 1);
    return list;
}

// What was on the picture before must never show: every pixel comes from the clear or the draw.
TEST(SoftwareFillTest, AFrameCoveredOrNotDrawsWhatAClearedOneDraws) {
    const Color32 white{255, 255, 255, 255};
    struct Case {
        const char* what;
        DrawList list;
        bool covered;  // no pixel of the clear colour stays
    };
    const Case cases[] = {
        {"a picture at the screen's size", Quad(Picture(W, H), 0, 0, W, H, white), true},
        {"a larger picture drawn smaller", Quad(Picture(80, 60), 0, 0, W, H, white), true},
        {"a picture larger than the screen", Quad(Picture(W, H), -3, -2, W + 5, H + 1, white), true},
        {"in a tint", Quad(Picture(W, H), 0, 0, W, H, {200, 100, 50, 255}), true},
        {"a row short", Quad(Picture(W, H), 0, 0, W, H - 1, white), false},
        {"moved by a pixel", Quad(Picture(W, H), 1, 0, W + 1, H, white), false},
        {"half transparent", Quad(Picture(W, H), 0, 0, W, H, {255, 255, 255, 128}), false},
        {"a transparent texel", Quad(Picture(W, H, 0), 0, 0, W, H, white), false},
        {"turned", Quad(Picture(W, H), 0, 0, W, H, white, 10), false},
        {"a picture a texel short", Quad(Picture(W - 1, H), 0, 0, W - 0.25f, H, white), false},
    };
    const Color kClear{0, 0, 1, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool area : {false, true}) {
            SCOPED_TRACE(area ? "an area" : "a whole frame");
            SoftwareRenderer used(W, H), fresh(W, H);
            used.Clear({1, 0, 1, 1});
            used.Draw(DrawList{});
            if (area) {
                used.DrawArea(c.list, kClear, Rect{0, 0, W, H});
                fresh.DrawArea(c.list, kClear, Rect{0, 0, W, H});
            } else {
                used.Clear(kClear);
                used.Draw(c.list);
                fresh.Clear(kClear);
                fresh.Draw(c.list);
            }
            EXPECT_EQ(std::memcmp(used.ReadPixels()->data(), fresh.ReadPixels()->data(), size_t{W} * H * 4), 0);
            int cleared = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) cleared += used.GetPixel(x, y) == Color32{0, 0, 255, 255};
            if (c.covered) {
                EXPECT_EQ(cleared, 0);
            }
        }
    }
}

// An upright rectangle in one colour is drawn row by row whole; it covers the pixels its two
// triangles cover drawn apart, with their colours, on every path (plain colour, a picture at its size, with see-through
// texels, magnified, halved, mirrored), at whole and part pixels, with either diagonal, clipped,
// and in a drawn area.
TEST(SoftwareFillTest, AnUprightRectangleDrawsWhatItsTwoTrianglesDrawApart) {
    struct Picture_ {
        const char* what;
        std::shared_ptr<Texture2D> tex;
        Color32 c;
        bool mirrored = false;
    };
    const Picture_ pictures[] = {
        {"plain, see-through", Texture2D::white(), {200, 40, 90, 128}},
        {"an opaque picture", Picture(W, H), {255, 255, 255, 255}},
        {"with a see-through texel", Picture(W, H, 0), {255, 255, 255, 255}},
        {"magnified, in a tint", Picture(12, 9, 100), {250, 120, 10, 200}},
        {"halved", Picture(80, 60), {255, 255, 255, 255}},
        {"mirrored", Picture(30, 20), {255, 255, 255, 255}, true},
    };
    struct Place {
        float x0, y0, x1, y1;
    };
    const Place places[] = {{2, 3, 30, 25}, {2.25f, 3.5f, 30.5f, 25.75f}, {-3.3f, -2.1f, W + 1.7f, H + 0.4f}, {0, 0, W, H}};
    // Corners 0..3: top-left, top-right, bottom-left, bottom-right; two triangles each.
    const int orders[][6] = {{0, 1, 3, 0, 3, 2}, {0, 1, 2, 1, 3, 2}, {0, 3, 1, 0, 2, 3}, {3, 2, 1, 2, 0, 1}};
    const Color kClear{0.1f, 0.2f, 0.3f, 1};
    for (const Picture_& pic : pictures)
        for (const Place& at : places)
            for (const auto& order : orders)
                for (int how = 0; how < 3; ++how) {
                    SCOPED_TRACE(testing::Message() << pic.what << " at " << at.x0 << "," << at.y0 << " order " << order[1] << order[2]
                                                    << (how == 0 ? " whole" : how == 1 ? " clipped" : " area"));
                    const float u0 = pic.mirrored ? 1.f : 0.f, u1 = 1.f - u0;
                    const DrawVertex corners[4] = {{at.x0, at.y0, u0, 0, pic.c}, {at.x1, at.y0, u1, 0, pic.c},
                                                   {at.x0, at.y1, u0, 1, pic.c}, {at.x1, at.y1, u1, 1, pic.c}};
                    const Rect clip{7, 5, 19, 13};
                    DrawList whole, apart;
                    whole.Begin(pic.tex, how == 1, clip);
                    for (int i : order) whole.Push(corners[i]);
                    // A command a triangle (Begin would join them into one).
                    apart.vertices = whole.vertices;
                    for (uint32_t first : {0u, 3u}) apart.commands.push_back({pic.tex, first, 3, how == 1, clip});
                    SoftwareRenderer one(W, H), two(W, H);
                    for (auto [out, list] : {std::pair{&one, &whole}, std::pair{&two, &apart}}) {
                        out->Clear(kClear);
                        out->Draw(DrawList{});
                        if (how == 2) out->DrawArea(*list, kClear, Rect{5, 4, 20, 15});
                        else out->Draw(*list);
                    }
                    // Apart, each triangle finds its texel planes from its own corners: a sample at a
                    // texel's very edge can fall a hair either side, a step of one at most.
                    int differ = 0;
                    for (int y = 0; y < H; ++y)
                        for (int x = 0; x < W; ++x) {
                            const Color32 p = one.GetPixel(x, y), q = two.GetPixel(x, y);
                            differ += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)}) > 1;
                        }
                    EXPECT_EQ(differ, 0);
                }
}

// A picture with see-through texels drawn a texel per pixel, white or in a colour (texts, icons),
// blends each of its texels, times the colour, over what lies there, as the per-pixel path does.
TEST(SoftwareFillTest, APictureATexelPerPixelBlendsEachTexelInItsColourOverWhatIsThere) {
    auto glyphs = std::make_shared<Texture2D>(23, 9, "glyphs");
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 23; ++x)
            glyphs->SetPixel(x, y, {static_cast<uint8_t>(x * 11), static_cast<uint8_t>(y * 28), 200,
                                    static_cast<uint8_t>((x + y) % 4 == 0 ? 0 : (x * 7 + y * 31) % 4 == 1 ? 255 : x * 11 + y)});
    glyphs->Apply();
    const Color32 under{30, 160, 90, 255};
    auto premultiplied = [](Color32 c) {
        auto div = [](uint32_t v) { return (v + 1 + (v >> 8)) >> 8; };
        return std::array<uint32_t, 4>{div(c.r * c.a), div(c.g * c.a), div(c.b * c.a), c.a};
    };
    const Color32 tints[] = {{255, 255, 255, 255}, {250, 120, 10, 255}, {255, 255, 255, 128}, {90, 200, 255, 40}};
    for (const Color32& tint : tints) {
        SCOPED_TRACE(testing::Message() << "tint " << int{tint.r} << " " << int{tint.g} << " " << int{tint.b} << " " << int{tint.a});
        DrawList list = Quad(Texture2D::white(), 0, 0, W, H, under);
        const DrawList glyph = Quad(glyphs, 9, 11, 32, 20, tint);
        list.Begin(glyphs, false, {});
        for (uint32_t i = 0; i < glyph.vertices.size(); ++i) list.Push(glyph.vertices[i]);
        SoftwareRenderer out(W, H);
        out.Clear({0, 0, 0, 1});
        out.Draw(list);
        const std::array<uint32_t, 4> t = premultiplied(tint);
        int differ = 0;
        for (int y = 11; y < 20; ++y)
            for (int x = 9; x < 32; ++x) {
                const Color32 s = glyphs->GetPixel(x - 9, y - 11);
                const std::array<uint32_t, 4> k = {t[0] + 1, t[1] + 1, t[2] + 1, t[3] + 1};
                // The picture's premultiplied texel in the colour, over the box under it.
                auto pm = [&](uint8_t c) { const uint32_t v = c * s.a; return (v + 1 + (v >> 8)) >> 8; };
                const uint32_t texel[4] = {pm(s.r), pm(s.g), pm(s.b), s.a};
                uint32_t want[4] = {under.r, under.g, under.b, under.a};
                uint32_t ts[4];
                for (int ch = 0; ch < 4; ++ch) ts[ch] = (texel[ch] * k[static_cast<size_t>(ch)]) >> 8;
                if (tint == Color32{255, 255, 255, 255})
                    for (int ch = 0; ch < 4; ++ch) ts[ch] = texel[ch];
                if (ts[3] != 0)
                    for (int ch = 0; ch < 4; ++ch) {
                        const uint32_t v = want[ch] * (255 - ts[3]);
                        want[ch] = std::min(255u, ts[ch] + ((v + 1 + (v >> 8)) >> 8));
                    }
                const Color32 got = out.GetPixel(x, y);
                differ += !(got == Color32{static_cast<uint8_t>(want[0]), static_cast<uint8_t>(want[1]), static_cast<uint8_t>(want[2]),
                                           static_cast<uint8_t>(want[3])});
            }
        EXPECT_EQ(differ, 0);
    }
}

// A picture read from a file with see-through texels is drawn from the renderer's own premultiplied
// copy: its decoded pixels go once drawn, and it draws the same at any size after; a reader gets
// its pixels decoded again.
TEST(SoftwareFillTest, APictureFromAFileGivesBackItsPixelsOnceTheRendererHoldsThem) {
    const std::string path = (std::filesystem::temp_directory_path() / ("fill_test_" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(Picture(20, 10, 0)->SavePNG(path));
    auto read = Texture2D::Load(path);
    auto kept = Picture(20, 10, 0);
    ASSERT_TRUE(read);
    for (float w : {float{W}, W - 7.f}) {
        SCOPED_TRACE(w);
        SoftwareRenderer fromFile(W, H), fromMemory(W, H);
        fromFile.Clear({0, 0, 0, 1});
        fromFile.Draw(Quad(read, 0, 0, w, H, {255, 255, 255, 255}));
        fromMemory.Clear({0, 0, 0, 1});
        fromMemory.Draw(Quad(kept, 0, 0, w, H, {255, 255, 255, 255}));
        EXPECT_FALSE(read->pixelsDecoded());
        EXPECT_EQ(std::memcmp(fromFile.ReadPixels()->data(), fromMemory.ReadPixels()->data(), size_t{W} * H * 4), 0);
    }
    EXPECT_EQ(read->GetPixel(3, 4), kept->GetPixel(3, 4));
    EXPECT_TRUE(read->pixelsDecoded());
    std::filesystem::remove(path);
}

}  // namespace
