// The art generator: draws every picture of the game into a folder (the build's
// StreamingAssets/art): the card-face sets of two face themes, card backs, table backgrounds for
// portrait and landscape with their empty-pile areas, buttons, panels, icons and theme
// thumbnails; and, into one folder per bundle, the loading logo ("loadinglogo") and the level
// trophies ("leveltrophy"). One flat style: soft gradients, rounded shapes, light drop shadows.
//   artgen <output folder> <bundle folder>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Raster.h"
#include "Shapes.h"

namespace fs = std::filesystem;
using namespace artgen;

namespace {

constexpr float kPi = 3.14159265358979f;
const std::string kFonts = "/usr/share/fonts/truetype/dejavu/";
const char* kValues[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
const char* kSuitNames[4] = {"spade", "heart", "club", "diamond"};

// Card pictures are drawn at twice their 1080-wide on-screen size, so they stay sharp.
constexpr int kCardW = 200, kCardH = 280;

struct FaceTheme {
    std::string id;
    RGBA paper, edge, red, black;
    std::string numberFont;
    std::string largeNumberFont;  // condensed, so "10" stands as tall as the other values
    unsigned robeRed, robeBlack;
};

const FaceTheme kFaceThemes[] = {
    {"classic", Hex(0xFFFDF6), Hex(0xD9D2C3), Hex(0xC62828), Hex(0x1D1D22), "DejaVuSerif-Bold.ttf", "DejaVuSerifCondensed-Bold.ttf", 0xB71C1C, 0x263238},
    {"bold", Hex(0xFFFFFF), Hex(0xCFD8E3), Hex(0xE53935), Hex(0x1A2238), "DejaVuSans-Bold.ttf", "DejaVuSansCondensed-Bold.ttf", 0xD32F2F, 0x1A237E},
};

struct Output {
    fs::path root;
    std::map<std::string, std::map<std::string, std::vector<int>>> borders;  // folder -> name -> l, b, r, t
    int files = 0;

    void Save(const Raster& r, const std::string& folder, const std::string& name) {
        fs::create_directories(root / folder);
        const fs::path p = root / folder / (name + ".png");
        if (!r.Save(p.string())) std::fprintf(stderr, "artgen: cannot write %s\n", p.string().c_str());
        ++files;
    }
    void Border(const std::string& folder, const std::string& name, int l, int b, int r, int t) { borders[folder][name] = {l, b, r, t}; }
    void WriteBorders() {
        for (auto& [folder, list] : borders) {
            std::ofstream out(root / folder / "sprites.json");
            out << "{\n";
            size_t i = 0;
            for (auto& [name, b] : list)
                out << "  \"" << name << "\": {\"border\": [" << b[0] << ", " << b[1] << ", " << b[2] << ", " << b[3] << "]}"
                    << (++i < list.size() ? ",\n" : "\n");
            out << "}\n";
        }
    }
};

// Vertical gradient between two colours over [y0, y1].
Shader Vertical(RGBA top, RGBA bottom, float y0, float y1) {
    return [=](P p) { return Mix(top, bottom, std::clamp((p.y - y0) / (y1 - y0), 0.f, 1.f)); };
}

RGBA SuitColour(const FaceTheme& t, int suit) { return IsRed(suit) ? t.red : t.black; }

// ---- cards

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

// A whole card drawn from its pieces, as the card view lays them out (thumbnails, logo, reviews).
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

// ---- backs, tables, areas

struct BackTheme {
    std::string id;
    unsigned light, dark;
};
const BackTheme kBacks[] = {{"back_blue", 0x3D7DD8, 0x1C4E9A}, {"back_red", 0xD9534F, 0x9E2A2B}, {"back_green", 0x3FA66B, 0x1F6B43}};

// A spider's web in a circle: the emblem of the backs and the logo.
void Web(Raster& r, P c, float radius, RGBA line, float width) {
    for (int k = 0; k < 8; ++k) {
        const float a = k * kPi / 4;
        r.Fill([&](P p) { return Segment(p, c, {c.x + std::cos(a) * radius, c.y + std::sin(a) * radius}, width / 2); }, line);
    }
    for (float f : {0.35f, 0.62f, 0.9f}) r.Stroke([&](P p) { return Circle(p, c, radius * f); }, line, width);
}

Raster CardBack(const BackTheme& b) {
    Raster r(kCardW, kCardH);
    const P c{kCardW / 2.f, kCardH / 2.f};
    auto card = [&](P p) { return RoundRect(p, c, kCardW / 2.f - 2, kCardH / 2.f - 2, 16); };
    r.Fill(card, Hex(0xFFFFFF));
    const RGBA light = Hex(b.light), dark = Hex(b.dark);
    r.Fill(card, Vertical(light, dark, 10, kCardH - 10), -9);
    // A diagonal lattice, faint.
    r.Fill([&](P p) {
        const float u = std::fmod(p.x + p.y + 1000, 24.f), v = std::fmod(p.x - p.y + 1000, 24.f);
        const float line = std::min(std::min(u, 24 - u), std::min(v, 24 - v)) - 1.0f;
        return Intersect(line, card(p) + 12);
    }, WithAlpha(Hex(0xFFFFFF), 0.16f));
    r.Fill([&](P p) { return Circle(p, c, 46); }, WithAlpha(dark, 0.9f));
    Web(r, c, 40, WithAlpha(Hex(0xFFFFFF), 0.75f), 2.2f);
    r.Stroke([&](P p) { return RoundRect(p, c, kCardW / 2.f - 16, kCardH / 2.f - 16, 10); }, WithAlpha(Hex(0xFFFFFF), 0.45f), 2);
    return r;
}

struct TableTheme {
    std::string id;
    unsigned centre, edge;
};
const TableTheme kTables[] = {{"table_green", 0x2E8B57, 0x0E4A2C}, {"table_blue", 0x2F6EA6, 0x0F2E52}, {"table_wood", 0x9A6A3F, 0x4A2E17}};

Raster TableBackground(const TableTheme& t, int w, int h) {
    Raster r(w, h);
    const RGBA centre = Hex(t.centre), edge = Hex(t.edge);
    const float cx = w / 2.f, cy = h * 0.42f, reach = std::hypot(w * 0.6f, h * 0.6f);
    r.Fill([](P) { return -1e9f; }, [&](P p) { return Mix(centre, edge, std::min(1.f, std::hypot(p.x - cx, p.y - cy) / reach)); });
    // Fine grain like felt (or wood lines for the wood theme).
    const bool wood = t.id == "table_wood";
    r.Modulate([&](int x, int y) {
        uint32_t n = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
        n = (n ^ (n >> 13)) * 1274126177u;
        const float grain = ((n >> 8) & 255) / 255.f - 0.5f;
        const float lines = wood ? 0.05f * std::sin(y * 0.09f + std::sin(x * 0.004f) * 6) : 0.f;
        return 1 + grain * 0.035f + lines;
    });
    return r;
}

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
        const float a = 0.55f * kPi;
        const P tip{c.x + std::cos(a) * 34, c.y + std::sin(a) * 34};
        r.Fill([&](P p) { return Triangle(p, {tip.x - 16, tip.y - 2}, {tip.x + 14, tip.y - 10}, {tip.x - 4, tip.y + 18}); }, mark);
    }
    return r;
}

