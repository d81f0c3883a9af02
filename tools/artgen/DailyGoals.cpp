// Daily goals: the three chest boxes of the goals dialog, the chests of the chest popup, the
// claim stamp and the activity token.
#include "DailyGoals.h"

#include <string>

#include "Shapes.h"

namespace artgen {

namespace {

// Chest levels 1 to 3: bronze, silver, gold.
const Metal kChestMetals[3] = {{0xE0A86E, 0x8A4F22}, {0xEEF2F6, 0x7F8C99}, {0xFFE27A, 0xC98A0E}};

// Paints into the caller's raster instead of returning its own, so that Chest can put the lid,
// glow and coins behind it. Coordinates are for a 128 pixel chest and s scales them; the body
// spans y = 56 to 112.
void ChestBody(Raster& r, const Metal& m, float s, bool open) {
    const P c{64 * s, 84 * s};
    r.Shadow([&](P p) { return RoundRect(p, c, 48 * s, 28 * s, 8 * s); }, Hex(0x000000, 0.3f), 4 * s, 0, 3 * s);
    r.Fill([&](P p) { return RoundRect(p, c, 48 * s, 28 * s, 8 * s); }, Vertical(Hex(0xB8733A), Hex(0x6E3B17), 56 * s, 112 * s));
    // The dark opening straddles the body's top edge, from 54 to 66. It comes before the lock,
    // which would otherwise be partly covered.
    if (open) r.Fill([&](P p) { return RoundRect(p, {c.x, 60 * s}, 42 * s, 6 * s, 3 * s); }, Hex(0x3A1F0C));
    r.Fill([&](P p) { return RoundRect(p, {c.x, c.y}, 50 * s, 4 * s, 2 * s); }, Hex(m.dark));
    // The straps stand 34 units either side of the centre, the same as on the lid, so they line up
    // when the chest is closed.
    for (int k : {-1, 1}) r.Fill([&](P p) { return RoundRect(p, {c.x + k * 34 * s, c.y}, 5 * s, 28 * s, 2 * s); }, Hex(m.light));
    r.Fill([&](P p) { return RoundRect(p, {c.x, 72 * s}, 8 * s, 10 * s, 3 * s); }, Vertical(Hex(m.light), Hex(m.dark), 62 * s, 82 * s));
}

// The lid is drawn on a canvas the size of the whole chest, already in its closed place: it spans
// y = 30 to 62 and so overlaps the body's top by 6 units. Cropping the canvas would lose that
// position.
Raster ChestLid(const Metal& m, int size) {
    Raster r(size, size);
    const float s = size / 128.f;
    const P c{64 * s, 46 * s};
    r.Shadow([&](P p) { return RoundRect(p, c, 50 * s, 16 * s, 14 * s); }, Hex(0x000000, 0.25f), 3 * s, 0, 2 * s);
    r.Fill([&](P p) { return RoundRect(p, c, 50 * s, 16 * s, 14 * s); }, Vertical(Hex(0xC98447), Hex(0x7A4219), 30 * s, 62 * s));
    for (int k : {-1, 1}) r.Fill([&](P p) { return RoundRect(p, {c.x + k * 34 * s, c.y}, 5 * s, 16 * s, 2 * s); }, Hex(m.light));
    r.Fill([&](P p) { return RoundRect(p, {c.x, 60 * s}, 50 * s, 3 * s, 2 * s); }, Hex(m.dark));
    return r;
}

// Layers go from back to front, and the order differs by state: an open chest has its lid behind
// the body, a closed one has it in front.
Raster Chest(const Metal& m, int size, bool open) {
    Raster r(size, size);
    const float s = size / 128.f;
    if (open) {
        // The lid stands up behind the body, and a glow rises from the coins.
        r.Fill([&](P p) { return RoundRect(p, {64 * s, 34 * s}, 46 * s, 18 * s, 10 * s); }, Vertical(Hex(0x8A4F22), Hex(0x5A2D10), 16 * s, 52 * s));
        r.Fill([&](P p) { return Circle(p, {64 * s, 58 * s}, 26 * s); }, WithAlpha(Hex(0xFFF3B0), 0.7f));
        // The coins reach up to y = 51 and the opening starts at 54, so once the body is painted
        // over them only their tops show.
        for (int k = -1; k <= 1; ++k) r.Fill([&](P p) { return Circle(p, {64.f * s + k * 16 * s, 60 * s}, 9 * s); }, Hex(0xF5B01C));
        ChestBody(r, m, s, true);
    } else {
        ChestBody(r, m, s, false);
        // The lid has the same size as this raster, so it lands at its own scale with no offset.
        r.Draw(ChestLid(m, size), 0, 0, size, size);
    }
    return r;
}

// The goals dialog's box behind each chest, its colour by the chest's level.
Raster ChestBox(const Metal& m) {
    Raster r(160, 160);
    r.Shadow([&](P p) { return Circle(p, {80, 80}, 70); }, Hex(0x000000, 0.2f), 5, 0, 3);
    // The disc in the dark tone is 6 larger than the one painted over it, which leaves a ring in
    // the level's metal.
    r.Fill([&](P p) { return Circle(p, {80, 80}, 72); }, Hex(m.dark));
    r.Fill([&](P p) { return Circle(p, {80, 80}, 66); }, Vertical(Hex(0xFFFFFF), Hex(m.light), 14, 146));
    return r;
}

Raster GoalStamp() {
    Raster r(160, 160);
    const RGBA ink = Hex(0xD9443A);
    r.Stroke([&](P p) { return Circle(p, {80, 80}, 66); }, ink, 8);
    r.Stroke([&](P p) { return Circle(p, {80, 80}, 54); }, ink, 3);
    // Both strokes of the tick share the point (72, 104) and are joined into one shape, so the
    // corner has no seam.
    r.Fill([&](P p) { return Union(Segment(p, {50, 82}, {72, 104}, 9), Segment(p, {72, 104}, {112, 58}, 9)); }, ink);
    return r;
}

// Laid out on a 96 unit grid, not the 128 of the chests, so s is 1 at the size saved below.
Raster ActivityToken(int size) {
    Raster r(size, size);
    const float s = size / 96.f;
    const P c{48 * s, 48 * s};
    r.Shadow([&](P p) { return Circle(p, c, 40 * s); }, Hex(0x000000, 0.25f), 3 * s, 0, 2 * s);
    r.Fill([&](P p) { return Circle(p, c, 42 * s); }, Hex(0x2F6AC0));
    r.Fill([&](P p) { return Circle(p, c, 37 * s); }, Vertical(Hex(0x8FD3FF), Hex(0x3D8FE0), 10 * s, 86 * s));
    r.Fill([&](P p) { return Star(p, c, 24 * s, 5, 0.45f); }, Hex(0xFFFFFF));
    return r;
}

// A sheet of paper with a blue clip over its top edge: the clip ends at y = 26, the sheet starts
// at 16.
Raster GoalIcon(int size) {
    Raster r(size, size);
    const float s = size / 128.f;
    r.Shadow([&](P p) { return RoundRect(p, {64 * s, 66 * s}, 40 * s, 50 * s, 10 * s); }, Hex(0x000000, 0.3f), 4 * s, 0, 3 * s);
    r.Fill([&](P p) { return RoundRect(p, {64 * s, 66 * s}, 40 * s, 50 * s, 10 * s); }, Vertical(Hex(0xFFF8EC), Hex(0xE3C9A0), 16 * s, 116 * s));
    r.Fill([&](P p) { return RoundRect(p, {64 * s, 18 * s}, 18 * s, 8 * s, 4 * s); }, Hex(0x2F80D8));
    // Three text lines, 26 apart, at y = 44, 70 and 96. They are centred at x = 72 rather than 64,
    // which leaves the left of the sheet free.
    for (int k = 0; k < 3; ++k)
        r.Fill([&](P p) { return RoundRect(p, {72 * s, (44 + k * 26) * s}, 18 * s, 4 * s, 2 * s); }, Hex(0x9AA3AD));
    return r;
}

// Unlike the other icons this one has fixed pixel measures, so a new canvas size means changing
// each of them.
Raster NewTag() {
    Raster r(96, 48);
    r.Fill([&](P p) { return RoundRect(p, {48, 24}, 44, 20, 18); }, Vertical(Hex(0xF4776A), Hex(0xD9443A), 4, 44));
    r.Fill([&](P p) { return Star(p, {48, 24}, 12, 5, 0.45f); }, Hex(0xFFFFFF));
    return r;
}

}  // namespace

// Levels run from 1 to 3 in the picture names but from 0 in the metal table, hence the level - 1.
// Each chest is drawn anew at 128 and at 256 instead of being enlarged, which keeps the big one
// sharp.
void DailyGoals(Output& out) {
    for (int level = 1; level <= 3; ++level) {
        const Metal& m = kChestMetals[level - 1];
        const std::string n = std::to_string(level);
        out.Save(ChestBox(m), "ui/goals", "box_" + n);
        out.Save(Chest(m, 128, false), "ui/goals", "box_close_" + n);
        out.Save(Chest(m, 128, true), "ui/goals", "box_open_" + n);
        out.Save(Chest(m, 256, false), "ui/goals", "chest_close_" + n);
        out.Save(Chest(m, 256, true), "ui/goals", "chest_open_" + n);
        // On the same 256 canvas as the chests, so laid over one at the same origin the lid falls
        // into its closed place.
        out.Save(ChestLid(m, 256), "ui/goals", "chest_lid_" + n);
    }
    out.Save(GoalStamp(), "ui/goals", "stamp");
    out.Save(ActivityToken(96), "ui/goals", "token");
    out.Save(GoalIcon(128), "ui/goals", "goal_icon");
    out.Save(NewTag(), "ui/goals", "new_tag");
}

}  // namespace artgen
