// The prize games' pictures: the lucky wheel of five slots with its lamps, the "x2" mark and the
// light behind a claimed prize; the flip cards and their five coin piles; the floating buttons.
#include "Rewards.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace artgen {

namespace {

float Dist(P a, P b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

// Five sectors, slot 0 at the top and slot k k x 72 degrees clockwise from it (turning the wheel
// counter-clockwise by k x 72 degrees brings slot k to the top), a gold rim and a hub.
Raster Wheel() {
    const int S = 720;
    Raster r(S, S);
    const P c{S / 2.f, S / 2.f};
    const float R = 340;
    const RGBA sectors[5] = {Hex(0xF6C343), Hex(0x3FA7E0), Hex(0x7CCB5B), Hex(0xE5605A), Hex(0xA77BDB)};
    r.Shadow([&](P p) { return Circle(p, c, R); }, Hex(0x000000, 0.35f), 14, 0, 8);
    r.Fill([&](P p) { return Circle(p, c, R); }, Hex(0xC98A1E));
    for (int k = 0; k < 5; ++k) {
        // Angle from the top, counter-clockwise on screen.
        // Inside the slot's 72 degrees round its centre; the dividers drawn next hide the hard edges.
        r.Fill([&, k](P p) {
            const float a = std::atan2(p.x - c.x, -(p.y - c.y)) * 180 / kPi;  // 0 up, clockwise
            const float d = std::fmod(a - k * 72.f + 36.f + 720.f, 360.f);
            return std::max(Circle(p, c, R - 26), d < 72.f ? -1.f : 1.f);
        }, Vertical(Mix(sectors[k], Hex(0xFFFFFF), 0.25f), sectors[k], c.y - R, c.y + R));
    }
    for (int k = 0; k < 5; ++k) {
        const float a = (k * 72.f + 36.f) * kPi / 180;
        const P e{c.x + std::sin(a) * (R - 26), c.y - std::cos(a) * (R - 26)};
        r.Fill([&, e](P p) { return Segment(p, c, e, 4); }, Hex(0xFFF4D6));
    }
    r.Stroke([&](P p) { return Circle(p, c, R - 13); }, Hex(0xFFE08A), 6);
    r.Fill([&](P p) { return Circle(p, c, 58); }, Vertical(Hex(0xFFE9A8), Hex(0xD9952A), c.y - 58, c.y + 58));
    return r;
}

// The pointer over the wheel's top.
Raster Pointer() {
    Raster r(120, 150);
    r.Shadow([](P p) { return Triangle(p, {14, 14}, {106, 14}, {60, 140}); }, Hex(0x000000, 0.3f), 6, 0, 4);
    r.Fill([](P p) { return Triangle(p, {14, 14}, {106, 14}, {60, 140}); }, Vertical(Hex(0xFF7A6E), Hex(0xC62828), 14, 140));
    r.Fill([](P p) { return Circle(p, {60, 40}, 16); }, Hex(0xFFFFFF));
    return r;
}

// Four lamps: bit 0 a small lamp, bit 1 lit.
Raster Lamp(bool small, bool lit) {
    Raster r(48, 48);
    const float R = small ? 13.f : 18.f;
    if (lit) r.Shadow([&](P p) { return Circle(p, {24, 24}, R); }, Hex(0xFFF3B0, 0.9f), 8);
    r.Fill([&](P p) { return Circle(p, {24, 24}, R); },
           lit ? Vertical(Hex(0xFFFFFF), Hex(0xFFD24A), 24 - R, 24 + R) : Vertical(Hex(0xB98A4A), Hex(0x7A5524), 24 - R, 24 + R));
    return r;
}

Raster TimesTwo() {
    Raster r(160, 100);
    r.Text("x2", kFonts + "DejaVuSans-Bold.ttf", 0, 0, 160, 100, Hex(0xFFD54A));
    return r;
}

// White rays and a glow, tinted by the dialogs.
Raster ClaimLight() {
    const int S = 400;
    Raster r(S, S);
    const P c{S / 2.f, S / 2.f};
    r.Fill([&](P p) { return Star(p, c, 196, 14, 0.3f); }, [&](P p) {
        return WithAlpha(Hex(0xFFFFFF), std::clamp(0.8f * (1 - Dist(p, c) / 196), 0.f, 1.f));
    });
    r.Shadow([&](P p) { return Circle(p, c, 70); }, Hex(0xFFFFFF, 0.9f), 44);
    return r;
}

void CoinAt(Raster& r, P c, float R) {
    r.Fill([&](P p) { return Circle(p, c, R); }, Vertical(Hex(0xFFE27A), Hex(0xE0A21F), c.y - R, c.y + R));
    r.Stroke([&](P p) { return Circle(p, c, R * 0.72f); }, Hex(0xC9861A), R * 0.12f);
}

// A pile of coins, bigger with the level (0..4).
Raster RewardPile(int level) {
    Raster r(160, 160);
    const int coins = 1 + level * 2;
    for (int i = 0; i < coins; ++i) {
        const int row = i < 3 ? 0 : (i < 6 ? 1 : 2);
        const int col = i < 3 ? i : (i < 6 ? i - 3 : i - 6);
        const P c{32.f + col * 38 + row * 19, 124.f - row * 32};
        r.Shadow([&](P p) { return Circle(p, c, 22); }, Hex(0x000000, 0.25f), 4, 0, 3);
        CoinAt(r, c, 22);
    }
    return r;
}

Raster CardBack() {
    Raster r(260, 360);
    const P c{130, 180};
    auto card = [&](P p) { return RoundRect(p, c, 120, 170, 20); };
    r.Shadow(card, Hex(0x000000, 0.3f), 8, 0, 5);
    r.Fill(card, Vertical(Hex(0x4C7BE0), Hex(0x2A4FA8), 10, 350));
    r.Stroke([&](P p) { return RoundRect(p, c, 100, 150, 14); }, Hex(0xFFFFFF, 0.7f), 5);
    r.Fill([&](P p) { return Star(p, c, 48, 5, 0.45f); }, Hex(0xFFD54A));
    return r;
}

Raster CardFront() {
    Raster r(260, 360);
    const P c{130, 180};
    auto card = [&](P p) { return RoundRect(p, c, 120, 170, 20); };
    r.Shadow(card, Hex(0x000000, 0.3f), 8, 0, 5);
    r.Fill(card, Vertical(Hex(0xFFFDF6), Hex(0xF2E6CC), 10, 350));
    r.Stroke([&](P p) { return RoundRect(p, c, 108, 158, 16); }, Hex(0xE0B040), 4);
    return r;
}

// The floating buttons: a round face with a figure.
Raster FloatingFace(unsigned top, unsigned bottom) {
    Raster r(180, 180);
    r.Shadow([](P p) { return Circle(p, {90, 90}, 80); }, Hex(0x000000, 0.3f), 6, 0, 4);
    r.Fill([](P p) { return Circle(p, {90, 90}, 82); }, Vertical(Hex(top), Hex(bottom), 8, 172));
    r.Stroke([](P p) { return Circle(p, {90, 90}, 78); }, Hex(0xFFFFFF, 0.8f), 4);
    return r;
}

Raster SpinButton() {
    Raster r = FloatingFace(0xFFC65A, 0xE07A1F);
    for (int k = 0; k < 5; ++k) {
        const float a0 = k * 72.f * kPi / 180, a1 = (k * 72.f + 36.f) * kPi / 180;
        r.Fill([&](P p) { return Triangle(p, {90, 90}, {90 + 58 * std::sin(a0), 90 - 58 * std::cos(a0)}, {90 + 58 * std::sin(a1), 90 - 58 * std::cos(a1)}); },
               Hex(0xFFFFFF, 0.85f));
    }
    r.Fill([](P p) { return Circle(p, {90, 90}, 12); }, Hex(0xC62828));
    return r;
}

Raster VideoButton(bool enabled) {
    Raster r = enabled ? FloatingFace(0x6FD36A, 0x2E9B46) : FloatingFace(0xB0B0B6, 0x7C7C84);
    r.Fill([](P p) { return RoundRect(p, {90, 90}, 46, 34, 9); }, Hex(0xFFFFFF));
    r.Fill([](P p) { return Triangle(p, {78, 68}, {78, 112}, {112, 90}); }, enabled ? Hex(0x2E9B46) : Hex(0x7C7C84));
    return r;
}

Raster FlipButton() {
    Raster r = FloatingFace(0x7FA8F0, 0x3A62C4);
    r.Fill([](P p) { return RoundRect(p, {76, 92}, 26, 38, 6); }, Hex(0xFFFFFF, 0.7f));
    r.Fill([](P p) { return RoundRect(p, {104, 86}, 26, 38, 6); }, Hex(0xFFFFFF));
    r.Fill([](P p) { return Star(p, {104, 86}, 14, 5, 0.45f); }, Hex(0xF6C343));
    return r;
}

Raster RedHint() {
    Raster r(44, 44);
    r.Fill([](P p) { return Circle(p, {22, 22}, 18); }, Hex(0xE5484D));
    return r;
}

}  // namespace

void Rewards(Output& out) {
    out.Save(Wheel(), "luckyspin", "wheel");
    out.Save(Pointer(), "luckyspin", "pointer");
    for (int bits = 0; bits < 4; ++bits) out.Save(Lamp((bits & 1) != 0, (bits & 2) != 0), "luckyspin", "lamp_" + std::to_string(bits));
    out.Save(TimesTwo(), "luckyspin", "x2");
    out.Save(ClaimLight(), "luckyspin", "light");
    for (int level = 0; level < 5; ++level) out.Save(RewardPile(level), "flipcard", "reward_" + std::to_string(level));
    out.Save(CardBack(), "flipcard", "back");
    out.Save(CardFront(), "flipcard", "front");
    out.Save(SpinButton(), "adbuttons", "spin");
    out.Save(VideoButton(true), "adbuttons", "video");
    out.Save(VideoButton(false), "adbuttons", "video_disabled");
    out.Save(FlipButton(), "adbuttons", "flip");
    out.Save(RedHint(), "adbuttons", "red_hint");
}

}  // namespace artgen
