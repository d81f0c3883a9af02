// Level trophies: a cup on a pedestal, the star set on it and the title ribbon beneath.
#include "Trophies.h"

#include <string>

#include "Shapes.h"

namespace artgen {

namespace {

// The star and the ribbon of a group of six levels cycle through four finishes.
const Metal kTrophyFinishes[4] = {{0xF2BE8C, 0x9C5B2C}, {0xF4F7FA, 0x8C99A6}, {0xFFE58A, 0xD98E04}, {0xD9C2FF, 0x6B3FC4}};
// Each of the six materials of the cups covers 36 levels; the gems on the pedestal count the six
// cups of one material.
const Metal kCupMaterials[6] = {{0xD7AE82, 0x7A5230}, {0xF2BE8C, 0x9C5B2C}, {0xF4F7FA, 0x8C99A6},
                                {0xFFE58A, 0xD98E04}, {0x9FF0C8, 0x1F8A5B}, {0xFFA3B1, 0xB3173A}};

Raster TrophyStar(const Metal& m) {
    Raster r(128, 128);
    const P c{64, 68};
    r.Shadow([&](P p) { return Star(p, c, 56, 5, 0.5f); }, Hex(0x000000, 0.3f), 4, 0, 3);
    r.Fill([&](P p) { return Star(p, c, 58, 5, 0.5f); }, Hex(m.dark));
    r.Fill([&](P p) { return Star(p, c, 50, 5, 0.5f); }, Vertical(Mix(Hex(m.light), Hex(0xFFFFFF), 0.3f), Hex(m.light), 20, 110));
    // A lit upper half, as on the coins.
    r.Fill([&](P p) { return Intersect(Star(p, c, 50, 5, 0.5f), p.y - (c.y - 4)); }, WithAlpha(Hex(0xFFFFFF), 0.25f));
    return r;
}

Raster TrophyBase(const Metal& m, int gems) {
    const int S = 256;
    Raster r(S, S);
    const float cx = S / 2.f;
    auto cup = [&](P p) {
        // The straight rim reaches into the bowl, so their union has no seam once shrunk for the fill.
        float d = Union(RoundRect(p, {cx, 62}, 62, 22, 6), Intersect(Circle(p, {cx, 76}, 62), 76 - p.y));
        d = Union(d, Arc(p, {cx - 62, 82}, 24, 0.5f * kPi, 1.5f * kPi, 11));  // handles
        d = Union(d, Arc(p, {cx + 62, 82}, 24, -0.5f * kPi, 0.5f * kPi, 11));
        d = Union(d, RoundRect(p, {cx, 152}, 11, 18, 3));                      // stem
        return Union(d, RoundRect(p, {cx, 174}, 32, 7, 4));                    // foot
    };
    auto pedestal = [&](P p) { return RoundRect(p, {cx, 210}, 74, 28, 10); };
    r.Shadow([&](P p) { return Union(cup(p), pedestal(p)); }, Hex(0x000000, 0.3f), 8, 0, 5);
    r.Fill(pedestal, Vertical(Hex(0x4A5160), Hex(0x262A33), 182, 238));
    r.Stroke([&](P p) { return RoundRect(p, {cx, 210}, 64, 18, 6); }, WithAlpha(Hex(0xFFFFFF), 0.18f), 2);
    r.Fill(cup, Hex(m.dark));
    r.Fill(cup, Vertical(Mix(Hex(m.light), Hex(0xFFFFFF), 0.25f), Mix(Hex(m.light), Hex(m.dark), 0.35f), 40, 180), -3);
    // The cup's mouth, and a soft gleam down its left side.
    r.Fill([&](P p) { return RoundRect(p, {cx, 46}, 54, 5, 5); }, WithAlpha(Hex(m.dark), 0.55f));
    r.Fill([&](P p) { return Segment(p, {cx - 38, 62}, {cx - 30, 110}, 6); }, WithAlpha(Hex(0xFFFFFF), 0.35f));
    for (int k = 0; k < gems; ++k) {
        const P g{cx + (k - (gems - 1) / 2.f) * 20, 212};
        r.Fill([&](P p) { return Circle(p, g, 6.5f); }, Hex(m.dark));
        r.Fill([&](P p) { return Circle(p, g, 4.5f); }, Hex(m.light));
    }
    return r;
}

// The ribbon of a title; `cycle` (0 to 3) small stars above it mark the passes through all the cups.
Raster TrophyTitle(const Metal& m, int cycle) {
    const int W = 360, H = 120;
    Raster r(W, H);
    const RGBA light = Hex(m.light), dark = Hex(m.dark);
    for (int side : {-1, 1}) {  // the folded tails, with a notch cut in
        const float x0 = W / 2.f + side * 118, x1 = W / 2.f + side * 172;
        auto tail = [&](P p) {
            return Subtract(RoundRect(p, {(x0 + x1) / 2, 84}, 28, 20, 3), Triangle(p, {x1, 62}, {x1, 106}, {x1 - side * 18.f, 84}));
        };
        r.Shadow(tail, Hex(0x000000, 0.25f), 4, 0, 3);
        r.Fill(tail, Mix(dark, Hex(0x000000), 0.1f));
    }
    auto band = [&](P p) { return RoundRect(p, {W / 2.f, 76}, 128, 26, 8); };
    r.Shadow(band, Hex(0x000000, 0.3f), 5, 0, 4);
    r.Fill(band, dark);
    r.Fill(band, Vertical(Mix(light, Hex(0xFFFFFF), 0.2f), Mix(light, dark, 0.3f), 52, 100), -3);
    r.Stroke([&](P p) { return RoundRect(p, {W / 2.f, 76}, 118, 17, 5); }, WithAlpha(Hex(0xFFFFFF), 0.4f), 2);
    for (int k = 0; k < cycle; ++k) {
        const P c{W / 2.f + (k - (cycle - 1) / 2.f) * 34, 26};
        r.Shadow([&](P p) { return Star(p, c, 15, 5, 0.5f); }, Hex(0x000000, 0.25f), 2, 0, 2);
        r.Fill([&](P p) { return Star(p, c, 16, 5, 0.5f); }, Hex(0xD98E04));
        r.Fill([&](P p) { return Star(p, c, 12, 5, 0.5f); }, Vertical(Hex(0xFFF0B0), Hex(0xF5B01C), 12, 40));
    }
    return r;
}

}  // namespace

// Every name the player's trophy of any level asks for: stars and ribbons 1 to 4, ribbons of the
// later cycles with the suffixes _1 to _3, cups 1 to 36.
void Trophies(Output& out) {
    const std::string dir = "leveltrophy";
    for (int s = 1; s <= 4; ++s) {
        out.Save(TrophyStar(kTrophyFinishes[s - 1]), dir, "Trophy_star_" + std::to_string(s));
        out.Save(TrophyTitle(kTrophyFinishes[s - 1], 0), dir, "Trophy_dz_" + std::to_string(s));
        for (int c = 1; c <= 3; ++c)
            out.Save(TrophyTitle(kTrophyFinishes[s - 1], c), dir, "Trophy_dz_" + std::to_string(s) + "_" + std::to_string(c));
    }
    for (int b = 1; b <= 36; ++b)
        out.Save(TrophyBase(kCupMaterials[(b - 1) / 6], (b - 1) % 6 + 1), dir, "Trophy_Base_" + std::to_string(b));
}

}  // namespace artgen
