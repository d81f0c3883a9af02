// The card faces of the face themes: background, numbers, suit signs and court portraits, one
// folder per theme with its thumbnail and colours.
#include "CardFaces.h"

#include <fstream>
#include <string>

#include "Shapes.h"

namespace artgen {

namespace {

Raster CardBackground(const FaceTheme& t) {
    Raster r(kCardW, kCardH);
    const P c{kCardW / 2.f, kCardH / 2.f};
    auto card = [&](P p) { return RoundRect(p, c, kCardW / 2.f - 2, kCardH / 2.f - 2, 16); };
    r.Fill(card, t.edge);
    r.Fill(card, Vertical(t.paper, Mix(t.paper, t.edge, 0.25f), 0, kCardH), -2.5f);
    return r;
}

Raster Number(const FaceTheme& t, int value, RGBA ink) {
    Raster r(80, 88);
    r.Text(kValues[value], kFonts + t.numberFont, 4, 4, 72, 80, ink);
    return r;
}

// The large card's corner number: a square picture the glyph nearly fills, at 1.5 times the
// medium one's resolution, for the larger box the view gives it.
Raster LargeNumber(const FaceTheme& t, int value, RGBA ink) {
    Raster r(120, 120);
    r.Text(kValues[value], kFonts + t.largeNumberFont, 6, 4, 108, 112, ink);
    return r;
}

Raster SuitSign(int suit, int size, RGBA colour, bool shaded, float fill = 0.86f) {
    Raster r(size, size);
    const P c{size / 2.f, size / 2.f};
    auto s = [&](P p) { return SuitShape(suit, p, c, size * fill); };
    if (shaded)
        r.Fill(s, Vertical(Mix(colour, Hex(0xFFFFFF), 0.18f), Mix(colour, Hex(0x000000), 0.12f), size * 0.07f, size * 0.93f));
    else
        r.Fill(s, colour);
    return r;
}

// A court card's portrait: J (a feathered cap), Q (long hair and a tiara), K (a crown and beard).
Raster Head(const FaceTheme& t, int court, bool red) {
    const int W = 140, H = 180;
    Raster r(W, H);
    const RGBA robe = Hex(red ? t.robeRed : t.robeBlack), gold = Hex(0xF2B632), skin = Hex(0xF5CFA8), ink = Hex(0x2B2B33);
    const RGBA hair = court == 2 ? Hex(0xE9E4DA) : Hex(red ? 0x6D3B1F : 0x3B2A20);
    const P face{W / 2.f, 78};
    // Robe with a gold collar.
    r.Fill([&](P p) { return RoundRect(p, {W / 2.f, 158}, 58, 34, 26); }, Vertical(Mix(robe, Hex(0xFFFFFF), 0.12f), robe, 124, 190));
    r.Fill([&](P p) { return Intersect(Circle(p, {W / 2.f, 118}, 34), -(p.y - 118)); }, gold);
    r.Fill([&](P p) { return RoundRect(p, {W / 2.f, 112}, 10, 12, 4); }, Mix(skin, ink, 0.1f));
    if (court == 1)  // long hair behind the face
        r.Fill([&](P p) { return RoundRect(p, {W / 2.f, 92}, 36, 40, 30); }, hair);
    r.Fill([&](P p) { return Circle(p, face, 29); }, skin);
    if (court == 2)  // beard
        r.Fill([&](P p) { return Intersect(Circle(p, {face.x, face.y + 8}, 30), -(p.y - (face.y + 6))); }, hair);
    // Eyes, cheeks and a small smile.
    for (int s : {-1, 1}) {
        r.Fill([&](P p) { return Circle(p, {face.x + s * 10.f, face.y - 4}, 3.2f); }, ink);
        if (court != 2) r.Fill([&](P p) { return Circle(p, {face.x + s * 16.f, face.y + 8}, 5); }, WithAlpha(Hex(0xE8897A), 0.55f));
    }
    if (court != 2) r.Fill([&](P p) { return Arc(p, {face.x, face.y + 2}, 11, 0.35f * kPi, 0.65f * kPi, 2.6f); }, ink);
    else r.Fill([&](P p) { return Arc(p, {face.x, face.y + 4}, 9, 0.3f * kPi, 0.7f * kPi, 2.6f); }, Mix(hair, ink, 0.5f));
    if (court == 0) {  // cap with a feather
        r.Fill([&](P p) { return Intersect(Circle(p, {face.x, face.y - 14}, 32), p.y - (face.y - 16)); }, robe);
        r.Fill([&](P p) { return RoundRect(p, {face.x, face.y - 16}, 34, 4, 4); }, gold);
        r.Fill([&](P p) { return Segment(p, {face.x + 18, face.y - 34}, {face.x + 44, face.y - 62}, 5); }, gold);
    } else if (court == 1) {  // tiara
        r.Fill([&](P p) { return Arc(p, {face.x, face.y + 6}, 34, 1.2f * kPi, 1.8f * kPi, 5); }, gold);
        for (int k = -1; k <= 1; ++k) r.Fill([&](P p) { return Circle(p, {face.x + k * 14.f, face.y - 29 - (k == 0 ? 5.f : 0.f)}, 4.5f); }, k == 0 ? robe : gold);
    } else {  // crown
        r.Fill([&](P p) {
            float d = RoundRect(p, {face.x, face.y - 30}, 28, 7, 2);
            for (int k = -1; k <= 1; ++k) d = Union(d, Triangle(p, {face.x + k * 20.f - 9, face.y - 34}, {face.x + k * 20.f + 9, face.y - 34}, {face.x + k * 20.f, face.y - 56}));
            return d;
        }, gold);
        r.Fill([&](P p) { return Circle(p, {face.x, face.y - 30}, 4); }, robe);
    }
    return r;
}

void FaceThemeSet(Output& out, const FaceTheme& t) {
    const std::string dir = "cardfaces/" + t.id;
    out.Save(CardBackground(t), dir, "bg");
    for (int v = 0; v < 13; ++v) {
        // White: the view tints the number with the suit colour at both sizes.
        out.Save(Number(t, v, Hex(0xFFFFFF)), dir, std::string("num_") + kValues[v]);
        out.Save(LargeNumber(t, v, Hex(0xFFFFFF)), dir, std::string("num_large_") + kValues[v]);
    }
    for (int s = 0; s < 4; ++s) {
        out.Save(SuitSign(s, 112, SuitColour(t, s), true), dir, std::string("suit_main_") + kSuitNames[s]);
        out.Save(SuitSign(s, 40, SuitColour(t, s), false), dir, std::string("suit_sub_") + kSuitNames[s]);
        // Large: white for the view to tint, filling its square, sharp in the larger box.
        out.Save(SuitSign(s, 64, Hex(0xFFFFFF), false, 0.88f), dir, std::string("suit_sub_large_") + kSuitNames[s]);
    }
    for (int court = 0; court < 3; ++court) {
        out.Save(Head(t, court, false), dir, std::string("head_black_") + kValues[10 + court]);
        out.Save(Head(t, court, true), dir, std::string("head_red_") + kValues[10 + court]);
    }
    Raster thumb(180, 200);
    ComposeCard(thumb, 8, 14, 110, t, 0, Spade);
    ComposeCard(thumb, 62, 34, 110, t, 12, Heart);
    out.Save(thumb, dir, "thumbnail");
    auto hex = [](RGBA c) {
        char b[16];
        std::snprintf(b, sizeof b, "#%02X%02X%02X", int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f));
        return std::string(b);
    };
    std::ofstream(out.root / dir / "theme.json") << "{\"id\": \"" << t.id << "\", \"redColor\": \"" << hex(t.red)
                                                 << "\", \"blackColor\": \"" << hex(t.black) << "\"}\n";
}

}  // namespace