// ---- interface

Raster Button(unsigned top, unsigned bottom, unsigned rim) {
    const int W = 160, H = 120;
    Raster r(W, H);
    const P c{W / 2.f, H / 2.f - 3};
    r.Shadow([&](P p) { return RoundRect(p, {c.x, c.y + 2}, W / 2.f - 8, H / 2.f - 10, 36); }, Hex(0x000000, 0.28f), 4, 0, 4);
    r.Fill([&](P p) { return RoundRect(p, {c.x, c.y + 5}, W / 2.f - 8, H / 2.f - 12, 36); }, Hex(rim));
    r.Fill([&](P p) { return RoundRect(p, c, W / 2.f - 8, H / 2.f - 12, 36); }, Vertical(Hex(top), Hex(bottom), 12, H - 20));
    r.Fill([&](P p) { return Intersect(RoundRect(p, c, W / 2.f - 14, H / 2.f - 18, 30), p.y - c.y + 4); },
           WithAlpha(Hex(0xFFFFFF), 0.16f));
    return r;
}

Raster Panel(unsigned fill, unsigned edge) {
    const int S = 160;
    Raster r(S, S);
    const P c{S / 2.f, S / 2.f - 2};
    r.Shadow([&](P p) { return RoundRect(p, c, S / 2.f - 12, S / 2.f - 12, 36); }, Hex(0x000000, 0.3f), 8, 0, 5);
    r.Fill([&](P p) { return RoundRect(p, c, S / 2.f - 12, S / 2.f - 12, 36); }, Hex(edge));
    r.Fill([&](P p) { return RoundRect(p, c, S / 2.f - 16, S / 2.f - 16, 32); }, Hex(fill));
    return r;
}

Raster Coin(int size) {
    Raster r(size, size);
    const float s = size / 128.f;
    const P c{size / 2.f, size / 2.f};
    r.Shadow([&](P p) { return Circle(p, c, 54 * s); }, Hex(0x000000, 0.25f), 4 * s, 0, 3 * s);
    r.Fill([&](P p) { return Circle(p, c, 56 * s); }, Hex(0xC98A0E));
    r.Fill([&](P p) { return Circle(p, c, 50 * s); }, Vertical(Hex(0xFFE07A), Hex(0xF2A81D), 10 * s, 110 * s));
    r.Stroke([&](P p) { return Circle(p, c, 40 * s); }, WithAlpha(Hex(0xC98A0E), 0.8f), 3 * s);
    r.Fill([&](P p) { return Star(p, c, 26 * s, 5, 0.45f); }, Hex(0xD9910F));
    r.Fill([&](P p) { return Intersect(Circle(p, c, 48 * s), Circle(p, {c.x - 18 * s, c.y - 26 * s}, 26 * s)); }, WithAlpha(Hex(0xFFFFFF), 0.3f));
    return r;
}

Raster StarIcon(int size) {
    Raster r(size, size);
    const float s = size / 128.f;
    const P c{size / 2.f, size / 2.f + 4 * s};
    r.Shadow([&](P p) { return Star(p, c, 56 * s, 5, 0.48f); }, Hex(0x000000, 0.25f), 4 * s, 0, 3 * s);
    r.Fill([&](P p) { return Star(p, c, 58 * s, 5, 0.48f); }, Hex(0xD98E04));
    r.Fill([&](P p) { return Star(p, c, 50 * s, 5, 0.48f); }, Vertical(Hex(0xFFE680), Hex(0xF5B01C), 10 * s, 110 * s));
    return r;
}

// White glyph icons for the tool bar, with a soft shadow.
Raster GlyphIcon(const Sdf& shape) {
    Raster r(128, 128);
    r.Shadow(shape, Hex(0x000000, 0.3f), 3, 0, 3);
    r.Fill(shape, Hex(0xFFFFFF));
    return r;
}

Raster Wand() {
    Raster r(128, 128);
    auto stick = [](P p) { return Segment(p, {30, 100}, {88, 42}, 7); };
    r.Shadow(stick, Hex(0x000000, 0.3f), 3, 0, 3);
    r.Fill(stick, Hex(0x3A3550));
    r.Fill([](P p) { return Segment(p, {78, 52}, {88, 42}, 7.5f); }, Hex(0xFFFFFF));
    r.Fill([](P p) { return Star(p, {96, 32}, 24, 4, 0.32f); }, Hex(0xFFD54F));
    r.Fill([](P p) { return Star(p, {60, 24}, 12, 4, 0.35f); }, Hex(0xFFE082));
    r.Fill([](P p) { return Star(p, {108, 70}, 10, 4, 0.35f); }, Hex(0xFFE082));
    return r;
}

