// The heads-up display: the top bar, its counters, the progress and daily buttons.
#include "HeadsUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Shapes.h"

namespace artgen {

namespace {

// A rounded strip, for the bars and tracks (drawn small and nine-sliced to length).
Raster Strip(int w, int h, unsigned top, unsigned bottom, unsigned rim, float alpha = 1) {
    Raster r(w, h);
    const P c{w / 2.f, h / 2.f};
    const float rad = h / 2.f - 2;
    r.Fill([&](P p) { return RoundRect(p, c, w / 2.f - 2, h / 2.f - 2, rad); }, WithAlpha(Hex(rim), alpha));
    r.Fill([&](P p) { return RoundRect(p, c, w / 2.f - 5, h / 2.f - 5, rad - 3); },
           [&](P p) { return WithAlpha(Mix(Hex(top), Hex(bottom), std::clamp(p.y / h, 0.f, 1.f)), alpha); });
    return r;
}

// The experience token: a cyan gem.
Raster ExpGem(int size) {
    Raster r(size, size);
    const float s = size / 128.f;
    const P c{size / 2.f, size / 2.f};
    auto gem = [&](P p) { return Star(p, c, 56 * s, 4, 0.62f); };
    r.Shadow(gem, Hex(0x000000, 0.25f), 4 * s, 0, 3 * s);
    r.Fill(gem, Hex(0x1C5FD0));
    r.Fill([&](P p) { return Star(p, c, 48 * s, 4, 0.62f); }, Vertical(Hex(0xB8FDFF), Hex(0x3AA0F0), 16 * s, 112 * s));
    r.Fill([&](P p) { return Intersect(Star(p, c, 44 * s, 4, 0.62f), Circle(p, {c.x - 14 * s, c.y - 18 * s}, 20 * s)); },
           WithAlpha(Hex(0xFFFFFF), 0.45f));
    return r;
}

// A ring of progress, white-tinted by its colour; the track is the same ring, dim.
Raster Ring(int size, RGBA colour, float thickness) {
    Raster r(size, size);
    const P c{size / 2.f, size / 2.f};
    r.Fill([&](P p) { return std::abs(Circle(p, c, size / 2.f - thickness / 2 - 2)) - thickness / 2; }, colour);
    return r;
}

// The progress button's face per mode: a spade medal for ordinary deals, a calendar for a
// challenge of another day, the calendar with a star for today's.
Raster ModeIcon(int mode) {
    Raster r(120, 120);
    const P c{60, 60};
    const unsigned light[3] = {0x5FC08A, 0x64B5F6, 0xFFCA62}, dark[3] = {0x2A7A50, 0x2F6AC0, 0xE0891A};
    r.Shadow([&](P p) { return Circle(p, c, 50); }, Hex(0x000000, 0.3f), 4, 0, 3);
    r.Fill([&](P p) { return Circle(p, c, 52); }, Hex(0xFFFFFF));
    r.Fill([&](P p) { return Circle(p, c, 46); }, Vertical(Hex(light[mode]), Hex(dark[mode]), 14, 106));
    if (mode == 0) {
        r.Fill([&](P p) { return SuitShape(Spade, p, c, 54); }, Hex(0xFFFFFF));
    } else {
        r.Fill([&](P p) { return RoundRect(p, {60, 64}, 26, 22, 5); }, Hex(0xFFFFFF));
        r.Fill([&](P p) { return RoundRect(p, {60, 46}, 26, 6, 3); }, Hex(0xE5484D));
        for (int k : {-1, 1}) r.Fill([&](P p) { return Segment(p, {60.f + k * 13, 36}, {60.f + k * 13, 46}, 3); }, Hex(0x3A3550));
        if (mode == 2)
            r.Fill([&](P p) { return Star(p, {60, 70}, 13, 5, 0.48f); }, Hex(0xF5B01C));
        else
            for (int k = -1; k <= 1; ++k) r.Fill([&](P p) { return Circle(p, {60.f + k * 12, 70}, 3.5f); }, Hex(0x3A3550));
    }
    return r;
}

Raster Check(int size) {
    Raster r(size, size);
    const float s = size / 96.f;
    const P c{size / 2.f, size / 2.f};
    r.Shadow([&](P p) { return Circle(p, c, 38 * s); }, Hex(0x000000, 0.3f), 3 * s, 0, 2 * s);
    r.Fill([&](P p) { return Circle(p, c, 40 * s); }, Vertical(Hex(0x7ED56F), Hex(0x3E9B3A), 8 * s, 88 * s));
    auto tick = [&](P p) { return Union(Segment(p, {28 * s, 50 * s}, {42 * s, 64 * s}, 6 * s), Segment(p, {42 * s, 64 * s}, {70 * s, 34 * s}, 6 * s)); };
    r.Fill(tick, Hex(0xFFFFFF));
    return r;
}

}  // namespace

void HeadsUp(Output& out) {
    out.Save(Strip(160, 120, 0x2B3F55, 0x172432, 0x0B121A, 0.88f), "ui", "bar_top");
    out.Border("ui", "bar_top", 58, 58, 58, 58);
    out.Save(Strip(120, 80, 0x1B2733, 0x0F171F, 0x3C5368), "ui", "bar_counter");
    out.Border("ui", "bar_counter", 38, 38, 38, 38);
    out.Save(Strip(80, 40, 0x0C141B, 0x18232E, 0x3C5368), "ui", "bar_track");
    out.Border("ui", "bar_track", 18, 18, 18, 18);
    out.Save(Strip(64, 32, 0x9BF6FF, 0x2F9BE8, 0x1C6FC0), "ui", "bar_fill_exp");
    out.Border("ui", "bar_fill_exp", 14, 14, 14, 14);
    // Light and neutral, for a fill that takes its colour from the chosen background.
    out.Save(Strip(64, 32, 0xFFFFFF, 0xC4C4C4, 0x9A9A9A), "ui", "bar_fill_tint");
    out.Border("ui", "bar_fill_tint", 14, 14, 14, 14);
    out.Save(ExpGem(96), "ui", "icon_exp");
    const char* modes[3] = {"normal", "challenge", "today"};
    const unsigned ring[3] = {0x7BE0A6, 0x7CC3FF, 0xFFD25E};
    for (int m = 0; m < 3; ++m) {
        out.Save(ModeIcon(m), "ui", std::string("mode_icon_") + modes[m]);
        out.Save(Ring(180, Hex(ring[m]), 16), "ui", std::string("mode_bar_") + modes[m]);
    }
    out.Save(Ring(180, WithAlpha(Hex(0x000000), 0.35f), 16), "ui", "daily_ring_track");
    out.Save(Ring(180, Hex(0x7ED56F), 16), "ui", "daily_ring");
    out.Save(Check(96), "ui", "daily_check");
}

}  // namespace artgen
