/*
 * Paints shapes, text and other pictures into a float pixel buffer on the CPU and writes the
 * result as a PNG. A shape is a distance function that Fill and Shadow evaluate at each pixel
 * centre and turn into coverage; Stroke reduces to Fill, and Text to Draw. All of these end in
 * Blend, which lays the new colour over what is there, so the order of calls is the order of
 * layers. Colours are stored without alpha multiplied in, and code that averages pixels has to
 * weight them by alpha first.
 */
#include "Raster.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace artgen {

namespace {
constexpr float kPi = 3.14159265358979f;
float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
float Len(float x, float y) { return std::sqrt(x * x + y * y); }
}  // namespace

// Takes 0xRRGGBB; 0x3C9A62 gives red 60 / 255, about 0.235.
RGBA Hex(unsigned rgb, float a) {
    return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
}
RGBA Mix(const RGBA& a, const RGBA& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Replaces the alpha, it does not multiply it.
RGBA WithAlpha(RGBA c, float a) { c.a = a; return c; }

// RGBA defaults to zeros, so a new picture is fully transparent.
Raster::Raster(int w, int h) : m_w(w), m_h(h), m_px(static_cast<size_t>(w) * h) {}

void Raster::Clear(RGBA c) { std::fill(m_px.begin(), m_px.end(), c); }

// Does no bounds check: callers must pass x and y inside the picture.
void Raster::Blend(int x, int y, RGBA c, float coverage) {
    const float a = Clamp01(c.a * coverage);
    if (a <= 0) return;
    RGBA& d = m_px[static_cast<size_t>(y) * m_w + x];
    // Source-over for straight alpha. Dividing by the resulting alpha keeps the colour pure: on an
    // empty pixel the result is exactly c, and half-covered white on opaque black gives 0.5 grey
    // with alpha 1.
    const float out = a + d.a * (1 - a);
    if (out <= 0) return;
    d.r = (c.r * a + d.r * d.a * (1 - a)) / out;
    d.g = (c.g * a + d.g * d.a * (1 - a)) / out;
    d.b = (c.b * a + d.b * d.a * (1 - a)) / out;
    d.a = out;
}

void Raster::Fill(const Sdf& sdf, const Shader& shade, float grow) {
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x) {
            const P p{x + 0.5f, y + 0.5f};
            const float d = sdf(p) - grow;
            // Coverage is already 0 from d = 0.5 on; leaving early saves the call to the shader.
            if (d > 1) continue;
            Blend(x, y, shade(p), Clamp01(0.5f - d));
        }
}

void Raster::Shadow(const Sdf& sdf, RGBA c, float blur, float dx, float dy) {
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x) {
            // Moving the sample point back by the offset moves the shadow forward by it.
            const float d = sdf({x + 0.5f - dx, y + 0.5f - dy});
            if (d > blur) continue;
            // Maps distances from -blur to +blur onto 1 to 0 and smooths them, with exactly 0.5 on
            // the edge. blur must be above zero because it divides.
            const float t = Clamp01(0.5f - d / (2 * blur));
            Blend(x, y, c, t * t * (3 - 2 * t));
        }
}

void Raster::Stroke(const Sdf& sdf, RGBA c, float width) {
    // The band lies half inside and half outside the edge: width 3 covers 1.5 px each way.
    Fill([&](P p) { return std::fabs(sdf(p)) - width / 2; }, c);
}

RGBA Raster::Sample(float x, float y) const {
    // Pixel centres lie at .5, so after this shift (0.5, 0.5) reads pixel (0, 0) alone.
    x -= 0.5f;
    y -= 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    RGBA acc{};
    float wsum = 0;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const int xx = std::clamp(x0 + i, 0, m_w - 1), yy = std::clamp(y0 + j, 0, m_h - 1);
            const float w = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            const RGBA& s = m_px[static_cast<size_t>(yy) * m_w + xx];
            // Weighting by alpha keeps the colour of transparent neighbours from bleeding into
            // edges; it is divided out again below.
            acc.r += s.r * s.a * w;
            acc.g += s.g * s.a * w;
            acc.b += s.b * s.a * w;
            acc.a += s.a * w;
            wsum += w;
        }
    if (acc.a > 0) { acc.r /= acc.a; acc.g /= acc.a; acc.b /= acc.a; }
    acc.a /= std::max(wsum, 1e-6f);
    return acc;
}