Raster Spark() {
    Raster r(64, 64);
    r.Fill([](P) { return -1e9f; }, [](P p) {
        const float d = std::hypot(p.x - 32, p.y - 32) / 32;
        return WithAlpha(Hex(0xFFFFFF), std::pow(std::max(0.f, 1 - d), 2.2f));
    });
    return r;
}

void FingerParts(Output& out) {
    const RGBA skin = Hex(0xF6D2B0), line = Hex(0x8C5A3C);
    Raster hand(150, 170);
    auto palm = [](P p) {
        float d = RoundRect(p, {82, 104}, 56, 56, 34);
        for (int k = 0; k < 3; ++k) d = Union(d, Circle(p, {70.f + k * 26, 52}, 17));
        d = Union(d, Segment(p, {26, 110}, {10, 80}, 15));  // thumb
        return d;
    };
    hand.Fill(palm, line, 3);
    hand.Fill(palm, Vertical(skin, Mix(skin, line, 0.15f), 30, 170));
    hand.Fill([](P p) { return RoundRect(p, {90, 164}, 46, 10, 6); }, Hex(0x4F7CC7));
    out.Save(hand, "ui", "finger_hand");
    Raster index(56, 130);
    auto finger = [](P p) { return Segment(p, {28, 28}, {28, 120}, 20); };
    index.Fill(finger, line, 3);
    index.Fill(finger, skin);
    index.Fill([](P p) { return RoundRect(p, {28, 24}, 11, 9, 8); }, WithAlpha(Hex(0xFFFFFF), 0.7f));
    out.Save(index, "ui", "finger_index");
    Raster ring(140, 140);
    ring.Stroke([](P p) { return Circle(p, {70, 70}, 60); }, Hex(0xFFFFFF), 8);
    out.Save(ring, "ui", "finger_ring");
}

void Interface(Output& out) {
    struct B { const char* name; unsigned top, bottom, rim; };
    for (const B& b : {B{"button_green", 0x6CCB5F, 0x3E9B3A, 0x2C6F2A}, B{"button_orange", 0xFFB74D, 0xF08A1C, 0xB8600B},
                       B{"button_blue", 0x64B5F6, 0x2F80D8, 0x1D5AA3}, B{"button_red", 0xF4776A, 0xD9443A, 0x9E2A22},
                       B{"button_gray", 0xC9CFD6, 0x9AA3AD, 0x6E7780}}) {
        out.Save(Button(b.top, b.bottom, b.rim), "ui", b.name);
        out.Border("ui", b.name, 48, 52, 48, 48);
    }
    out.Save(Panel(0xFFF8EC, 0xE3C9A0), "ui", "panel");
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
        return Subtract(d, Segment(p, {64, 56}, {64, 80}, 3));
    }), "ui", "icon_hint");
    out.Save(GlyphIcon([](P p) {
        const float arc = Arc(p, {66, 70}, 32, -0.95f * kPi, 0.45f * kPi, 14);
        return Union(arc, Triangle(p, {14, 50}, {52, 30}, {50, 70}));
    }), "ui", "icon_undo");
    out.Save(Wand(), "ui", "icon_wand");
    out.Save(GlyphIcon([](P p) { return Gear(p, {64, 64}, 50, 8); }), "ui", "icon_settings");
    out.Save(Spark(), "ui", "spark");
    FingerParts(out);
}

// ---- heads-up display: the top bar, its counters, the progress and daily buttons

// A rounded strip, for the bars and tracks (drawn small and nine-sliced to length).
Raster Strip(int w, int h, unsigned top, unsigned bottom, unsigned rim, float alpha = 1) {
    Raster r(w, h);
    const P c{w / 2.f, h / 2.f};
    const float rad = h / 2.f - 2;
    r.Fill([&](P p) { return RoundRect(p, c, w / 2.f - 2, h / 2.f - 2, rad); }, WithAlpha(Hex(rim), alpha));
    r.Fill([&](P p) { return RoundRect(p, c, w / 2.f - 5, h / 2.f - 5, rad - 3); },
           [&](P p) { return WithAlpha(Mix(Hex(top), Hex(bottom), std::clamp(p.y / h, 0.f, 1.f)), alpha); });
    return r;
}

// The experience token: a cyan gem.
Raster ExpGem(int size) {
    Raster r(size, size);
    const float s = size / 128.f;
    const P c{size / 2.f, size / 2.f};
    auto gem = [&](P p) { return Star(p, c, 56 * s, 4, 0.62f); };
    r.Shadow(gem, Hex(0x000000, 0.25f), 4 * s, 0, 3 * s);
    r.Fill(gem, Hex(0x1C5FD0));
    r.Fill([&](P p) { return Star(p, c, 48 * s, 4, 0.62f); }, Vertical(Hex(0xB8FDFF), Hex(0x3AA0F0), 16 * s, 112 * s));
    r.Fill([&](P p) { return Intersect(Star(p, c, 44 * s, 4, 0.62f), Circle(p, {c.x - 14 * s, c.y - 18 * s}, 20 * s)); },
           WithAlpha(Hex(0xFFFFFF), 0.45f));
    return r;
}

// A ring of progress, white-tinted by its colour; the track is the same ring, dim.
Raster Ring(int size, RGBA colour, float thickness) {
    Raster r(size, size);
    const P c{size / 2.f, size / 2.f};
    r.Fill([&](P p) { return std::abs(Circle(p, c, size / 2.f - thickness / 2 - 2)) - thickness / 2; }, colour);
    return r;
}

