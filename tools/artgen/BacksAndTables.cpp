// Card backs with their thumbnails, and the tables: backgrounds for portrait and landscape, the
// empty-pile areas and a thumbnail.
#include "BacksAndTables.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "Shapes.h"

namespace artgen {

namespace {

// Paints the card backs, the table art and the thumbnails for effects and win animations, and
// hands each picture to Output with a folder and a name. CardBacks and Tables walk the theme lists
// here, render at full size and scale that picture down for the thumbnail. ThemeThumbnails instead
// draws its marks straight onto a small felt tile. Shapes are functions giving a signed distance
// in pixels, negative inside, and later fills lie over earlier ones, so the order of the calls is
// part of the design.
struct BackTheme {
    std::string id;
    unsigned light, dark;
};
// The id is also the file name, with "_thumbnail" added for the small picture.
const BackTheme kBacks[] = {{"back_blue", 0x3D7DD8, 0x1C4E9A}, {"back_red", 0xD9534F, 0x9E2A2B}, {"back_green", 0x3FA66B, 0x1F6B43},
                            {"back_purple", 0x8E5BC8, 0x4E2A7F}};

Raster CardBack(const BackTheme& b) {
    Raster r(kCardW, kCardH);
    const P c{kCardW / 2.f, kCardH / 2.f};
    auto card = [&](P p) { return RoundRect(p, c, kCardW / 2.f - 2, kCardH / 2.f - 2, 16); };
    r.Fill(card, Hex(0xFFFFFF));
    const RGBA light = Hex(b.light), dark = Hex(b.dark);
    r.Fill(card, Vertical(light, dark, 10, kCardH - 10), -9);
    // A diagonal lattice, faint.
    r.Fill([&](P p) {
        // u and v run from 0 to 24 between neighbouring lines of the two diagonals. The 1000 keeps
        // x - y from going negative, where fmod would return a negative remainder: x - y = -5
        // gives 995 mod 24 = 11.
        const float u = std::fmod(p.x + p.y + 1000, 24.f), v = std::fmod(p.x - p.y + 1000, 24.f);
        const float line = std::min(std::min(u, 24 - u), std::min(v, 24 - v)) - 1.0f;
        // Adding 12 to the card's distance keeps the lattice at least 12 pixels inside its edge.
        return Intersect(line, card(p) + 12);
    }, WithAlpha(Hex(0xFFFFFF), 0.16f));
    // A nearly opaque disc, a little wider than the web's radius of 40, so the lattice does not
    // tangle with the web.
    r.Fill([&](P p) { return Circle(p, c, 46); }, WithAlpha(dark, 0.9f));
    Web(r, c, 40, WithAlpha(Hex(0xFFFFFF), 0.75f), 2.2f);
    r.Stroke([&](P p) { return RoundRect(p, c, kCardW / 2.f - 16, kCardH / 2.f - 16, 10); }, WithAlpha(Hex(0xFFFFFF), 0.45f), 2);
    return r;
}

struct TableTheme {
    std::string id;
    unsigned centre, edge;
};
// The id names the output folder, and "table_wood" also switches on the wood lines in
// TableBackground.
const TableTheme kTables[] = {{"table_green", 0x2E8B57, 0x0E4A2C}, {"table_blue", 0x2F6EA6, 0x0F2E52}, {"table_wood", 0x9A6A3F, 0x4A2E17},
                              {"table_purple", 0x6B4C9A, 0x2C1B47}};

Raster TableBackground(const TableTheme& t, int w, int h) {
    Raster r(w, h);
    const RGBA centre = Hex(t.centre), edge = Hex(t.edge);
    // The light centre sits above the middle. reach exceeds the distance to the farthest corner:
    // for 1080 x 1920 that corner is about 1238 away against 1322, so the mix stops near 0.94 and
    // the pure edge colour is not reached.
    const float cx = w / 2.f, cy = h * 0.42f, reach = std::hypot(w * 0.6f, h * 0.6f);
    // A constant distance far below zero counts as inside, so the whole raster is painted.
    r.Fill([](P) { return -1e9f; }, [&](P p) { return Mix(centre, edge, std::min(1.f, std::hypot(p.x - cx, p.y - cy) / reach)); });
    // Fine grain like felt (or wood lines for the wood theme).
    const bool wood = t.id == "table_wood";
    r.Modulate([&](int x, int y) {
        // A hash of the pixel's position instead of a random generator, so each run gives the same
        // grain. The unsigned products are meant to wrap.
        uint32_t n = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
        n = (n ^ (n >> 13)) * 1274126177u;
        const float grain = ((n >> 8) & 255) / 255.f - 0.5f;
        // One wave takes about 70 rows; the inner sine bends the lines along x by up to 6 radians,
        // roughly 67 rows.
        const float lines = wood ? 0.05f * std::sin(y * 0.09f + std::sin(x * 0.004f) * 6) : 0.f;
        // A brightness factor around 1: the grain moves it by up to 1.75 percent, the wood lines
        // by up to 5 more.
        return 1 + grain * 0.035f + lines;
    });
    return r;
}

// Kind 0, or a kind not handled below, gets only the outlined card without a mark.
Raster Area(int kind) {
    // 0: an empty column, 1: where completed runs go, 2: the stock.
    Raster r(kCardW, kCardH);
    const P c{kCardW / 2.f, kCardH / 2.f};
    auto card = [&](P p) { return RoundRect(p, c, kCardW / 2.f - 4, kCardH / 2.f - 4, 16); };
    r.Fill(card, WithAlpha(Hex(0x000000), 0.12f));
    r.Stroke(card, WithAlpha(Hex(0xFFFFFF), 0.45f), 3);
    const RGBA mark = WithAlpha(Hex(0xFFFFFF), 0.35f);
    if (kind == 1) r.Fill([&](P p) { return SuitShape(Spade, p, c, 84); }, mark);
    if (kind == 2) {
        r.Fill([&](P p) { return Arc(p, c, 34, -0.9f * kPi, 0.55f * kPi, 9); }, mark);
        // Must equal the arc's end angle above, since the arrowhead's corners are placed around
        // that end point. At 0.55 pi it lies about 5 pixels left of the centre and 34 below it.
        const float a = 0.55f * kPi;
        const P tip{c.x + std::cos(a) * 34, c.y + std::sin(a) * 34};
        r.Fill([&](P p) { return Triangle(p, {tip.x - 16, tip.y - 2}, {tip.x + 14, tip.y - 10}, {tip.x - 4, tip.y + 18}); }, mark);
    }
    return r;
}

}  // namespace

void Web(Raster& r, P c, float radius, RGBA line, float width) {
    for (int k = 0; k < 8; ++k) {
        const float a = k * kPi / 4;
        // Segment takes half the line's thickness, while Stroke below takes the whole.
        r.Fill([&](P p) { return Segment(p, c, {c.x + std::cos(a) * radius, c.y + std::sin(a) * radius}, width / 2); }, line);
    }
    // For radius 40 the rings lie at 14, 24.8 and 36, so the spokes stick out 4 past the last one.
    for (float f : {0.35f, 0.62f, 0.9f}) r.Stroke([&](P p) { return Circle(p, c, radius * f); }, line, width);
}

void CardBacks(Output& out) {
    for (const BackTheme& b : kBacks) {
        const Raster back = CardBack(b);
        out.Save(back, "cardbacks", b.id);
        Raster thumb(100, 140);
        thumb.Draw(back, 0, 0, 100, 140);
        out.Save(thumb, "cardbacks", b.id + "_thumbnail");
    }
}

void Tables(Output& out) {
    for (const TableTheme& t : kTables) {
        const std::string dir = "tables/" + t.id;
        // Kept in a variable because the thumbnail below is scaled from it: a ninth of each side,
        // 1920 / 9 being cut to 213.
        const Raster portrait = TableBackground(t, 1080, 1920);
        out.Save(portrait, dir, "Portrait");
        out.Save(TableBackground(t, 1920, 1080), dir, "Lanscape");
        // Area knows nothing of the theme, so each table's folder receives the same three
        // pictures.
        out.Save(Area(0), dir, "area_bg");
        out.Save(Area(1), dir, "area_foundation");
        out.Save(Area(2), dir, "area_hand");
        Raster thumb(120, 213);
        thumb.Draw(portrait, 0, 0, 120, 213);
        out.Save(thumb, dir, "thumbnail");
    }
}

// A felt tile with white marks drawn on it: 240 x 240.
Raster ThumbnailTile(const std::function<void(Raster&, P)>& marks) {
    Raster r(240, 240);
    const P c{120, 120};
    auto tile = [&](P p) { return RoundRect(p, c, 112, 112, 24); };
    // The gradient spans the tile exactly: 120 - 112 = 8 to 120 + 112 = 232.
    r.Fill(tile, Vertical(Hex(0x2E8B57), Hex(0x0E4A2C), 8, 232));
    r.Stroke(tile, WithAlpha(Hex(0xFFFFFF), 0.35f), 3);
    marks(r, c);
    return r;
}

void ThemeThumbnails(Output& out) {
    const RGBA white = Hex(0xFFFFFF);
    out.Save(ThumbnailTile([&](Raster& r, P c) {
        r.Stroke([&](P p) { return Circle(p, c, 52); }, WithAlpha(white, 0.6f), 8);
        r.Fill([&](P p) { return Segment(p, {c.x - 36, c.y + 36}, {c.x + 36, c.y - 36}, 5); }, WithAlpha(white, 0.6f));
    }), "effects", "effect_none");
    out.Save(ThumbnailTile([&](Raster& r, P) {
        // Sparks rising, larger near the foot.
        const P sparks[] = {{60, 180}, {112, 150}, {170, 190}, {86, 96}, {150, 82}, {118, 46}, {190, 128}};
        for (size_t i = 0; i < std::size(sparks); ++i) {
            // Size follows the place in the list, not the height: the value passed on falls from
            // 36 for the first spark to 16.8 for the seventh.
            const float size = 18 - static_cast<float>(i) * 1.6f;
            r.Fill([&](P p) { return SuitShape(Diamond, p, sparks[i], size * 2); }, WithAlpha(Hex(0xFFF3B0), 0.9f));
        }
    }), "effects", "effect_sparkle");
    out.Save(ThumbnailTile([&](Raster& r, P) {
        // Flakes: six-armed stars drifting down.
        const P flakes[] = {{62, 56}, {150, 44}, {110, 112}, {186, 120}, {58, 162}, {140, 190}};
        for (const P f : flakes)
            for (int arm = 0; arm < 3; ++arm) {
                // Three strokes through the centre, 60 degrees apart, make the six arms.
                const float a = static_cast<float>(arm) * kPi / 3;
                const P d{std::cos(a) * 16, std::sin(a) * 16};
                r.Fill([&](P p) { return Segment(p, {f.x - d.x, f.y - d.y}, {f.x + d.x, f.y + d.y}, 2.5f); }, WithAlpha(white, 0.9f));
            }
    }), "effects", "effect_snow");
    // Win animations: a fan of cards, a whirl, a bounce.
    auto cardAt = [&](Raster& r, P at, float turn) {
        const float cs = std::cos(turn), sn = std::sin(turn);
        r.Fill([&](P p) {
            // Turns the point back by turn, in radians, so the card can be tested upright around
            // the origin.
            const P q{(p.x - at.x) * cs + (p.y - at.y) * sn, -(p.x - at.x) * sn + (p.y - at.y) * cs};
            return RoundRect(q, {0, 0}, 26, 38, 6);
        }, white);
    };
    out.Save(ThumbnailTile([&](Raster& r, P c) {
        // The outer cards stand 52 pixels to the side, 16 lower and turned by half a radian.
        for (int i = -2; i <= 2; ++i) cardAt(r, {c.x + i * 26.f, c.y + std::abs(i) * 8.f}, i * 0.25f);
    }), "winanimations", "win_default");
    out.Save(ThumbnailTile([&](Raster& r, P c) {
        r.Fill([&](P p) { return Arc(p, c, 70, -0.2f * kPi, 1.3f * kPi, 6); }, WithAlpha(white, 0.7f));
        for (int i = 0; i < 4; ++i) {
            const float a = static_cast<float>(i) * kPi / 2;
            // The angle serves as both position and turn, so each card keeps the same side towards
            // the centre, 58 - 26 = 32 pixels from it.
            cardAt(r, {c.x + std::cos(a) * 58, c.y + std::sin(a) * 58}, a);
        }
    }), "winanimations", "win_sway");
    out.Save(ThumbnailTile([&](Raster& r, P c) {
        // With y down, pi to 2 pi is the upper half of the circle. The two hops meet at x = 120,
        // where the first ends and the lower second begins.
        r.Fill([&](P p) { return Arc(p, {c.x - 40, c.y + 40}, 40, kPi, 2 * kPi, 5); }, WithAlpha(white, 0.7f));
        r.Fill([&](P p) { return Arc(p, {c.x + 30, c.y + 40}, 30, kPi, 2 * kPi, 5); }, WithAlpha(white, 0.7f));
        cardAt(r, {c.x + 66, c.y + 10}, 0.2f);
    }), "winanimations", "win_bounce");
}

}  // namespace artgen
