// The guides' pictures and the menu's entry buttons.
#include "Guides.h"

#include <string>

#include "CardFaces.h"
#include "Interface.h"
#include "Shapes.h"

namespace artgen {

namespace {

// One page picture of the suit guide: a fan of cards in one suit (0), in two (1), or the settings
// gear over a card (2).
Raster SuitGuidePage(int page) {
    // The panel stops 8 px short of every side (320 - 312 and 210 - 202); outside it the picture
    // stays transparent.
    Raster r(640, 420);
    r.Fill([](P p) { return RoundRect(p, {320, 210}, 312, 202, 36); }, Vertical(Hex(0x3C9A62), Hex(0x1E6B42), 0, 420));
    const FaceTheme& t = kFaceThemes[0];
    // The cards are gathered on a transparent layer of the same size, then blended over the panel
    // in one step. With equal sizes Draw works at scale 1 and samples each pixel at its centre, so
    // the cards are not softened.
    Raster cards(640, 420);
    if (page == 2) {
        ComposeCard(cards, 200, 70, 150, t, 0, Spade);
    } else {
        // Page 0 gives Spade three times, page 1 gives Spade, Heart, Heart. The calls run left to
        // right in steps of 95 px.
        const int second = page == 0 ? Spade : Heart;
        ComposeCard(cards, 150, 80, 150, t, 12, Spade);
        ComposeCard(cards, 245, 60, 150, t, 11, second);
        ComposeCard(cards, 340, 80, 150, t, 10, page == 0 ? Spade : Heart);
    }
    r.Draw(cards, 0, 0, 640, 420);
    if (page == 2) {
        r.Shadow([](P p) { return Gear(p, {430, 250}, 80, 8); }, Hex(0x000000, 0.3f), 4, 0, 4);
        // The circle is cut from the white fill only; the shadow above is cast by the gear without
        // it, so the hole shows the layer below darkened.
        r.Fill([](P p) { return Subtract(Gear(p, {430, 250}, 80, 8), Circle(p, {430, 250}, 28)); }, Hex(0xFFFFFF));
    }
    return r;
}

}  // namespace

void GuidesAndEntries(Output& out) {
    for (int page = 0; page < 3; ++page) out.Save(SuitGuidePage(page), "ui", "guide_suit_" + std::to_string(page));
    Raster face(180, 180);
    // The shadow ends at 90 + 80 + 4 + 4 = 178, just inside the 180 px picture. A larger blur or
    // offset would be cut off at the bottom.
    face.Shadow([](P p) { return Circle(p, {90, 90}, 80); }, Hex(0x000000, 0.35f), 4, 0, 4);
    face.Fill([](P p) { return Circle(p, {90, 90}, 80); }, Hex(0x1D3B2C));
    face.Fill([](P p) { return Circle(p, {90, 90}, 74); }, Vertical(Hex(0x4FB27A), Hex(0x2A7D50), 16, 164));
    out.Save(face, "ui", "entry_face");
    Raster tag(48, 48);
    // The red disc is 4 px smaller in radius than the white one, which leaves a white border of
    // that width.
    tag.Fill([](P p) { return Circle(p, {24, 24}, 20); }, Hex(0xFFFFFF));
    tag.Fill([](P p) { return Circle(p, {24, 24}, 16); }, Hex(0xE53935));
    out.Save(tag, "ui", "entry_newtag");
    // Lid (y 30 to 54) and box (y 50 to 106) overlap, so they merge without a seam. The slot is
    // subtracted last and therefore cuts both.
    out.Save(GlyphIcon([](P p) {
        const float box = RoundRect(p, {64, 78}, 44, 28, 6);
        const float lid = RoundRect(p, {64, 42}, 48, 12, 6);
        return Subtract(Union(box, lid), RoundRect(p, {64, 62}, 8, 10, 2));
    }), "ui", "entry_chest");
    out.Save(GlyphIcon([](P p) {
        // A brush over a palette.
        const float palette = Subtract(Circle(p, {58, 70}, 44), Circle(p, {74, 86}, 10));
        // The brush joins after the holes are cut, so neither hole can bite into it.
        return Union(Subtract(palette, Circle(p, {40, 56}, 7)), Segment(p, {76, 30}, {108, 10}, 6));
    }), "ui", "entry_theme");
    out.Save(GlyphIcon([](P p) {
        float d = RoundRect(p, {40, 40}, 20, 20, 6);
        d = Union(d, RoundRect(p, {88, 40}, 20, 20, 6));
        d = Union(d, RoundRect(p, {40, 88}, 20, 20, 6));
        return Union(d, RoundRect(p, {88, 88}, 20, 20, 6));
    }), "ui", "entry_more");
    out.Save(GlyphIcon([](P p) {
        float d = Circle(p, {34, 64}, 14);
        d = Union(d, Circle(p, {92, 32}, 14));
        d = Union(d, Circle(p, {92, 96}, 14));
        d = Union(d, Segment(p, {34, 64}, {92, 32}, 5));
        return Union(d, Segment(p, {34, 64}, {92, 96}, 5));
    }), "ui", "entry_share");
    // Icons of three made-up games for the more-games list of the window tests: a suit on a tile.
    struct Game { const char* name; unsigned top, bottom; int suit; };
    // The lambdas below hold g by reference, which is fine because Fill and Shadow finish with
    // them before the next game.
    for (const Game& g : {Game{"moregame_clubs", 0x5C9DED, 0x2E5FB8, Club}, Game{"moregame_hearts", 0xF27C8E, 0xC23A52, Heart},
                          Game{"moregame_diamonds", 0xF6C453, 0xD98A1B, Diamond}}) {
        Raster icon(240, 240);
        icon.Fill([](P p) { return RoundRect(p, {120, 120}, 112, 112, 36); }, Vertical(Hex(g.top), Hex(g.bottom), 8, 232));
        icon.Shadow([&](P p) { return SuitShape(g.suit, p, {120, 124}, 130); }, Hex(0x000000, 0.3f), 4, 0, 4);
        icon.Fill([&](P p) { return SuitShape(g.suit, p, {120, 124}, 130); }, Hex(0xFFFFFF));
        out.Save(icon, "ui", g.name);
    }
    out.Save(GlyphIcon([](P p) {
        // The rectangle starts at x = 32 and the triangle ends at 36; the overlap closes the
        // joint.
        const float tagShape = Union(RoundRect(p, {70, 64}, 38, 28, 8), Triangle(p, {14, 64}, {36, 36}, {36, 92}));
        return Subtract(tagShape, Circle(p, {34, 64}, 7));
    }), "ui", "entry_sale");
    out.Save(GlyphIcon([](P p) { return Subtract(Gear(p, {64, 64}, 46, 6), Circle(p, {64, 64}, 16)); }), "ui",
             "entry_test");
    // The corners average to x = 62, y = 64, so the triangle looks centred although its bounding
    // box sits to the right.
    out.Save(GlyphIcon([](P p) { return Triangle(p, {40, 24}, {40, 104}, {106, 64}); }), "ui", "entry_play");
    // The daily challenge: a calendar page with a star.
    out.Save(GlyphIcon([](P p) {
        float page = RoundRect(p, {64, 70}, 46, 42, 10);
        for (float x : {42.f, 86.f}) page = Union(page, RoundRect(p, {x, 24}, 6, 12, 4));
        // As wide as the page, this slit (y 41 to 47) parts the header from the sheet. The star's
        // tip starts at y = 54, so the two cuts stay apart.
        page = Subtract(page, RoundRect(p, {64, 44}, 46, 3, 0));
        return Subtract(page, Star(p, {64, 78}, 24, 5, 0.45f));
    }), "ui", "entry_challenge");
}

}  // namespace artgen
