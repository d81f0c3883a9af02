// The win chain: the record headline's dim band, the win banner, the reward chest closed and
// open with its light rays, the video mark, and the brain-level badges of the difficulties.
#include "WinChain.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Shapes.h"

namespace artgen {

namespace {

// The constant -1e9 counts as deep inside, so the whole canvas is filled and the paint function
// alone shapes the band through its alpha. The alpha depends on y only, which makes every column
// alike.
Raster WinDim() {
    Raster r(64, 256);
    r.Fill([](P) { return -1e9f; }, [](P p) {
        // d is 0 on the middle row and 1 at the top and bottom edges. At y = 64 it is 0.5, giving
        // 0.75 x 0.75^1.5, about 0.49. The max keeps a negative base out of pow, which would
        // return NaN for the exponent 1.5.
        const float d = std::abs(p.y - 128) / 128;
        return WithAlpha(Hex(0x000000), 0.75f * std::pow(std::max(0.f, 1 - d * d), 1.5f));
    });
    return r;
}

Raster WinBanner() {
    Raster r(820, 220);
    auto tail = [](P p, float side) {
        // x0 is the outer end and x1 the inner one; the two sides mirror each other about x = 410,
        // the middle of the canvas.
        const float x0 = side < 0 ? 20.f : 800.f, x1 = side < 0 ? 150.f : 670.f;
        return Union(Triangle(p, {x0, 70}, {x1, 70}, {x1, 190}), Triangle(p, {x0, 190}, {x1, 190}, {x0 + (x1 - x0) * 0.35f, 130}));
    };
    auto ribbon = [](P p) { return RoundRect(p, {410, 100}, 300, 62, 18); };
    // One shadow for the union, laid down before the fills, so the ribbon casts none on its own
    // tails.
    r.Shadow([&](P p) { return Union(ribbon(p), Union(tail(p, -1), tail(p, 1))); }, Hex(0x000000, 0.3f), 8, 0, 6);
    r.Fill([&](P p) { return Union(tail(p, -1), tail(p, 1)); }, Vertical(Hex(0xC0392B), Hex(0x7B1F17), 70, 190));
    // Drawn after the tails to cover their inner ends: the ribbon starts at x = 110 while the left
    // tail runs on to 150.
    r.Fill(ribbon, Vertical(Hex(0xF4776A), Hex(0xC83A2E), 40, 160));
    r.Stroke([](P p) { return RoundRect(p, {410, 100}, 286, 48, 12); }, WithAlpha(Hex(0xFFE7A0), 0.8f), 4);
    for (float x : {150.f, 670.f}) r.Fill([x](P p) { return Star(p, {x, 100}, 26, 5, 0.45f); }, Hex(0xFFD54F));
    return r;
}

// Both states share the canvas and the body. Closed, the lid spans y 118 to 242 and overlaps the
// body's top at 185; open, it spans 68 to 172 and leaves a gap of 13 pixels through which the
// inside shows.
Raster ChestBody(bool open) {
    Raster r(420, 420);
    auto body = [](P p) { return RoundRect(p, {210, 285}, 170, 100, 26); };
    auto lid = [open](P p) {
        return open ? RoundRect(p, {210, 120}, 178, 52, 30) : RoundRect(p, {210, 180}, 178, 62, 30);
    };
    r.Shadow([&](P p) { return Union(body(p), lid(p)); }, Hex(0x000000, 0.35f), 10, 0, 8);
    // The inside, the glow and the coins must come before the body and lid, which cover whatever
    // reaches beyond the gap.
    if (open) {
        r.Fill([](P p) { return RoundRect(p, {210, 200}, 160, 30, 12); }, Hex(0x3B2210));
        // A shadow in a light colour and without an offset serves as the glow.
        r.Shadow([](P p) { return Circle(p, {210, 190}, 90); }, Hex(0xFFE680, 0.9f), 40);
        for (int i = 0; i < 5; ++i) {
            // Odd coins sit 14 pixels higher, so the centres alternate between y = 195 and 181.
            const P c{130.f + i * 40, 195.f - (i % 2) * 14};
            r.Fill([c](P p) { return Circle(p, c, 26); }, Hex(0xC98A0E));
            r.Fill([c](P p) { return Circle(p, c, 22); }, Vertical(Hex(0xFFE07A), Hex(0xF2A81D), c.y - 22, c.y + 22));
        }
    }
    r.Fill(body, Vertical(Hex(0xB5652A), Hex(0x7A3E16), 185, 385));
    // The gradient's ends are the lid's own top and bottom in each state; move them together with
    // the lid.
    r.Fill(lid, Vertical(Hex(0xD07A36), Hex(0x9A4E1D), open ? 68.f : 118.f, open ? 172.f : 242.f));
    for (float x : {95.f, 325.f}) {
        r.Fill([x](P p) { return RoundRect(p, {x, 285}, 16, 100, 6); }, Vertical(Hex(0xFFD54F), Hex(0xC9931A), 185, 385));
        // The lid's part of the band takes the lid's centre and half-height, so it follows when
        // the chest opens.
        r.Fill([x, open](P p) { return RoundRect(p, {x, open ? 120.f : 180.f}, 16, open ? 52.f : 62.f, 6); }, Hex(0xF2B632));
    }
    // The lock spans y 198 to 278, across the lid's lower edge at 242, so it is drawn last and
    // left out once the lid is up.
    if (!open) {
        r.Fill([](P p) { return RoundRect(p, {210, 238}, 34, 40, 10); }, Hex(0xC9931A));
        r.Fill([](P p) { return RoundRect(p, {210, 238}, 26, 32, 8); }, Vertical(Hex(0xFFE680), Hex(0xF2B632), 206, 270));
        r.Fill([](P p) { return Circle(p, {210, 232}, 8); }, Hex(0x5A3310));
    }
    return r;
}

// The star chest, opened: a violet chest with its stars, a glow and coins rising from it.
Raster StarChestOpen() {
    Raster r(440, 440);
    auto body = [](P p) { return RoundRect(p, {220, 300}, 175, 100, 28); };
    auto lid = [](P p) { return RoundRect(p, {220, 128}, 183, 52, 30); };
    r.Shadow([&](P p) { return Union(body(p), lid(p)); }, Hex(0x000000, 0.35f), 10, 0, 8);
    // Same layering as in ChestBody: the inside, glow and stars first, then the body from y = 200
    // and the lid down to 180, leaving a gap of 20 pixels.
    r.Fill([](P p) { return RoundRect(p, {220, 212}, 165, 30, 12); }, Hex(0x24124A));
    r.Shadow([](P p) { return Circle(p, {220, 200}, 95); }, Hex(0xFFF1A0, 0.9f), 40);
    for (int i = 0; i < 3; ++i) {
        // The stars stand at x = 160, 220 and 280, the middle one 22 pixels higher.
        const P c{160.f + i * 60, 190.f - (i % 2) * 22};
        r.Fill([c](P p) { return Star(p, c, 30, 5, 0.48f); }, Hex(0xD98E04));
        r.Fill([c](P p) { return Star(p, c, 24, 5, 0.48f); }, Vertical(Hex(0xFFE680), Hex(0xF2B632), c.y - 24, c.y + 24));
    }
    r.Fill(body, Vertical(Hex(0x7A4FD0), Hex(0x43278C), 200, 400));
    r.Fill(lid, Vertical(Hex(0x9B72E8), Hex(0x5B39A8), 76, 180));
    for (float x : {100.f, 340.f}) {
        r.Fill([x](P p) { return RoundRect(p, {x, 300}, 16, 100, 6); }, Vertical(Hex(0xFFD54F), Hex(0xC9931A), 200, 400));
        r.Fill([x](P p) { return RoundRect(p, {x, 128}, 16, 52, 6); }, Hex(0xF2B632));
    }
    r.Fill([](P p) { return Star(p, {220, 300}, 52, 5, 0.48f); }, Hex(0xC98A0E));
    r.Fill([](P p) { return Star(p, {220, 300}, 44, 5, 0.48f); }, Vertical(Hex(0xFFF0A0), Hex(0xF2B632), 256, 344));
    return r;
}

Raster ChestGlow() {
    Raster r(512, 512);
    r.Fill([](P) { return -1e9f; }, [](P p) {
        const float dx = p.x - 256, dy = p.y - 256, d = std::hypot(dx, dy) / 256;
        // The factor 12 gives twelve rays round the circle; being whole, it also leaves no seam
        // where atan2 jumps from pi to -pi.
        const float rays = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 12);
        // Without the clamp the corners, where d is about 1.41, would light up again, since
        // squaring a negative fade makes it positive.
        const float fade = std::max(0.f, 1 - d);
        // Halfway out fade squared is 0.25, so the alpha is 0.2 on a ray and about 0.06 between
        // two.
        return WithAlpha(Hex(0xFFF1B0), fade * fade * (0.25f + 0.55f * rays));
    });
    return r;
}

// Brain-level badges: a rounded shield whose colour and number of stars grow with the level.
Raster BrainLevel(int level) {
    // One row per level, light colour then dark. The level indexes it unchecked, so it must be 0
    // to 3, and a further level needs a row here as well as a longer loop in WinChain.
    static const unsigned fills[][2] = {{0x8BD17C, 0x3E9B3A}, {0x64B5F6, 0x2F80D8}, {0xB39DDB, 0x6A3FB5}, {0xFFB74D, 0xE0701C}};
    Raster r(160, 160);
    auto shield = [](P p) { return Union(RoundRect(p, {80, 66}, 58, 46, 22), Triangle(p, {22, 80}, {138, 80}, {80, 150})); };
    r.Shadow(shield, Hex(0x000000, 0.3f), 5, 0, 4);
    r.Fill(shield, Hex(0xFFFFFF));
    // Adding 7 to the distance shrinks the shield by 7 pixels, and the white one beneath stays
    // visible as a rim.
    r.Fill([&](P p) { return shield(p) + 7; }, Vertical(Hex(fills[level][0]), Hex(fills[level][1]), 20, 150));
    // A stylised brain: two lobes and a centre fold.
    auto brain = [](P p) { return Union(Circle(p, {64, 70}, 24), Circle(p, {96, 70}, 24)); };
    r.Fill(brain, WithAlpha(Hex(0xFFFFFF), 0.92f));
    r.Fill([](P p) { return Segment(p, {80, 50}, {80, 92}, 2.5f); }, Hex(fills[level][1]));
    for (int i = 0; i <= level; ++i) {
        // Centres the level + 1 stars on x = 80: level 0 puts one at 80, level 3 puts four at 50,
        // 70, 90 and 110.
        const float x = 80 + (i - level / 2.f) * 20;
        r.Fill([x](P p) { return Star(p, {x, 104}, 9, 5, 0.45f); }, Hex(0xFFE680));
    }
    return r;
}

Raster VideoMark() {
    Raster r(128, 128);
    auto screen = [](P p) { return RoundRect(p, {56, 64}, 42, 32, 10); };
    r.Shadow(screen, Hex(0x000000, 0.3f), 3, 0, 3);
    r.Fill(screen, Hex(0xFFFFFF));
    // The lens begins at x = 92, inside the screen's right edge at 98, so the two white shapes
    // join without a gap.
    r.Fill([](P p) { return Triangle(p, {92, 64}, {120, 42}, {120, 86}); }, Hex(0xFFFFFF));
    r.Fill([](P p) { return Triangle(p, {46, 48}, {46, 80}, {72, 64}); }, Hex(0xF08A1C));
    return r;
}

}  // namespace

void WinChain(Output& out) {
    out.Save(WinDim(), "ui", "win_dim");
    out.Save(WinBanner(), "ui", "win_banner");
    out.Save(ChestBody(false), "ui", "result_chest");
    out.Save(ChestBody(true), "ui", "result_chest_open");
    out.Save(ChestGlow(), "ui", "result_chest_glow");
    out.Save(StarChestOpen(), "ui", "star_chest_open");
    out.Save(VideoMark(), "ui", "icon_video");
    for (int level = 0; level < 4; ++level) out.Save(BrainLevel(level), "ui", "brain_level_" + std::to_string(level));
}

}  // namespace artgen