// The progress button's face per mode: a spade medal for ordinary deals, a calendar for a
// challenge of another day, the calendar with a star for today's.
Raster ModeIcon(int mode) {
    Raster r(120, 120);
    const P c{60, 60};
    const unsigned light[3] = {0x5FC08A, 0x64B5F6, 0xFFCA62}, dark[3] = {0x2A7A50, 0x2F6AC0, 0xE0891A};
    r.Shadow([&](P p) { return Circle(p, c, 50); }, Hex(0x000000, 0.3f), 4, 0, 3);
    r.Fill([&](P p) { return Circle(p, c, 52); }, Hex(0xFFFFFF));
    r.Fill([&](P p) { return Circle(p, c, 46); }, Vertical(Hex(light[mode]), Hex(dark[mode]), 14, 106));
    if (mode == 0) {
        r.Fill([&](P p) { return SuitShape(Spade, p, c, 54); }, Hex(0xFFFFFF));
    } else {
        r.Fill([&](P p) { return RoundRect(p, {60, 64}, 26, 22, 5); }, Hex(0xFFFFFF));
        r.Fill([&](P p) { return RoundRect(p, {60, 46}, 26, 6, 3); }, Hex(0xE5484D));
        for (int k : {-1, 1}) r.Fill([&](P p) { return Segment(p, {60.f + k * 13, 36}, {60.f + k * 13, 46}, 3); }, Hex(0x3A3550));
        if (mode == 2)
            r.Fill([&](P p) { return Star(p, {60, 70}, 13, 5, 0.48f); }, Hex(0xF5B01C));
        else
            for (int k = -1; k <= 1; ++k) r.Fill([&](P p) { return Circle(p, {60.f + k * 12, 70}, 3.5f); }, Hex(0x3A3550));
    }
    return r;
}

Raster Check(int size) {
    Raster r(size, size);
    const float s = size / 96.f;
    const P c{size / 2.f, size / 2.f};
    r.Shadow([&](P p) { return Circle(p, c, 38 * s); }, Hex(0x000000, 0.3f), 3 * s, 0, 2 * s);
    r.Fill([&](P p) { return Circle(p, c, 40 * s); }, Vertical(Hex(0x7ED56F), Hex(0x3E9B3A), 8 * s, 88 * s));
    auto tick = [&](P p) { return Union(Segment(p, {28 * s, 50 * s}, {42 * s, 64 * s}, 6 * s), Segment(p, {42 * s, 64 * s}, {70 * s, 34 * s}, 6 * s)); };
    r.Fill(tick, Hex(0xFFFFFF));
    return r;
}

void HeadsUp(Output& out) {
    out.Save(Strip(160, 120, 0x2B3F55, 0x172432, 0x0B121A, 0.88f), "ui", "bar_top");
    out.Border("ui", "bar_top", 58, 58, 58, 58);
    out.Save(Strip(120, 80, 0x1B2733, 0x0F171F, 0x3C5368), "ui", "bar_counter");
    out.Border("ui", "bar_counter", 38, 38, 38, 38);
    out.Save(Strip(80, 40, 0x0C141B, 0x18232E, 0x3C5368), "ui", "bar_track");
    out.Border("ui", "bar_track", 18, 18, 18, 18);
    out.Save(Strip(64, 32, 0x9BF6FF, 0x2F9BE8, 0x1C6FC0), "ui", "bar_fill_exp");
    out.Border("ui", "bar_fill_exp", 14, 14, 14, 14);
    out.Save(ExpGem(96), "ui", "icon_exp");
    const char* modes[3] = {"normal", "challenge", "today"};
    const unsigned ring[3] = {0x7BE0A6, 0x7CC3FF, 0xFFD25E};
    for (int m = 0; m < 3; ++m) {
        out.Save(ModeIcon(m), "ui", std::string("mode_icon_") + modes[m]);
        out.Save(Ring(180, Hex(ring[m]), 16), "ui", std::string("mode_bar_") + modes[m]);
    }
    out.Save(Ring(180, WithAlpha(Hex(0x000000), 0.35f), 16), "ui", "daily_ring_track");
    out.Save(Ring(180, Hex(0x7ED56F), 16), "ui", "daily_ring");
    out.Save(Check(96), "ui", "daily_check");
}

// ---- level trophies: a cup on a pedestal, the star set on it and the title ribbon beneath

struct Metal {
    unsigned light, dark;
};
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

// ---- daily goals: the three chest boxes of the goals dialog, the chests of the chest popup, the
// claim stamp and the activity token

// Chest levels 1 to 3: bronze, silver, gold.
const Metal kChestMetals[3] = {{0xE0A86E, 0x8A4F22}, {0xEEF2F6, 0x7F8C99}, {0xFFE27A, 0xC98A0E}};

void ChestBody(Raster& r, const Metal& m, float s, bool open) {
    const P c{64 * s, 84 * s};
    r.Shadow([&](P p) { return RoundRect(p, c, 48 * s, 28 * s, 8 * s); }, Hex(0x000000, 0.3f), 4 * s, 0, 3 * s);
    r.Fill([&](P p) { return RoundRect(p, c, 48 * s, 28 * s, 8 * s); }, Vertical(Hex(0xB8733A), Hex(0x6E3B17), 56 * s, 112 * s));
    if (open) r.Fill([&](P p) { return RoundRect(p, {c.x, 60 * s}, 42 * s, 6 * s, 3 * s); }, Hex(0x3A1F0C));
    r.Fill([&](P p) { return RoundRect(p, {c.x, c.y}, 50 * s, 4 * s, 2 * s); }, Hex(m.dark));
    for (int k : {-1, 1}) r.Fill([&](P p) { return RoundRect(p, {c.x + k * 34 * s, c.y}, 5 * s, 28 * s, 2 * s); }, Hex(m.light));
    r.Fill([&](P p) { return RoundRect(p, {c.x, 72 * s}, 8 * s, 10 * s, 3 * s); }, Vertical(Hex(m.light), Hex(m.dark), 62 * s, 82 * s));
}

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