void Raster::Draw(const Raster& src, float x, float y, float w, float h, float alpha) {
    // Source pixels per target pixel. Shrinking 128 to 48 gives 2.67, hence 3 taps each way and 9
    // samples per pixel.
    const float sx = src.w() / w, sy = src.h() / h;
    // Box-filter when shrinking a lot, so small copies stay smooth.
    const int taps = std::max(1, static_cast<int>(std::ceil(std::max(sx, sy))));
    const int x0 = std::max(0, static_cast<int>(x)), x1 = std::min(m_w, static_cast<int>(std::ceil(x + w)));
    const int y0 = std::max(0, static_cast<int>(y)), y1 = std::min(m_h, static_cast<int>(std::ceil(y + h)));
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px) {
            RGBA acc{};
            for (int j = 0; j < taps; ++j)
                for (int i = 0; i < taps; ++i) {
                    const float u = (px + (i + 0.5f) / taps - x) * sx, v = (py + (j + 0.5f) / taps - y) * sy;
                    if (u < 0 || v < 0 || u > src.w() || v > src.h()) continue;
                    const RGBA s = src.Sample(u, v);
                    acc.r += s.r * s.a; acc.g += s.g * s.a; acc.b += s.b * s.a; acc.a += s.a;
                }
            if (acc.a <= 0) continue;
            // Dividing by all taps, including those skipped outside the source, makes partly
            // covered border pixels fade.
            RGBA c{acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a / (taps * taps) * alpha};
            Blend(px, py, c, 1);
        }
}

void Raster::Text(const std::string& utf8, const std::string& fontFile, float x, float y, float w, float h, RGBA c) {
    // Runs once per process: SDL_ttf is started only if nobody has yet, and a failure is
    // remembered, so later calls draw nothing.
    static bool ok = TTF_WasInit() || TTF_Init() == 0;
    if (!ok) return;
    static std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    const int size = std::max(4, static_cast<int>(h * 1.25f));
    // A reference into the cache, so the font opened below stays there for the next call with this
    // file and size. A failed open leaves null and is tried again.
    TTF_Font*& f = fonts[{fontFile, size}];
    if (!f) f = TTF_OpenFont(fontFile.c_str(), size);
    if (!f) return;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    // Trim the glyph box to its inked pixels, so the text centres on what shows.
    int minx = rgba->w, miny = rgba->h, maxx = -1, maxy = -1;
    auto alphaAt = [&](int xx, int yy) { return static_cast<const uint8_t*>(rgba->pixels)[yy * rgba->pitch + xx * 4 + 3]; };
    for (int yy = 0; yy < rgba->h; ++yy)
        for (int xx = 0; xx < rgba->w; ++xx)
            if (alphaAt(xx, yy) > 8) { minx = std::min(minx, xx); maxx = std::max(maxx, xx); miny = std::min(miny, yy); maxy = std::max(maxy, yy); }
    // Nothing visible was rendered, for example only spaces.
    if (maxx < 0) { SDL_FreeSurface(rgba); return; }
    Raster glyph(maxx - minx + 1, maxy - miny + 1);
    for (int yy = miny; yy <= maxy; ++yy)
        for (int xx = minx; xx <= maxx; ++xx) {
            // The text was rendered in white, so only its alpha is used, as coverage for c.
            RGBA px = c;
            px.a = c.a * alphaAt(xx, yy) / 255.f;
            glyph.m_px[static_cast<size_t>(yy - miny) * glyph.m_w + (xx - minx)] = px;
        }
    SDL_FreeSurface(rgba);
    // The smaller ratio fits both sides and keeps the proportions; the spare room is split evenly
    // when drawing.
    const float k = std::min(w / glyph.w(), h / glyph.h());
    const float gw = glyph.w() * k, gh = glyph.h() * k;
    Draw(glyph, x + (w - gw) / 2, y + (h - gh) / 2, gw, gh);
}

