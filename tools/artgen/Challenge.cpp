// The daily challenge: day cells, the won medal and the won-on-its-date ribbon, the crown that
// stamps the day, the stamp ring, the trophies by grade (none, bronze, silver, gold), their light
// and the calendar pictures of an unwon and a won day.
#include "Challenge.h"

#include <cmath>
#include <string>

#include "Shapes.h"

namespace artgen {

namespace {

// A day cell's background, told apart from the other states by its three colours alone. The edge
// colour fills the whole box first, then the gradient fills it again pulled in by 3, so the edge
// survives as a thin rim. The gradient runs from 4 to 108, the box's own top and bottom (56 minus
// and plus 52).
Raster ChallengeCellBg(unsigned top, unsigned bottom, unsigned edge) {
    Raster r(112, 112);
    const auto box = [](P p) { return RoundRect(p, {56, 56}, 52, 52, 16); };
    r.Fill(box, Hex(edge));
    r.Fill(box, Vertical(Hex(top), Hex(bottom), 4, 108), -3);
    return r;
}

// All measures are for a 128 pixel medal and scaled by s, so a 64 pixel one has s = 0.5 and a rim
// radius of 28 instead of 56. A new measure must be multiplied by s too, or the small medal loses
// its proportions.
Raster ChallengeMedal(int size, unsigned light, unsigned dark, bool star) {
    Raster r(size, size);
    const float s = size / 128.f;
    const P c{size / 2.f, size / 2.f};
    r.Shadow([&](P p) { return Circle(p, c, 54 * s); }, Hex(0x000000, 0.25f), 4 * s, 0, 3 * s);
    r.Fill([&](P p) { return Circle(p, c, 56 * s); }, Hex(dark));
    // The face is 8 units smaller than the dark disc below it, which leaves the rim. Its lower
    // tone goes only 60% of the way to dark, so the rim still stands out at the bottom.
    r.Fill([&](P p) { return Circle(p, c, 48 * s); }, Vertical(Hex(light), Mix(Hex(light), Hex(dark), 0.6f), 10 * s, 110 * s));
    r.Stroke([&](P p) { return Circle(p, c, 40 * s); }, WithAlpha(Hex(0xFFFFFF), 0.45f), 3 * s);
    if (star) r.Fill([&](P p) { return Star(p, c, 28 * s, 5, 0.45f); }, WithAlpha(Hex(0xFFFFFF), 0.85f));
    return r;
}

Raster ChallengeCrown() {
    Raster r(128, 128);
    // One outline for shadow, rim and gradient, so the three cannot drift apart. The triangles end
    // at y = 84, inside the band that starts at 80, so no gap shows between them.
    const auto crown = [](P p) {
        float d = RoundRect(p, {64, 92}, 44, 12, 4);
        d = Union(d, Triangle(p, {20, 84}, {20, 36}, {52, 84}));
        d = Union(d, Triangle(p, {40, 84}, {64, 26}, {88, 84}));
        d = Union(d, Triangle(p, {76, 84}, {108, 36}, {108, 84}));
        return d;
    };
    r.Shadow(crown, Hex(0x000000, 0.3f), 4, 0, 3);
    r.Fill(crown, Hex(0xC98A0E));
    r.Fill(crown, Vertical(Hex(0xFFE680), Hex(0xF2A81D), 26, 104), -3);
    // The jewels sit on the tips of the three triangles above; move a tip and its jewel has to
    // move with it.
    for (P c : {P{20, 36}, P{64, 26}, P{108, 36}}) r.Fill([&](P p) { return Circle(p, c, 8); }, Hex(0xE0483C));
    return r;
}

Raster ChallengeTrophy(unsigned light, unsigned dark) {
    Raster r(256, 256);
    // The bowl is a circle cut by a box: the box's top at y = 44 makes the flat brim, the circle's
    // lower arc ends at 148. The stem starts at 140 and the foot at 198, each overlapping the part
    // before it. The handles are rings 12 thick whose inner sides vanish into the bowl.
    const auto cup = [](P p) {
        float d = Intersect(Circle(p, {128, 70}, 78), RoundRect(p, {128, 100}, 80, 56, 6));
        d = Union(d, RoundRect(p, {128, 170}, 16, 30, 6));
        d = Union(d, RoundRect(p, {128, 214}, 56, 16, 8));
        d = Union(d, Subtract(Circle(p, {50, 92}, 30), Circle(p, {50, 92}, 18)));
        d = Union(d, Subtract(Circle(p, {206, 92}, 30), Circle(p, {206, 92}, 18)));
        return d;
    };
    r.Shadow(cup, Hex(0x000000, 0.3f), 8, 0, 5);
    r.Fill(cup, Hex(dark));
    r.Fill(cup, Vertical(Hex(light), Mix(Hex(light), Hex(dark), 0.5f), 40, 230), -4);
    r.Fill([](P p) { return Star(p, {128, 96}, 30, 5, 0.45f); }, WithAlpha(Hex(0xFFFFFF), 0.8f));
    return r;
}

// Twelve thin triangles, one every 30 degrees, each 0.12 radians (about 7 degrees) wide, with a
// glow laid over the centre where they meet.
Raster ChallengeLight() {
    Raster r(512, 512);
    for (int k = 0; k < 12; ++k) {
        const float a = k * 3.14159265f / 6;
        const P c{256, 256}, tip{256 + 250 * std::cos(a), 256 + 250 * std::sin(a)};
        const P l{256 + 250 * std::cos(a - 0.12f), 256 + 250 * std::sin(a - 0.12f)};
        r.Fill([&](P p) { return Triangle(p, c, tip, l); }, WithAlpha(Hex(0xFFF3B0), 0.35f));
    }
    // Only the shadow of the circle is drawn, never the circle itself, so the glow has no hard
    // edge.
    r.Shadow([](P p) { return Circle(p, {256, 256}, 120); }, Hex(0xFFF6C8, 0.8f), 60);
    return r;
}

Raster ChallengeCalendar(bool won) {
    Raster r(128, 128);
    const auto page = [](P p) { return RoundRect(p, {64, 70}, 50, 46, 12); };
    r.Shadow(page, Hex(0x000000, 0.25f), 4, 0, 3);
    r.Fill(page, Hex(0xFFFFFF));
    // The header strip is cut by the page's own outline, so its top corners stay rounded while its
    // lower edge is straight at y = 48. Both page outlines must keep the same numbers.
    r.Fill([](P p) { return Intersect(RoundRect(p, {64, 70}, 50, 46, 12), RoundRect(p, {64, 34}, 50, 14, 0)); },
           Hex(won ? 0xE0A21C : 0x3C7BD0));
    for (float x : {40.f, 88.f}) r.Fill([&](P p) { return RoundRect(p, {x, 22}, 6, 14, 4); }, Hex(0x5A6472));
    // A won day shows one star; otherwise six day marks fill three columns and two rows. For i = 4
    // the column is 1 and the row 1, so the mark sits at (64, 94).
    if (won) r.Fill([](P p) { return Star(p, {64, 80}, 26, 5, 0.45f); }, Hex(0xF2B632));
    else
        for (int i = 0; i < 6; ++i)
            r.Fill([&](P p) { return RoundRect(p, {36 + (i % 3) * 28.f, 70 + (i / 3) * 24.f}, 9, 7, 2); }, Hex(0xC9D3DE));
    return r;
}

// The all-time count's medal: the gold medal hanging from a ribbon.
Raster ChallengeMedalOnRibbon() {
    Raster r(128, 128);
    for (int k : {-1, 1}) {
        // The bands cross: the left one runs from x = 46 at the top to 68, the right one from 82
        // to 60.
        const auto band = [k](P p) { return Segment(p, {64.f + k * 18, 8}, {64.f - k * 4, 58}, 10); };
        r.Shadow(band, Hex(0x000000, 0.2f), 3, 0, 2);
        r.Fill(band, Hex(k < 0 ? 0x2F6AC0 : 0xE5484D));
    }
    // Drawn last, so the medal, which starts at y = 40, hides the ends of the bands at 58.
    r.Draw(ChallengeMedal(128, 0xFFE07A, 0xC98A0E, true), 20, 40, 88, 88);
    return r;
}

}  // namespace

void Challenge(Output& out) {
    const std::string dir = "challenge";
    out.Save(ChallengeCellBg(0xFFFDF6, 0xF4EEDC, 0xE3DAC2), dir, "cell_opened");
    out.Save(ChallengeCellBg(0xE2E9F0, 0xD2DCE6, 0xC2CEDA), dir, "cell_locked");
    out.Save(ChallengeCellBg(0x4A92E0, 0x2C6CC0, 0x2258A0), dir, "cell_selected");
    out.Save(ChallengeMedal(128, 0xFFE07A, 0xC98A0E, true), dir, "mark_won");
    out.Save(ChallengeMedal(64, 0xF27060, 0xB02A20, true), dir, "mark_today");
    out.Save(ChallengeCrown(), dir, "crown");
    {
        Raster ring(256, 256);
        ring.Stroke([](P p) { return Circle(p, {128, 128}, 104); }, WithAlpha(Hex(0xE0483C), 0.85f), 14);
        ring.Stroke([](P p) { return Circle(p, {128, 128}, 84); }, WithAlpha(Hex(0xE0483C), 0.6f), 5);
        out.Save(ring, dir, "stamp");
    }
    // Trophies count from bronze at 0, while the grade medals below keep 0 for the grey one
    // without a star, so trophy_0 shares its colours with grade_1.
    out.Save(ChallengeTrophy(0xF0C49A, 0x9A5A2A), dir, "trophy_0");
    out.Save(ChallengeTrophy(0xF4F6FA, 0x8A94A4), dir, "trophy_1");
    out.Save(ChallengeTrophy(0xFFE680, 0xC98A0E), dir, "trophy_2");
    out.Save(ChallengeMedal(128, 0xE4E4E4, 0xA8A8A8, false), dir, "grade_0");
    out.Save(ChallengeMedal(128, 0xF0C49A, 0x9A5A2A, true), dir, "grade_1");
    out.Save(ChallengeMedal(128, 0xF4F6FA, 0x8A94A4, true), dir, "grade_2");
    out.Save(ChallengeMedal(128, 0xFFE680, 0xC98A0E, true), dir, "grade_3");
    out.Save(ChallengeLight(), dir, "light");
    out.Save(ChallengeCalendar(false), dir, "rili_open");
    out.Save(ChallengeCalendar(true), dir, "rili_won");
    out.Save(ChallengeMedalOnRibbon(), dir, "medal_all");
}

}  // namespace artgen
