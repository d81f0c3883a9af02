// Two cards fanned on a green tile, the front one with a spade. Every shape is a rounded rectangle or
// the spade's rhombus, circles and stem, in a 256-unit square, so the SVG can say it as it is drawn.
#include "AppIcon.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "Common.h"
#include "Raster.h"
#include "Shapes.h"

namespace artgen {

namespace {

// Draws one icon design twice, as pixels and as SVG text, from the constants below. AppIcons runs
// Draw once for each PNG size and then writes the text built by Svg. Draw fills shapes given as
// distance functions, while Svg spells the same shapes out as rects, circles and polygons. Only
// the constants and kCards are shared, so a change to the steps themselves, such as the front
// card's 1.5 inset or the painting order, has to be made in both.
constexpr float kUnits = 256;
constexpr unsigned kTileTop = 0x36A46C, kTileBottom = 0x14573A;
constexpr float kTileHalf = 112, kTileRadius = 44;
constexpr float kCardHW = 48, kCardHH = 68, kCardRadius = 10, kCardRim = 6;
constexpr unsigned kPaper = 0xFFFDF6, kEdge = 0xD9D2C3, kBack = 0xC62828, kInk = 0x1D1D22;
constexpr float kShadowAlpha = 0.25f, kShadowDrop = 5;
constexpr float kSpadeSize = 64;

struct Card {
    P c;
    float degrees;
    bool front;
};
// Painted in this order, so the front card comes last and covers part of the other.
constexpr Card kCards[] = {{{102, 134}, -14, false}, {{152, 124}, 10, true}};

// The point in the card's own frame (its centre at the origin, unrotated).
P InCard(P p, const Card& k) {
    // Turning the point by minus the card's angle undoes the card's own turn. With y down a
    // positive angle is clockwise, the same sense as SVG's rotate(), so both outputs lean alike.
    const float a = -k.degrees * kPi / 180, dx = p.x - k.c.x, dy = p.y - k.c.y;
    return {dx * std::cos(a) - dy * std::sin(a), dx * std::sin(a) + dy * std::cos(a)};
}

void Draw(Raster& r) {
    const float s = r.w() / kUnits;  // pixels per unit
    // Pixels go in, units reach the shape, and the distance comes back in pixels. At 64 pixels s
    // is 0.25: pixel 32 is looked up as unit 128, and a distance of 4 units returns as 1.
    auto scaled = [s](auto&& f) { return [s, f](P p) { return f(P{p.x / s, p.y / s}) * s; }; };
    const P mid{kUnits / 2, kUnits / 2};
    r.Fill(scaled([&](P p) { return RoundRect(p, mid, kTileHalf, kTileHalf, kTileRadius); }),
           Vertical(Hex(kTileTop), Hex(kTileBottom), (mid.y - kTileHalf) * s, (mid.y + kTileHalf) * s));
    for (const Card& k : kCards) {
        // The card shrunk by inset on each side, its corner radius by half as much: 6 gives half
        // extents 42 x 62 and radius 7. inset is captured by value because the returned shape
        // outlives this call.
        auto card = [&](float inset) {
            return scaled([&, inset](P p) {
                return RoundRect(InCard(p, k), {0, 0}, kCardHW - inset, kCardHH - inset, kCardRadius - inset / 2);
            });
        };
        // The drop is taken off before the point is turned into the card's frame, so the shadow
        // falls straight down the icon however the card leans.
        auto dropped = scaled([&](P p) {
            return RoundRect(InCard({p.x, p.y - kShadowDrop}, k), {0, 0}, kCardHW, kCardHH, kCardRadius);
        });
        r.Fill(dropped, Hex(0x000000, kShadowAlpha));
        r.Fill(card(0), Hex(k.front ? kEdge : kPaper));
        r.Fill(card(k.front ? 1.5f : kCardRim), Hex(k.front ? kPaper : kBack));
        if (k.front)
            r.Fill(scaled([&](P p) { return SuitShape(Spade, InCard(p, k), {0, 0}, kSpadeSize); }), Hex(kInk));
    }
}

std::string Colour(unsigned rgb) {
    // Exactly "#RRGGBB" and its terminator; a value above 0xFFFFFF would be cut short.
    char b[8];
    std::snprintf(b, sizeof b, "#%06X", rgb);
    return b;
}

std::string Num(float v) {
    char b[32];
    // Thousandths at most, without trailing zeros: 9.25 stays "9.25" and 112.0 becomes "112".
    std::snprintf(b, sizeof b, "%g", std::round(v * 1000) / 1000);
    return b;
}

// Centred on the origin, so the enclosing group's transform both places and turns it.
std::string CardRect(float inset, const std::string& fill, const std::string& extra = "") {
    return "<rect x=\"" + Num(-kCardHW + inset) + "\" y=\"" + Num(-kCardHH + inset) + "\" width=\"" +
           Num(2 * (kCardHW - inset)) + "\" height=\"" + Num(2 * (kCardHH - inset)) + "\" rx=\"" +
           Num(kCardRadius - inset / 2) + "\" fill=\"" + fill + "\"" + extra + "/>";
}

// The spade of SuitShape: a heart (a rhombus with a circle on each upper edge) turned point up and
// scaled by 0.78, over a stem; in units of the sign's height, y down.
std::string Spade(float size) {
    // Each lobe is centred on the middle of a lower edge of the rhombus and has that edge as its
    // diameter. For size 64 the edge runs from (24.96, -7.04) to (0, 17.92), which gives centre
    // (12.48, 5.44) and radius about 17.65.
    const float k = 0.78f, lobeX = 0.25f * k, lobeY = 0.75f * k - 0.5f, lobeR = std::sqrt(2.f) / 4 * k;
    auto pt = [size](float x, float y) { return Num(x * size) + "," + Num(y * size); };
    const std::string ink = Colour(kInk);
    std::string s = "<polygon points=\"" + pt(0, -0.5f) + " " + pt(0.5f * k, 0.5f * k - 0.5f) + " " +
                    pt(0, k - 0.5f) + " " + pt(-0.5f * k, 0.5f * k - 0.5f) + "\" fill=\"" + ink + "\"/>";
    for (float side : {-1.f, 1.f})
        s += "<circle cx=\"" + Num(side * lobeX * size) + "\" cy=\"" + Num(lobeY * size) + "\" r=\"" +
             Num(lobeR * size) + "\" fill=\"" + ink + "\"/>";
    // The stem's tip lies above the rhombus's lowest point (0.02 against 0.28), so the parts
    // overlap without a gap.
    s += "<polygon points=\"" + pt(0, 0.02f) + " " + pt(-0.19f, 0.5f) + " " + pt(0.19f, 0.5f) + "\" fill=\"" + ink + "\"/>";
    return s;
}

std::string Svg() {
    const float m = kUnits / 2;
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" "
                    "height=\"256\" viewBox=\"0 0 256 256\">\n";
    s += "<defs><linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" +
         Colour(kTileTop) + "\"/><stop offset=\"1\" stop-color=\"" + Colour(kTileBottom) + "\"/></linearGradient></defs>\n";
    s += "<rect x=\"" + Num(m - kTileHalf) + "\" y=\"" + Num(m - kTileHalf) + "\" width=\"" + Num(2 * kTileHalf) +
         "\" height=\"" + Num(2 * kTileHalf) + "\" rx=\"" + Num(kTileRadius) + "\" fill=\"url(#tile)\"/>\n";
    for (const Card& k : kCards) {
        // SVG applies the rightmost transform first: the card turns about its own centre, then
        // moves into place.
        const std::string at = Num(k.c.x) + " " + Num(k.c.y), turn = " rotate(" + Num(k.degrees) + ")";
        s += "<g transform=\"translate(" + Num(k.c.x) + " " + Num(k.c.y + kShadowDrop) + ")" + turn + "\">" +
             CardRect(0, "#000000", " fill-opacity=\"" + Num(kShadowAlpha) + "\"") + "</g>\n";
        s += "<g transform=\"translate(" + at + ")" + turn + "\">" + CardRect(0, Colour(k.front ? kEdge : kPaper)) +
             CardRect(k.front ? 1.5f : kCardRim, Colour(k.front ? kPaper : kBack)) + (k.front ? Spade(kSpadeSize) : "") +
             "</g>\n";
    }
    return s + "</svg>\n";
}

}  // namespace

bool AppIcons(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    bool ok = true;
    // A PNG that cannot be saved is reported and remembered in ok, but the remaining sizes are
    // still written.
    for (int size : {48, 64, 128, 256}) {
        Raster r(size, size);
        Draw(r);
        const auto file = folder / ("spider-" + std::to_string(size) + ".png");
        if (!r.Save(file.string())) {
            std::fprintf(stderr, "artgen: cannot write %s\n", file.string().c_str());
            ok = false;
        }
    }
    std::ofstream(folder / "spider.svg") << Svg();
    return ok && std::filesystem::file_size(folder / "spider.svg", ec) > 0;
}

}  // namespace artgen