void Raster::Modulate(const std::function<float(int, int)>& f) {
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x) {
            RGBA& p = m_px[static_cast<size_t>(y) * m_w + x];
            const float k = f(x, y);
            // Alpha is left alone, and factors above 1 saturate at full colour.
            p.r = Clamp01(p.r * k);
            p.g = Clamp01(p.g * k);
            p.b = Clamp01(p.b * k);
        }
}

bool Raster::Save(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, m_w, m_h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < m_h; ++y) {
        // Rows are found by pitch, since a surface may pad them beyond 4 bytes per pixel.
        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < m_w; ++x) {
            const RGBA& p = m_px[static_cast<size_t>(y) * m_w + x];
            row[x * 4 + 0] = static_cast<uint8_t>(Clamp01(p.r) * 255 + 0.5f);
            row[x * 4 + 1] = static_cast<uint8_t>(Clamp01(p.g) * 255 + 0.5f);
            row[x * 4 + 2] = static_cast<uint8_t>(Clamp01(p.b) * 255 + 0.5f);
            row[x * 4 + 3] = static_cast<uint8_t>(Clamp01(p.a) * 255 + 0.5f);
        }
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

float Circle(P p, P c, float r) { return Len(p.x - c.x, p.y - c.y) - r; }

float RoundRect(P p, P c, float hw, float hh, float r) {
    // Offsets from the centre of the corner arc. Beyond both, the distance is to the arc;
    // otherwise the nearer straight side decides.
    const float qx = std::fabs(p.x - c.x) - hw + r, qy = std::fabs(p.y - c.y) - hh + r;
    return Len(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - r;
}

float Segment(P p, P a, P b, float r) {
    const float px = p.x - a.x, py = p.y - a.y, bx = b.x - a.x, by = b.y - a.y;
    // Position of the nearest point along a to b, clamped to the ends, which makes them round. The
    // two points must differ.
    const float h = Clamp01((px * bx + py * by) / (bx * bx + by * by));
    return Len(px - bx * h, py - by * h) - r;
}

// These keep the sign right, but away from the edge the value may be only a bound on the true
// distance.
float Union(float a, float b) { return std::min(a, b); }
float Subtract(float a, float b) { return std::max(a, -b); }
float Intersect(float a, float b) { return std::max(a, b); }

float Star(P p, P c, float r, int n, float inner) {
    // Distance to the star polygon, found from the nearest edge of its wedge.
    const float ang = std::atan2(p.x - c.x, -(p.y - c.y));
    const float seg = 2 * kPi / n;
    // Folds the angle, 0 being straight up, into one wedge centred on a tip. The added 100 turns
    // of seg keep fmod's input positive; for n = 5 the result lies within 36° either way.
    float a = std::fmod(ang + seg * 100.5f, seg) - seg / 2;
    const float d = Len(p.x - c.x, p.y - c.y);
    const float lx = std::fabs(std::sin(a)) * d, ly = std::cos(a) * d;
    // Edge from the tip (0, r) to the inner corner at half a wedge.
    const float ix = std::sin(seg / 2) * r * inner, iy = std::cos(seg / 2) * r * inner;
    const float ex = ix, ey = iy - r;
    const float t = Clamp01((lx * ex + (ly - r) * ey) / (ex * ex + ey * ey));
    const float dx = lx - ex * t, dy = ly - r - ey * t;
    const float dist = Len(dx, dy);
    // The sign of the cross product tells the side of the edge: at the centre it is -ex * r, which
    // is negative, so inside.
    const float side = ex * (ly - r) - ey * lx;  // > 0 outside
    return side > 0 ? dist : -dist;
}

}  // namespace artgen
