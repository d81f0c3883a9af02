// Seven-day sign-in: the calendar page, the burst of light, the video mark, the entry button.
#include "DailySign.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace artgen {

namespace {

// A torn-off calendar sheet: red binding strip with rings, cream paper.
Raster SignPage() {
    Raster r(200, 270);
    const P c{100, 135};
    auto sheet = [&](P p) { return RoundRect(p, c, 92, 127, 14); };
    r.Shadow(sheet, Hex(0x000000, 0.28f), 6, 0, 4);
    r.Fill(sheet, Vertical(Hex(0xFFFDF6), Hex(0xF1E6CF), 10, 260));
    r.Fill([&](P p) { return Intersect(sheet(p), p.y - 62); }, Vertical(Hex(0xF0625A), Hex(0xC8362F), 8, 62));
    for (int k : {-1, 1}) {
        r.Fill([&](P p) { return Circle(p, {100.f + k * 46, 22}, 9); }, Hex(0x7A1E19));
        r.Fill([&](P p) { return Segment(p, {100.f + k * 46, 4}, {100.f + k * 46, 24}, 4); }, Hex(0xD9D9DE));
    }
    for (int row = 0; row < 2; ++row)
        r.Fill([&](P p) { return Segment(p, {40, 224.f + row * 16}, {160, 224.f + row * 16}, 1.5f); }, Hex(0xE0D2B4));
    return r;
}

// Soft white rays and a glow: tinted and faded by the dialog.
Raster SignLight() {
    const int S = 360;
    Raster r(S, S);
    const P c{S / 2.f, S / 2.f};
    r.Fill([&](P p) { return Star(p, c, 176, 12, 0.35f); }, [&](P p) {
        const float d = std::sqrt((p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y)) / 176;
        return WithAlpha(Hex(0xFFF4C2), std::clamp(0.75f * (1 - d), 0.f, 1.f));
    });
    r.Shadow([&](P p) { return Circle(p, c, 60); }, Hex(0xFFFFFF, 0.9f), 40);
    return r;
}

// A film-strip play mark for the video buttons.
Raster SignVideoMark() {
    Raster r(72, 72);
    r.Fill([](P p) { return RoundRect(p, {36, 36}, 32, 24, 7); }, Hex(0xFFFFFF));
    r.Fill([](P p) { return Triangle(p, {28, 22}, {28, 50}, {50, 36}); }, Hex(0x2F80D8));
    return r;
}

// The entry button: a round calendar face (the day of the month is drawn over it).
Raster SignButton() {
    Raster r(200, 200);
    const P c{100, 100};
    r.Shadow([&](P p) { return Circle(p, c, 88); }, Hex(0x000000, 0.3f), 6, 0, 4);
    r.Fill([&](P p) { return Circle(p, c, 90); }, Vertical(Hex(0xFFCF6B), Hex(0xE58A1F), 10, 190));
    r.Fill([&](P p) { return RoundRect(p, {100, 96}, 52, 46, 10); }, Hex(0xFFFDF6));
    r.Fill([&](P p) { return Intersect(RoundRect(p, {100, 96}, 52, 46, 10), p.y - 68); }, Hex(0xE5484D));
    return r;
}

Raster SignNewTag() {
    Raster r(56, 56);
    r.Fill([](P p) { return Circle(p, {28, 28}, 24); }, Hex(0xE5484D));
    r.Fill([](P p) { return Union(Segment(p, {28, 14}, {28, 32}, 4), Circle(p, {28, 41}, 4)); }, Hex(0xFFFFFF));
    return r;
}

}  // namespace

void DailySign(Output& out) {
    out.Save(SignPage(), "dailysign", "page");
    out.Save(SignLight(), "dailysign", "light");
    out.Save(SignVideoMark(), "dailysign", "video");
    out.Save(SignButton(), "dailysign", "button");
    out.Save(SignNewTag(), "dailysign", "new_tag");
}

}  // namespace artgen