Raster Chest(const Metal& m, int size, bool open) {
    Raster r(size, size);
    const float s = size / 128.f;
    if (open) {
        // The lid stands up behind the body, and a glow rises from the coins.
        r.Fill([&](P p) { return RoundRect(p, {64 * s, 34 * s}, 46 * s, 18 * s, 10 * s); }, Vertical(Hex(0x8A4F22), Hex(0x5A2D10), 16 * s, 52 * s));
        r.Fill([&](P p) { return Circle(p, {64 * s, 58 * s}, 26 * s); }, WithAlpha(Hex(0xFFF3B0), 0.7f));
        for (int k = -1; k <= 1; ++k) r.Fill([&](P p) { return Circle(p, {64.f * s + k * 16 * s, 60 * s}, 9 * s); }, Hex(0xF5B01C));
        ChestBody(r, m, s, true);
    } else {
        ChestBody(r, m, s, false);
        r.Draw(ChestLid(m, size), 0, 0, size, size);
    }
    return r;
}

// The goals dialog's box behind each chest, its colour by the chest's level.
Raster ChestBox(const Metal& m) {
    Raster r(160, 160);
    r.Shadow([&](P p) { return Circle(p, {80, 80}, 70); }, Hex(0x000000, 0.2f), 5, 0, 3);
    r.Fill([&](P p) { return Circle(p, {80, 80}, 72); }, Hex(m.dark));
    r.Fill([&](P p) { return Circle(p, {80, 80}, 66); }, Vertical(Hex(0xFFFFFF), Hex(m.light), 14, 146));
    return r;
}

Raster GoalStamp() {
    Raster r(160, 160);
    const RGBA ink = Hex(0xD9443A);
    r.Stroke([&](P p) { return Circle(p, {80, 80}, 66); }, ink, 8);
    r.Stroke([&](P p) { return Circle(p, {80, 80}, 54); }, ink, 3);
    r.Fill([&](P p) { return Union(Segment(p, {50, 82}, {72, 104}, 9), Segment(p, {72, 104}, {112, 58}, 9)); }, ink);
    return r;
}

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

Raster GoalIcon(int size) {
    Raster r(size, size);
    const float s = size / 128.f;
    r.Shadow([&](P p) { return RoundRect(p, {64 * s, 66 * s}, 40 * s, 50 * s, 10 * s); }, Hex(0x000000, 0.3f), 4 * s, 0, 3 * s);
    r.Fill([&](P p) { return RoundRect(p, {64 * s, 66 * s}, 40 * s, 50 * s, 10 * s); }, Vertical(Hex(0xFFF8EC), Hex(0xE3C9A0), 16 * s, 116 * s));
    r.Fill([&](P p) { return RoundRect(p, {64 * s, 18 * s}, 18 * s, 8 * s, 4 * s); }, Hex(0x2F80D8));
    for (int k = 0; k < 3; ++k)
        r.Fill([&](P p) { return RoundRect(p, {72 * s, (44 + k * 26) * s}, 18 * s, 4 * s, 2 * s); }, Hex(0x9AA3AD));
    return r;
}

Raster NewTag() {
    Raster r(96, 48);
    r.Fill([&](P p) { return RoundRect(p, {48, 24}, 44, 20, 18); }, Vertical(Hex(0xF4776A), Hex(0xD9443A), 4, 44));
    r.Fill([&](P p) { return Star(p, {48, 24}, 12, 5, 0.45f); }, Hex(0xFFFFFF));
    return r;
}

void DailyGoals(Output& out) {
    for (int level = 1; level <= 3; ++level) {
        const Metal& m = kChestMetals[level - 1];
        const std::string n = std::to_string(level);
        out.Save(ChestBox(m), "ui/goals", "box_" + n);
        out.Save(Chest(m, 128, false), "ui/goals", "box_close_" + n);
        out.Save(Chest(m, 128, true), "ui/goals", "box_open_" + n);
        out.Save(Chest(m, 256, false), "ui/goals", "chest_close_" + n);
        out.Save(Chest(m, 256, true), "ui/goals", "chest_open_" + n);
        out.Save(ChestLid(m, 256), "ui/goals", "chest_lid_" + n);
    }
    out.Save(GoalStamp(), "ui/goals", "stamp");
    out.Save(ActivityToken(96), "ui/goals", "token");
    out.Save(GoalIcon(128), "ui/goals", "goal_icon");
    out.Save(NewTag(), "ui/goals", "new_tag");
}

void Logo(Output& out) {
    Raster r(640, 480);
    const P c{320, 190};
    r.Shadow([&](P p) { return Circle(p, c, 150); }, Hex(0x000000, 0.35f), 14, 0, 8);
    r.Fill([&](P p) { return Circle(p, c, 150); }, Vertical(Hex(0x36A46C), Hex(0x14573A), 40, 340));
    Web(r, c, 136, WithAlpha(Hex(0xFFFFFF), 0.22f), 3);
    // A fan of three cards.
    const FaceTheme& t = kFaceThemes[0];
    Raster cards(640, 480);
    ComposeCard(cards, 170, 60, 150, t, 12, Spade);
    ComposeCard(cards, 245, 50, 150, t, 0, Heart);
    ComposeCard(cards, 320, 60, 150, t, 11, Diamond);
    r.Draw(cards, 0, 0, 640, 480);
    r.Text("SPIDER", kFonts + "DejaVuSans-Bold.ttf", 120, 360, 400, 70, Hex(0xFFFFFF));
    r.Text("SOLITAIRE", kFonts + "DejaVuSans-Bold.ttf", 190, 432, 260, 34, Hex(0xF2B632));
    out.Save(r, "loadinglogo", "titleicon");
}


