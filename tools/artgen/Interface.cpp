// The interface: buttons, panels, the tool bar's icons, the spark and the finger of the guides.
#include "Interface.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace artgen {

namespace {

// Builds the button from back to front: shadow, rim, face, gloss. The rim has the face's shape
// moved 5 px down, so it shows only as a lip under the face, from y = 105 to 110.
Raster Button(unsigned top, unsigned bottom, unsigned rim) {
    const int W = 160, H = 120;
    Raster r(W, H);
    const P c{W / 2.f, H / 2.f - 3};
    r.Shadow([&](P p) { return RoundRect(p, {c.x, c.y + 2}, W / 2.f - 8, H / 2.f - 10, 36); }, Hex(0x000000, 0.28f), 4, 0, 4);
    r.Fill([&](P p) { return RoundRect(p, {c.x, c.y + 5}, W / 2.f - 8, H / 2.f - 12, 36); }, Hex(rim));
    r.Fill([&](P p) { return RoundRect(p, c, W / 2.f - 8, H / 2.f - 12, 36); }, Vertical(Hex(top), Hex(bottom), 12, H - 20));
    // The second operand is a half-plane, negative above y = c.y - 4, so the gloss covers just the
    // upper part of the inset face.
    r.Fill([&](P p) { return Intersect(RoundRect(p, c, W / 2.f - 14, H / 2.f - 18, 30), p.y - c.y + 4); },
           WithAlpha(Hex(0xFFFFFF), 0.16f));
    return r;
}

// The edge colour is laid down first and the fill, 4 px smaller on each side, leaves it visible as
// a border. The radius shrinks by the same 4 px (36 to 32), which keeps the border equally wide
// round the corners.
Raster Panel(unsigned fill, unsigned edge) {
    const int S = 160;
    Raster r(S, S);
    const P c{S / 2.f, S / 2.f - 2};
    // The shadow reaches down to 78 + 68 + 5 + 8 = 159 of 160 px, so there is no room for a larger
    // blur or offset.
    r.Shadow([&](P p) { return RoundRect(p, c, S / 2.f - 12, S / 2.f - 12, 36); }, Hex(0x000000, 0.3f), 8, 0, 5);
    r.Fill([&](P p) { return RoundRect(p, c, S / 2.f - 12, S / 2.f - 12, 36); }, Hex(edge));
    r.Fill([&](P p) { return RoundRect(p, c, S / 2.f - 16, S / 2.f - 16, 32); }, Hex(fill));
    return r;
}

// Measures are given on a 128 grid and multiplied by s, so every size is the same drawing; at 48
// the scale is 0.375 and the 3 px ring becomes about 1.1 px.
Raster Coin(int size) {
    Raster r(size, size);
    const float s = size / 128.f;
    const P c{size / 2.f, size / 2.f};
    r.Shadow([&](P p) { return Circle(p, c, 54 * s); }, Hex(0x000000, 0.25f), 4 * s, 0, 3 * s);
    r.Fill([&](P p) { return Circle(p, c, 56 * s); }, Hex(0xC98A0E));
    r.Fill([&](P p) { return Circle(p, c, 50 * s); }, Vertical(Hex(0xFFE07A), Hex(0xF2A81D), 10 * s, 110 * s));
    r.Stroke([&](P p) { return Circle(p, c, 40 * s); }, WithAlpha(Hex(0xC98A0E), 0.8f), 3 * s);
    r.Fill([&](P p) { return Star(p, c, 26 * s, 5, 0.45f); }, Hex(0xD9910F));
    // Where the face meets a circle shifted up and left, a pale gleam remains; the intersection
    // keeps it off the rim.
    r.Fill([&](P p) { return Intersect(Circle(p, c, 48 * s), Circle(p, {c.x - 18 * s, c.y - 26 * s}, 26 * s)); }, WithAlpha(Hex(0xFFFFFF), 0.3f));
    return r;
}

// The centre lies 4 units low because a five-pointed star reaches its full radius upwards but only
// cos 36° of it downwards. With radius 58 that spans about y = 10 to 115 on the 128 grid.
Raster StarIcon(int size) {
    Raster r(size, size);
    const float s = size / 128.f;
    const P c{size / 2.f, size / 2.f + 4 * s};
    r.Shadow([&](P p) { return Star(p, c, 56 * s, 5, 0.48f); }, Hex(0x000000, 0.25f), 4 * s, 0, 3 * s);
    r.Fill([&](P p) { return Star(p, c, 58 * s, 5, 0.48f); }, Hex(0xD98E04));
    r.Fill([&](P p) { return Star(p, c, 50 * s, 5, 0.48f); }, Vertical(Hex(0xFFE680), Hex(0xF5B01C), 10 * s, 110 * s));
    return r;
}

// The magic wand: a dark stick with a white tip and sparkles, drawn on a 128 grid and scaled, so the
// tool bar's icon and the wand dialog's large picture are one drawing.
Raster Wand(int size) {
    Raster r(size, size);
    const float s = size / 128.f;
    auto at = [s](float x, float y) { return P{x * s, y * s}; };
    auto stick = [&](P p) { return Segment(p, at(26, 104), at(86, 44), 8 * s); };
    r.Shadow(stick, Hex(0x000000, 0.3f), 3 * s, 0, 3 * s);
    // The same shape is filled twice: first grown by 1.5 units in a dark colour, then at its true
    // size, so the growth is left as an outline. The star below is built the same way, and the
    // order matters in both.
    r.Fill(stick, Hex(0x1E1A30), 1.5f * s);
    r.Fill(stick, Vertical(Hex(0x5A4F86), Hex(0x2E2848), 40 * s, 108 * s));
    r.Fill([&](P p) { return Segment(p, at(76, 54), at(86, 44), 8.5f * s); }, Hex(0xFFFFFF));
    auto big = [&](P p) { return Star(p, at(96, 32), 26 * s, 4, 0.32f); };
    // Without an offset the coloured shadow spreads evenly and acts as a glow.
    r.Shadow(big, Hex(0xFFB300, 0.5f), 5 * s);
    r.Fill(big, Hex(0xE09A00), 1.5f * s);
    r.Fill(big, Vertical(Hex(0xFFF1A6), Hex(0xFFC42E), 6 * s, 58 * s));
    r.Fill([&](P p) { return Star(p, at(56, 22), 12 * s, 4, 0.35f); }, Hex(0xFFE082));
    r.Fill([&](P p) { return Star(p, at(110, 72), 10 * s, 4, 0.35f); }, Hex(0xFFE082));
    return r;
}

// A rating star, lit (gold, as the star icon) or not yet (a pale star with a grey rim).
Raster RateStar(int size, bool lit) {
    // The unlit star repeats StarIcon's centre, radii and inner ratio, so swapping one picture for
    // the other does not shift the outline. Change the geometry in both together.
    if (lit) return StarIcon(size);
    Raster r(size, size);
    const float s = size / 128.f;
    const P c{size / 2.f, size / 2.f + 4 * s};
    r.Shadow([&](P p) { return Star(p, c, 56 * s, 5, 0.48f); }, Hex(0x000000, 0.18f), 4 * s, 0, 3 * s);
    r.Fill([&](P p) { return Star(p, c, 58 * s, 5, 0.48f); }, Hex(0xA99F8E));
    r.Fill([&](P p) { return Star(p, c, 50 * s, 5, 0.48f); }, Vertical(Hex(0xF4EFE6), Hex(0xDCD4C6), 10 * s, 110 * s));
    return r;
}

// A speaker, with sound waves (on) or crossed out (off).
float Speaker(P p) {
    const float box = RoundRect(p, {34, 64}, 14, 16, 3);
    const float cone = Triangle(p, {30, 64}, {70, 24}, {70, 104});
    // The triangle's point at x = 30 lies inside the box (x 20 to 48), so box and cone form one
    // solid shape.
    return Union(box, Intersect(cone, RoundRect(p, {52, 64}, 22, 40, 4)));
}

// The round dark face the pause screen's switch sits on.
Raster RoundFace(int size) {
    Raster r(size, size);
    const P c{size / 2.f, size / 2.f};
    r.Fill([&](P p) { return Circle(p, c, size / 2.f - 4); }, Hex(0x000000, 0.32f));
    r.Stroke([&](P p) { return Circle(p, c, size / 2.f - 5); }, WithAlpha(Hex(0xFFFFFF), 0.35f), 3);
    return r;
}

Raster Spark() {
    Raster r(64, 64);
    // The constant distance puts every pixel deep inside the shape, so coverage is 1 and the
    // shader's alpha alone draws the spark. It falls from 1 at the centre to 0 at radius 32, about
    // 0.22 halfway. The max keeps the corners, where d is above 1, from raising a negative number
    // to a fractional power.
    r.Fill([](P) { return -1e9f; }, [](P p) {
        const float d = std::hypot(p.x - 32, p.y - 32) / 32;
        return WithAlpha(Hex(0xFFFFFF), std::pow(std::max(0.f, 1 - d), 2.2f));
    });
    return r;
}

// Draws the hand, the index finger and the ring as separate pictures; the hand itself has only
// three knuckles and a thumb.
void FingerParts(Output& out) {
    const RGBA skin = Hex(0xF6D2B0), line = Hex(0x8C5A3C);
    Raster hand(150, 170);
    auto palm = [](P p) {
        float d = RoundRect(p, {82, 104}, 56, 56, 34);
        // The circles are centred at x = 70, 96 and 122 and rise above the palm's top edge at y =
        // 48.
        for (int k = 0; k < 3; ++k) d = Union(d, Circle(p, {70.f + k * 26, 52}, 17));
        d = Union(d, Segment(p, {26, 110}, {10, 80}, 15));  // thumb
        return d;
    };
    hand.Fill(palm, line, 3);
    hand.Fill(palm, Vertical(skin, Mix(skin, line, 0.15f), 30, 170));
    hand.Fill([](P p) { return RoundRect(p, {90, 164}, 46, 10, 6); }, Hex(0x4F7CC7));
    out.Save(hand, "ui", "finger_hand");
    Raster index(56, 130);
    // The capsule would end at y = 140, but the picture is 130 high, so its lower end is cut off
    // flat with no outline across it.
    auto finger = [](P p) { return Segment(p, {28, 28}, {28, 120}, 20); };
    index.Fill(finger, line, 3);
    index.Fill(finger, skin);
    index.Fill([](P p) { return RoundRect(p, {28, 24}, 11, 9, 8); }, WithAlpha(Hex(0xFFFFFF), 0.7f));
    out.Save(index, "ui", "finger_index");
    Raster ring(140, 140);
    ring.Stroke([](P p) { return Circle(p, {70, 70}, 60); }, Hex(0xFFFFFF), 8);
    out.Save(ring, "ui", "finger_ring");
}

}  // namespace