void ComposeCard(Raster& dst, float x, float y, float w, const FaceTheme& t, int value, int suit) {
    const float k = w / kCardW;
    const RGBA ink = SuitColour(t, suit);
    Raster card = CardBackground(t);
    card.Draw(Number(t, value, ink), 10, 10, 54, 60);
    card.Draw(SuitSign(suit, 40, ink, false), 17, 72, 40, 40);
    if (value >= 10)
        card.Draw(Head(t, value - 10, IsRed(suit)), 40, 82, 140, 180);
    else
        card.Draw(SuitSign(suit, 112, ink, true), 60, 120, 112, 112);
    dst.Shadow([&](P p) { return RoundRect(p, {x + w / 2, y + kCardH * k / 2}, w / 2 - 3, kCardH * k / 2 - 3, 14 * k); },
               Hex(0x000000, 0.35f), 6 * k, 0, 3 * k);
    dst.Draw(card, x, y, w, kCardH * k);
}

void CardFaces(Output& out) {
    for (const FaceTheme& t : kFaceThemes) FaceThemeSet(out, t);
    // The shade over a card the player cannot take: the card's outline, white for the view to tint,
    // so the darkening keeps the rounded corners (inside both the faces' and the backs' edges).
    Raster shade(kCardW, kCardH);
    shade.Fill([](P p) { return RoundRect(p, {kCardW / 2.f, kCardH / 2.f}, kCardW / 2.f - 3, kCardH / 2.f - 3, 16); }, Hex(0xFFFFFF));
    out.Save(shade, "ui", "card_shade");
}

}  // namespace artgen