// ---- the win chain: the record headline's dim band, the win banner, the reward chest closed and
// open with its light rays, the video mark, and the brain-level badges of the difficulties.

Raster WinDim() {
    Raster r(64, 256);
    r.Fill([](P) { return -1e9f; }, [](P p) {
        const float d = std::abs(p.y - 128) / 128;
        return WithAlpha(Hex(0x000000), 0.75f * std::pow(std::max(0.f, 1 - d * d), 1.5f));
    });
    return r;
}

Raster WinBanner() {
    Raster r(820, 220);
    auto tail = [](P p, float side) {
        const float x0 = side < 0 ? 20.f : 800.f, x1 = side < 0 ? 150.f : 670.f;
        return Union(Triangle(p, {x0, 70}, {x1, 70}, {x1, 190}), Triangle(p, {x0, 190}, {x1, 190}, {x0 + (x1 - x0) * 0.35f, 130}));
    };
    auto ribbon = [](P p) { return RoundRect(p, {410, 100}, 300, 62, 18); };
    r.Shadow([&](P p) { return Union(ribbon(p), Union(tail(p, -1), tail(p, 1))); }, Hex(0x000000, 0.3f), 8, 0, 6);
    r.Fill([&](P p) { return Union(tail(p, -1), tail(p, 1)); }, Vertical(Hex(0xC0392B), Hex(0x7B1F17), 70, 190));
    r.Fill(ribbon, Vertical(Hex(0xF4776A), Hex(0xC83A2E), 40, 160));
    r.Stroke([](P p) { return RoundRect(p, {410, 100}, 286, 48, 12); }, WithAlpha(Hex(0xFFE7A0), 0.8f), 4);
    for (float x : {150.f, 670.f}) r.Fill([x](P p) { return Star(p, {x, 100}, 26, 5, 0.45f); }, Hex(0xFFD54F));
    return r;
}

Raster ChestBody(bool open) {
    Raster r(420, 420);
    auto body = [](P p) { return RoundRect(p, {210, 285}, 170, 100, 26); };
    auto lid = [open](P p) {
        return open ? RoundRect(p, {210, 120}, 178, 52, 30) : RoundRect(p, {210, 180}, 178, 62, 30);
    };
    r.Shadow([&](P p) { return Union(body(p), lid(p)); }, Hex(0x000000, 0.35f), 10, 0, 8);
    if (open) {
        r.Fill([](P p) { return RoundRect(p, {210, 200}, 160, 30, 12); }, Hex(0x3B2210));
        r.Shadow([](P p) { return Circle(p, {210, 190}, 90); }, Hex(0xFFE680, 0.9f), 40);
        for (int i = 0; i < 5; ++i) {
            const P c{130.f + i * 40, 195.f - (i % 2) * 14};
            r.Fill([c](P p) { return Circle(p, c, 26); }, Hex(0xC98A0E));
            r.Fill([c](P p) { return Circle(p, c, 22); }, Vertical(Hex(0xFFE07A), Hex(0xF2A81D), c.y - 22, c.y + 22));
        }
    }
    r.Fill(body, Vertical(Hex(0xB5652A), Hex(0x7A3E16), 185, 385));
    r.Fill(lid, Vertical(Hex(0xD07A36), Hex(0x9A4E1D), open ? 68.f : 118.f, open ? 172.f : 242.f));
    for (float x : {95.f, 325.f}) {
        r.Fill([x](P p) { return RoundRect(p, {x, 285}, 16, 100, 6); }, Vertical(Hex(0xFFD54F), Hex(0xC9931A), 185, 385));
        r.Fill([x, open](P p) { return RoundRect(p, {x, open ? 120.f : 180.f}, 16, open ? 52.f : 62.f, 6); }, Hex(0xF2B632));
    }
    if (!open) {
        r.Fill([](P p) { return RoundRect(p, {210, 238}, 34, 40, 10); }, Hex(0xC9931A));
        r.Fill([](P p) { return RoundRect(p, {210, 238}, 26, 32, 8); }, Vertical(Hex(0xFFE680), Hex(0xF2B632), 206, 270));
        r.Fill([](P p) { return Circle(p, {210, 232}, 8); }, Hex(0x5A3310));
    }
    return r;
}

Raster ChestGlow() {
    Raster r(512, 512);
    r.Fill([](P) { return -1e9f; }, [](P p) {
        const float dx = p.x - 256, dy = p.y - 256, d = std::hypot(dx, dy) / 256;
        const float rays = 0.5f + 0.5f * std::cos(std::atan2(dy, dx) * 12);
        const float fade = std::max(0.f, 1 - d);
        return WithAlpha(Hex(0xFFF1B0), fade * fade * (0.25f + 0.55f * rays));
    });
    return r;
}

// Brain-level badges: a rounded shield whose colour and number of stars grow with the level.
Raster BrainLevel(int level) {
    static const unsigned fills[][2] = {{0x8BD17C, 0x3E9B3A}, {0x64B5F6, 0x2F80D8}, {0xB39DDB, 0x6A3FB5}, {0xFFB74D, 0xE0701C}};
    Raster r(160, 160);
    auto shield = [](P p) { return Union(RoundRect(p, {80, 66}, 58, 46, 22), Triangle(p, {22, 80}, {138, 80}, {80, 150})); };
    r.Shadow(shield, Hex(0x000000, 0.3f), 5, 0, 4);
    r.Fill(shield, Hex(0xFFFFFF));
    r.Fill([&](P p) { return shield(p) + 7; }, Vertical(Hex(fills[level][0]), Hex(fills[level][1]), 20, 150));
    // A stylised brain: two lobes and a centre fold.
    auto brain = [](P p) { return Union(Circle(p, {64, 70}, 24), Circle(p, {96, 70}, 24)); };
    r.Fill(brain, WithAlpha(Hex(0xFFFFFF), 0.92f));
    r.Fill([](P p) { return Segment(p, {80, 50}, {80, 92}, 2.5f); }, Hex(fills[level][1]));
    for (int i = 0; i <= level; ++i) {
        const float x = 80 + (i - level / 2.f) * 20;
        r.Fill([x](P p) { return Star(p, {x, 104}, 9, 5, 0.45f); }, Hex(0xFFE680));
    }
    return r;
}