// Shapes must be laid out on a fixed 128 by 128 grid with room for the shadow, which spreads 3 px
// and drops 3 px. Holes in the shape are also holes in the shadow's source.
Raster GlyphIcon(const Sdf& shape) {
    Raster r(128, 128);
    r.Shadow(shape, Hex(0x000000, 0.3f), 3, 0, 3);
    r.Fill(shape, Hex(0xFFFFFF));
    return r;
}

// Draws and saves each picture in turn; a picture that is to be stretched gets its border right
// after it is saved.
void Interface(Output& out) {
    struct B { const char* name; unsigned top, bottom, rim; };
    for (const B& b : {B{"button_green", 0x6CCB5F, 0x3E9B3A, 0x2C6F2A}, B{"button_orange", 0xFFB74D, 0xF08A1C, 0xB8600B},
                       B{"button_blue", 0x64B5F6, 0x2F80D8, 0x1D5AA3}, B{"button_red", 0xF4776A, 0xD9443A, 0x9E2A22},
                       B{"button_gray", 0xC9CFD6, 0x9AA3AD, 0x6E7780}}) {
        out.Save(Button(b.top, b.bottom, b.rim), "ui", b.name);
        // The borders must hold the rounded corners whole. At the sides a corner ends 8 + 36 = 44
        // px in, at the bottom of the rim 46 px, both under 48.
        out.Border("ui", b.name, 48, 52, 48, 48);
    }
    out.Save(Panel(0xFFF8EC, 0xE3C9A0), "ui", "panel");
    // The panel's corners end at most 50 px from a side (at the bottom, 160 - 146 + 36), so 56
    // keeps them out of the stretched middle.
    out.Border("ui", "panel", 56, 56, 56, 56);
    out.Save(Panel(0x24323F, 0x121A22), "ui", "panel_dark");
    out.Border("ui", "panel_dark", 56, 56, 56, 56);
    out.Save(Coin(128), "ui", "icon_coin");
    out.Save(Coin(48), "ui", "icon_coin_small");
    out.Save(StarIcon(128), "ui", "icon_star");
    out.Save(GlyphIcon([](P p) {
        float d = Circle(p, {64, 52}, 30);
        d = Union(d, RoundRect(p, {64, 88}, 15, 12, 4));
        d = Union(d, RoundRect(p, {64, 106}, 11, 5, 3));
        // The thin slot is taken out after the unions, so it stays open in the bulb.
        return Subtract(d, Segment(p, {64, 56}, {64, 80}, 3));
    }), "ui", "icon_hint");
    out.Save(GlyphIcon([](P p) {
        const float arc = Arc(p, {66, 70}, 32, -0.95f * kPi, 0.45f * kPi, 14);
        return Union(arc, Triangle(p, {14, 50}, {52, 30}, {50, 70}));
    }), "ui", "icon_undo");
    out.Save(Wand(128), "ui", "icon_wand");
    out.Save(Wand(320), "ui", "wand_large");
    out.Save(GlyphIcon([](P p) { return Gear(p, {64, 64}, 50, 8); }), "ui", "icon_settings");
    // The tool bar's menu: three bars.
    out.Save(GlyphIcon([](P p) {
        float d = RoundRect(p, {64, 34}, 44, 9, 9);
        d = Union(d, RoundRect(p, {64, 64}, 44, 9, 9));
        return Union(d, RoundRect(p, {64, 94}, 44, 9, 9));
    }), "ui", "icon_menu");
    out.Save(RateStar(128, false), "ui", "rate_star_off");
    out.Save(RateStar(128, true), "ui", "rate_star_on");
    out.Save(GlyphIcon([](P p) {
        // Taking the absolute value of a circle's distance and subtracting 5 turns it into a band
        // 10 px wide. The term 80 - p.x is negative only to the right of x = 80, which leaves the
        // arcs clear of the cone ending at 70.
        const float waves = Intersect(Union(std::abs(Circle(p, {52, 64}, 32)) - 5, std::abs(Circle(p, {52, 64}, 52)) - 5),
                                      80 - p.x);
        // The last term keeps the waves between y = 24 and 104, the height of the cone.
        return Union(Speaker(p), Intersect(waves, std::abs(p.y - 64) - 40));
    }), "ui", "icon_sound_on");
    out.Save(GlyphIcon([](P p) {
        const float cross = Union(Segment(p, {82, 44}, {114, 84}, 6), Segment(p, {82, 84}, {114, 44}, 6));
        return Union(Speaker(p), cross);
    }), "ui", "icon_sound_off");
    // The theme bag's padlock and the ring round a chosen item (white, tinted by the theme colours).
    out.Save(GlyphIcon([](P p) {
        // The band is cut off below y = 66. The legs stand at 64 - 26 and 64 + 26, under the two
        // sides of the band, and run down into the body, which starts at y = 60.
        const float shackle = Intersect(std::abs(Circle(p, {64, 52}, 26)) - 7, p.y - 66);
        const float legs = Union(RoundRect(p, {38, 66}, 7, 10, 2), RoundRect(p, {90, 66}, 7, 10, 2));
        const float body = RoundRect(p, {64, 88}, 38, 28, 8);
        return Subtract(Union(Union(shackle, legs), body), Circle(p, {64, 84}, 7));
    }), "ui", "icon_lock");
    {
        Raster ring(300, 300);
        // The 14 px band is centred on the outline, so its outer side ends at 147 from the centre
        // and leaves 3 px of margin.
        ring.Fill([](P p) { return std::abs(RoundRect(p, {150, 150}, 140, 140, 26)) - 7; }, Hex(0xFFFFFF));
        out.Save(ring, "ui", "bag_select");
    }
    out.Save(RoundFace(160), "ui", "round_face");
    out.Save(Spark(), "ui", "spark");
    FingerParts(out);
}

}  // namespace artgen