Raster VideoMark() {
    Raster r(128, 128);
    auto screen = [](P p) { return RoundRect(p, {56, 64}, 42, 32, 10); };
    r.Shadow(screen, Hex(0x000000, 0.3f), 3, 0, 3);
    r.Fill(screen, Hex(0xFFFFFF));
    r.Fill([](P p) { return Triangle(p, {92, 64}, {120, 42}, {120, 86}); }, Hex(0xFFFFFF));
    r.Fill([](P p) { return Triangle(p, {46, 48}, {46, 80}, {72, 64}); }, Hex(0xF08A1C));
    return r;
}

void WinChain(Output& out) {
    out.Save(WinDim(), "ui", "win_dim");
    out.Save(WinBanner(), "ui", "win_banner");
    out.Save(ChestBody(false), "ui", "result_chest");
    out.Save(ChestBody(true), "ui", "result_chest_open");
    out.Save(ChestGlow(), "ui", "result_chest_glow");
    out.Save(VideoMark(), "ui", "icon_video");
    for (int level = 0; level < 4; ++level) out.Save(BrainLevel(level), "ui", "brain_level_" + std::to_string(level));
}

// The daily challenge: day cells, the won medal and the won-on-its-date ribbon, the crown that
// stamps the day, the stamp ring, the trophies by grade (none, bronze, silver, gold), their light
// and the calendar pictures of an unwon and a won day.
Raster ChallengeCellBg(unsigned top, unsigned bottom, unsigned edge) {
    Raster r(112, 112);
    const auto box = [](P p) { return RoundRect(p, {56, 56}, 52, 52, 16); };
    r.Fill(box, Hex(edge));
    r.Fill(box, Vertical(Hex(top), Hex(bottom), 4, 108), -3);
    return r;
}

Raster ChallengeMedal(int size, unsigned light, unsigned dark, bool star) {
    Raster r(size, size);
    const float s = size / 128.f;
    const P c{size / 2.f, size / 2.f};
    r.Shadow([&](P p) { return Circle(p, c, 54 * s); }, Hex(0x000000, 0.25f), 4 * s, 0, 3 * s);
    r.Fill([&](P p) { return Circle(p, c, 56 * s); }, Hex(dark));
    r.Fill([&](P p) { return Circle(p, c, 48 * s); }, Vertical(Hex(light), Mix(Hex(light), Hex(dark), 0.6f), 10 * s, 110 * s));
    r.Stroke([&](P p) { return Circle(p, c, 40 * s); }, WithAlpha(Hex(0xFFFFFF), 0.45f), 3 * s);
    if (star) r.Fill([&](P p) { return Star(p, c, 28 * s, 5, 0.45f); }, WithAlpha(Hex(0xFFFFFF), 0.85f));
    return r;
}

Raster ChallengeCrown() {
    Raster r(128, 128);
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
    for (P c : {P{20, 36}, P{64, 26}, P{108, 36}}) r.Fill([&](P p) { return Circle(p, c, 8); }, Hex(0xE0483C));
    return r;
}

Raster ChallengeTrophy(unsigned light, unsigned dark) {
    Raster r(256, 256);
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

Raster ChallengeLight() {
    Raster r(512, 512);
    for (int k = 0; k < 12; ++k) {
        const float a = k * 3.14159265f / 6;
        const P c{256, 256}, tip{256 + 250 * std::cos(a), 256 + 250 * std::sin(a)};
        const P l{256 + 250 * std::cos(a - 0.12f), 256 + 250 * std::sin(a - 0.12f)};
        r.Fill([&](P p) { return Triangle(p, c, tip, l); }, WithAlpha(Hex(0xFFF3B0), 0.35f));
    }
    r.Shadow([](P p) { return Circle(p, {256, 256}, 120); }, Hex(0xFFF6C8, 0.8f), 60);
    return r;
}

Raster ChallengeCalendar(bool won) {
    Raster r(128, 128);
    const auto page = [](P p) { return RoundRect(p, {64, 70}, 50, 46, 12); };
    r.Shadow(page, Hex(0x000000, 0.25f), 4, 0, 3);
    r.Fill(page, Hex(0xFFFFFF));
    r.Fill([](P p) { return Intersect(RoundRect(p, {64, 70}, 50, 46, 12), RoundRect(p, {64, 34}, 50, 14, 0)); },
           Hex(won ? 0xE0A21C : 0x3C7BD0));
    for (float x : {40.f, 88.f}) r.Fill([&](P p) { return RoundRect(p, {x, 22}, 6, 14, 4); }, Hex(0x5A6472));
    if (won) r.Fill([](P p) { return Star(p, {64, 80}, 26, 5, 0.45f); }, Hex(0xF2B632));
    else
        for (int i = 0; i < 6; ++i)
            r.Fill([&](P p) { return RoundRect(p, {36 + (i % 3) * 28.f, 70 + (i / 3) * 24.f}, 9, 7, 2); }, Hex(0xC9D3DE));
    return r;
}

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
}
// ---- seven-day sign-in: the calendar page, the burst of light, the video mark, the entry button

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

void DailySign(Output& out) {
    out.Save(SignPage(), "dailysign", "page");
    out.Save(SignLight(), "dailysign", "light");
    out.Save(SignVideoMark(), "dailysign", "video");
    out.Save(SignButton(), "dailysign", "button");
    out.Save(SignNewTag(), "dailysign", "new_tag");
}

// ---- the guides' pictures and the menu's entry buttons

// One page picture of the suit guide: a fan of cards in one suit (0), in two (1), or the settings
// gear over a card (2).
Raster SuitGuidePage(int page) {
    Raster r(640, 420);
    r.Fill([](P p) { return RoundRect(p, {320, 210}, 312, 202, 36); }, Vertical(Hex(0x3C9A62), Hex(0x1E6B42), 0, 420));
    const FaceTheme& t = kFaceThemes[0];
    Raster cards(640, 420);
    if (page == 2) {
        ComposeCard(cards, 200, 70, 150, t, 0, Spade);
    } else {
        const int second = page == 0 ? Spade : Heart;
        ComposeCard(cards, 150, 80, 150, t, 12, Spade);
        ComposeCard(cards, 245, 60, 150, t, 11, second);
        ComposeCard(cards, 340, 80, 150, t, 10, page == 0 ? Spade : Heart);
    }
    r.Draw(cards, 0, 0, 640, 420);
    if (page == 2) {
        r.Shadow([](P p) { return Gear(p, {430, 250}, 80, 8); }, Hex(0x000000, 0.3f), 4, 0, 4);
        r.Fill([](P p) { return Subtract(Gear(p, {430, 250}, 80, 8), Circle(p, {430, 250}, 28)); }, Hex(0xFFFFFF));
    }
    return r;
}

void GuidesAndEntries(Output& out) {
    for (int page = 0; page < 3; ++page) out.Save(SuitGuidePage(page), "ui", "guide_suit_" + std::to_string(page));
    Raster face(180, 180);
    face.Shadow([](P p) { return Circle(p, {90, 90}, 80); }, Hex(0x000000, 0.35f), 4, 0, 4);
    face.Fill([](P p) { return Circle(p, {90, 90}, 80); }, Hex(0x1D3B2C));
    face.Fill([](P p) { return Circle(p, {90, 90}, 74); }, Vertical(Hex(0x4FB27A), Hex(0x2A7D50), 16, 164));
    out.Save(face, "ui", "entry_face");
    Raster tag(48, 48);
    tag.Fill([](P p) { return Circle(p, {24, 24}, 20); }, Hex(0xFFFFFF));
    tag.Fill([](P p) { return Circle(p, {24, 24}, 16); }, Hex(0xE53935));
    out.Save(tag, "ui", "entry_newtag");
    out.Save(GlyphIcon([](P p) {
        const float box = RoundRect(p, {64, 78}, 44, 28, 6);
        const float lid = RoundRect(p, {64, 42}, 48, 12, 6);
        return Subtract(Union(box, lid), RoundRect(p, {64, 62}, 8, 10, 2));
    }), "ui", "entry_chest");
    out.Save(GlyphIcon([](P p) {
        // A brush over a palette.
        const float palette = Subtract(Circle(p, {58, 70}, 44), Circle(p, {74, 86}, 10));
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
    out.Save(GlyphIcon([](P p) {
        const float tagShape = Union(RoundRect(p, {70, 64}, 38, 28, 8), Triangle(p, {14, 64}, {36, 36}, {36, 92}));
        return Subtract(tagShape, Circle(p, {34, 64}, 7));
    }), "ui", "entry_sale");
    out.Save(GlyphIcon([](P p) { return Subtract(Gear(p, {64, 64}, 46, 6), Circle(p, {64, 64}, 16)); }), "ui",
             "entry_test");
    out.Save(GlyphIcon([](P p) { return Triangle(p, {40, 24}, {40, 104}, {106, 64}); }), "ui", "entry_play");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: artgen <output folder> <bundle folder>\n");
        return 2;
    }
    Output out;
    out.root = fs::path(argv[1]) / "art";
    // Pictures the game takes from bundles: one folder per bundle, packed as it stands, so a
    // picture no longer drawn must not linger there.
    Output bundles;
    bundles.root = argv[2];
    for (const char* bundle : {"leveltrophy", "loadinglogo"}) fs::remove_all(bundles.root / bundle);
    for (const FaceTheme& t : kFaceThemes) FaceThemeSet(out, t);
    for (const BackTheme& b : kBacks) {
        const Raster back = CardBack(b);
        out.Save(back, "cardbacks", b.id);
        Raster thumb(100, 140);
        thumb.Draw(back, 0, 0, 100, 140);
        out.Save(thumb, "cardbacks", b.id + "_thumbnail");
    }
    for (const TableTheme& t : kTables) {
        const std::string dir = "tables/" + t.id;
        const Raster portrait = TableBackground(t, 1080, 1920);
        out.Save(portrait, dir, "Portrait");
        out.Save(TableBackground(t, 1920, 1080), dir, "Lanscape");
        out.Save(Area(0), dir, "area_bg");
        out.Save(Area(1), dir, "area_foundation");
        out.Save(Area(2), dir, "area_hand");
        Raster thumb(120, 213);
        thumb.Draw(portrait, 0, 0, 120, 213);
        out.Save(thumb, dir, "thumbnail");
    }
    Interface(out);
    HeadsUp(out);
    WinChain(out);
    Challenge(out);
    DailySign(out);
    GuidesAndEntries(out);
    Logo(bundles);
    Trophies(bundles);
    DailyGoals(out);
    out.WriteBorders();
    std::printf("artgen: %d pictures in %s, %d in %s\n", out.files, out.root.string().c_str(), bundles.files,
                bundles.root.string().c_str());
    return 0;
}
