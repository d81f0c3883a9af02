#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/PixelSpans.h"

namespace engine {

namespace {

inline float Edge(const DrawVertex& a, const DrawVertex& b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

inline uint32_t Div255(uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

// Bilinear sample of a premultiplied texture at 24.8 fixed-point texel coordinates.
inline void Bilinear(const uint8_t* px, int w, int h, int fx, int fy, uint32_t out[4]) {
    int x0 = fx >> 8, y0 = fy >> 8;
    const uint32_t ax = fx & 255, ay = fy & 255;
    int x1 = x0 + 1, y1 = y0 + 1;
    x0 = std::clamp(x0, 0, w - 1); x1 = std::clamp(x1, 0, w - 1);
    y0 = std::clamp(y0, 0, h - 1); y1 = std::clamp(y1, 0, h - 1);
    const uint8_t* p00 = px + (static_cast<size_t>(y0) * w + x0) * 4;
    const uint8_t* p10 = px + (static_cast<size_t>(y0) * w + x1) * 4;
    const uint8_t* p01 = px + (static_cast<size_t>(y1) * w + x0) * 4;
    const uint8_t* p11 = px + (static_cast<size_t>(y1) * w + x1) * 4;
    for (int c = 0; c < 4; ++c) {
        const uint32_t top = p00[c] * (256 - ax) + p10[c] * ax;
        const uint32_t bot = p01[c] * (256 - ax) + p11[c] * ax;
        out[c] = (top * (256 - ay) + bot * ay) >> 16;
    }
}

// Level `level` of a picture, premultiplied: each texel the rounded mean of the 2x2 of the level
// above it (so colours under clear texels count for nothing); an odd last row or column is left
// out, a side of one stays one. Made from the picture's rows as they come, two rows a level held,
// so a picture drawn smaller is never decoded whole.
void HalvedLevel(const Texture2D& t, int level, std::vector<uint8_t>& out, int& ow, int& oh) {
    struct Level {
        int w = 0, h = 0;
        std::vector<uint8_t> pending, made;  // its even row waiting for the odd one; a row made for it
    };
    std::vector<Level> levels(static_cast<size_t>(level) + 1);
    levels[0].w = t.width();
    levels[0].h = t.height();
    for (size_t l = 1; l < levels.size(); ++l) {
        levels[l].w = std::max(1, levels[l - 1].w / 2);
        levels[l].h = std::max(1, levels[l - 1].h / 2);
        levels[l].made.resize(static_cast<size_t>(levels[l].w) * 4);
    }
    ow = levels.back().w;
    oh = levels.back().h;
    out.assign(static_cast<size_t>(ow) * oh * 4, 0);
    std::vector<uint8_t> first(static_cast<size_t>(t.width()) * 4);
    t.ForEachRow([&](int y, const uint8_t* rgba) {
        for (size_t i = 0; i < first.size(); i += 4) {
            const uint32_t a = rgba[i + 3];
            if (a == 255) {
                std::memcpy(&first[i], &rgba[i], 4);
                continue;
            }
            first[i] = static_cast<uint8_t>(Div255(rgba[i] * a));
            first[i + 1] = static_cast<uint8_t>(Div255(rgba[i + 1] * a));
            first[i + 2] = static_cast<uint8_t>(Div255(rgba[i + 2] * a));
            first[i + 3] = static_cast<uint8_t>(a);
        }
        const uint8_t* row = first.data();
        for (int l = 0; l < level; ++l) {
            Level& in = levels[static_cast<size_t>(l)];
            Level& to = levels[static_cast<size_t>(l) + 1];
            const bool lone = in.h == 1;
            if (!lone && y % 2 == 0) {
                in.pending.assign(row, row + static_cast<size_t>(in.w) * 4);
                return;
            }
            const uint8_t* r0 = lone ? row : in.pending.data();
            y /= 2;
            uint8_t* o = l + 1 == level ? out.data() + static_cast<size_t>(y) * ow * 4 : to.made.data();
            for (int x = 0; x < to.w; ++x, o += 4) {
                const size_t i0 = static_cast<size_t>(std::min(2 * x, in.w - 1)) * 4, i1 = static_cast<size_t>(std::min(2 * x + 1, in.w - 1)) * 4;
                for (int c = 0; c < 4; ++c) o[c] = static_cast<uint8_t>((r0[i0 + c] + r0[i1 + c] + row[i0 + c] + row[i1 + c] + 2) >> 2);
            }
            row = to.made.data();
        }
    });
}

// Six vertices that are two triangles of one upright rectangle, its picture unturned: each has
// three of its corners, the corners they leave out are opposite, and every corner's texture
// coordinates are those of its sides.
struct Upright {
    float l, r, top, bot;
    float uL, uR, vT, vB;
};
bool FindUpright(const DrawVertex* v, Upright& q) {
    q.l = q.r = v[0].x;
    q.top = q.bot = v[0].y;
    for (int j = 1; j < 6; ++j) {
        q.l = std::min(q.l, v[j].x); q.r = std::max(q.r, v[j].x);
        q.top = std::min(q.top, v[j].y); q.bot = std::max(q.bot, v[j].y);
    }
    int missing[2] = {0, 0};
    q.uL = q.uR = q.vT = q.vB = 0;
    for (int tri = 0; tri < 2; ++tri) {
        int seen = 0;
        for (int j = tri * 3; j < tri * 3 + 3; ++j) {
            const bool left = v[j].x == q.l, right = v[j].x == q.r, up = v[j].y == q.top, down = v[j].y == q.bot;
            if (!(left || right) || !(up || down)) return false;
            seen |= 1 << ((right ? 1 : 0) + (down ? 2 : 0));
            (right ? q.uR : q.uL) = v[j].u;
            (down ? q.vB : q.vT) = v[j].v;
        }
        missing[tri] = 15 ^ seen;
        if (seen != 0b1110 && seen != 0b1101 && seen != 0b1011 && seen != 0b0111) return false;
    }
    // Corners 0 and 3 (top-left, bottom-right) are opposite, as are 1 and 2.
    if (!((missing[0] | missing[1]) == 0b1001 || (missing[0] | missing[1]) == 0b0110)) return false;
    for (int j = 0; j < 6; ++j)
        if (v[j].u != (v[j].x == q.r ? q.uR : q.uL) || v[j].v != (v[j].y == q.bot ? q.vB : q.vT)) return false;
    return true;
}

// Whether `n` vertices lie wholly, and more than a pixel, outside `clip`: nothing of them is drawn there.
bool Outside(const DrawVertex* v, int n, const Rect& clip) {
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (int j = 1; j < n; ++j) {
        x0 = std::min(x0, v[j].x); x1 = std::max(x1, v[j].x);
        y0 = std::min(y0, v[j].y); y1 = std::max(y1, v[j].y);
    }
    return x1 < clip.xMin() - 1 || x0 > clip.xMax() + 1 || y1 < clip.yMin() - 1 || y0 > clip.yMax() + 1;
}

// The first pixel whose centre, at 1/16 pixel, is at or past `edge`.
inline int64_t FirstCentreFrom(int64_t edge) {
    const int64_t d = edge - 8;
    return d >= 0 ? (d + 15) / 16 : -((-d) / 16);
}

}  // namespace

const SoftwareRenderer::Scaled* SoftwareRenderer::ScaledCopy(const Premultiplied& tex, float u0, float ux, float v0, float vy,
                                                             int x0, int x1, int y0, int y1, const uint32_t* k) {
    thread_local Scaled probe;
    probe.cols.resize(static_cast<size_t>(x1 - x0));
    probe.rows.resize(static_cast<size_t>(y1 - y0));
    for (int x = x0; x < x1; ++x) probe.cols[static_cast<size_t>(x - x0)] = static_cast<int>(u0 + ux * (x + 0.5f));
    for (int y = y0; y < y1; ++y) probe.rows[static_cast<size_t>(y - y0)] = static_cast<int>(v0 + vy * (y + 0.5f));
    probe.texture = tex.id;
    probe.version = tex.version;
    probe.level = tex.level;
    for (int c = 0; c < 4; ++c) probe.k[c] = k ? k[c] : 256;
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(probe.texture); mix(probe.version); mix(static_cast<uint64_t>(probe.level));
    for (uint32_t c : probe.k) mix(c);
    for (int v : probe.cols) mix(static_cast<uint32_t>(v));
    mix(0x9e3779b9u);
    for (int v : probe.rows) mix(static_cast<uint32_t>(v));
    auto range = m_scaled.equal_range(h);
    for (auto it = range.first; it != range.second; ++it) {
        Scaled& s = it->second;
        if (s.texture == probe.texture && s.version == probe.version && s.level == probe.level && s.k == probe.k && s.cols == probe.cols && s.rows == probe.rows) {
            if (!m_partial) s.frame = m_frame;
            else if (s.frame == kTemporary) s.area = m_areas;
            return &s;
        }
    }
    // Sample once: the same integer sums the per-pixel path does.
    Scaled& s = m_scaled.emplace(h, probe)->second;
    s.frame = m_partial ? kTemporary : m_frame;
    s.area = m_areas;
    s.w = x1 - x0;
    const int H = y1 - y0;
    s.px.resize(static_cast<size_t>(s.w) * H * 4);
    s.opaque.assign(static_cast<size_t>(H), {0, 0});
    const bool white = !k;
    // What each column samples, the same for every row.
    thread_local std::vector<uint32_t> c0, c1, cx;
    c0.resize(static_cast<size_t>(s.w)); c1.resize(static_cast<size_t>(s.w)); cx.resize(static_cast<size_t>(s.w));
    for (int c = 0; c < s.w; ++c) {
        const int fx = s.cols[static_cast<size_t>(c)];
        c0[static_cast<size_t>(c)] = static_cast<uint32_t>(std::clamp(fx >> 8, 0, tex.w - 1)) * 4;
        c1[static_cast<size_t>(c)] = static_cast<uint32_t>(std::clamp((fx >> 8) + 1, 0, tex.w - 1)) * 4;
        cx[static_cast<size_t>(c)] = static_cast<uint32_t>(fx & 255);
    }
    for (int r = 0; r < H; ++r) {
        const int fy = s.rows[static_cast<size_t>(r)];
        const int r0 = std::clamp(fy >> 8, 0, tex.h - 1), r1 = std::clamp((fy >> 8) + 1, 0, tex.h - 1);
        const uint32_t ay = static_cast<uint32_t>(fy & 255);
        const uint8_t* top = tex.px + static_cast<size_t>(r0) * tex.w * 4;
        const uint8_t* bot = tex.px + static_cast<size_t>(r1) * tex.w * 4;
        uint8_t* out = s.px.data() + static_cast<size_t>(r) * s.w * 4;
        pixels::BilinearRow(top, bot, c0.data(), c1.data(), cx.data(), ay, white ? nullptr : s.k.data(), out, s.w);
        int runStart = -1, bestStart = 0, bestLen = 0;
        for (int c = 0; c < s.w; ++c, out += 4) {
            if (out[3] == 255) {
                if (runStart < 0) runStart = c;
                if (c + 1 - runStart > bestLen) { bestStart = runStart; bestLen = c + 1 - runStart; }
            } else {
                runStart = -1;
            }
        }
        s.opaque[static_cast<size_t>(r)] = {bestStart, bestStart + bestLen};
    }
    return &s;
}

SoftwareRenderer::SoftwareRenderer(int width, int height) : m_target(std::make_shared<Texture2D>(width, height, "screen")) {}

void SoftwareRenderer::Resize(int width, int height) {
    if (width == this->width() && height == this->height()) return;
    m_target = std::make_shared<Texture2D>(width, height, "screen");
}

void SoftwareRenderer::Clear(const Color& c) {
    // Left to the draw that follows: a frame whose first picture covers it all is not cleared first.
    m_clear = Color32::From(c);
    m_clearPending = true;
    m_target->ApplyDrawn();
}

void SoftwareRenderer::Fill(const Color32& k, int x0, int y0, int x1, int y1) {
    uint32_t word;
    std::memcpy(&word, &k, 4);
    uint8_t* px = m_target->data();
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = px + (static_cast<size_t>(y) * width() + x0) * 4;
        for (int x = x0; x < x1; ++x, row += 4) std::memcpy(row, &word, 4);
    }
}

void SoftwareRenderer::Flush() const {
    if (!m_clearPending) return;
    m_clearPending = false;
    const_cast<SoftwareRenderer*>(this)->Fill(m_clear, 0, 0, width(), height());
}

bool SoftwareRenderer::CoversOpaque(const DrawList& list, int x0, int y0, int x1, int y1) {
    if (list.commands.empty()) return false;
    const DrawCommand& cmd = list.commands[0];
    if (cmd.count < 6) return false;
    if (cmd.clipped && !(cmd.clip.xMin() <= x0 && cmd.clip.yMin() <= y0 && cmd.clip.xMax() >= x1 && cmd.clip.yMax() >= y1))
        return false;
    const std::shared_ptr<Texture2D>& picture = cmd.texture ? cmd.texture : Texture2D::white();
    const DrawVertex* first = &list.vertices[cmd.first];
    if (!Prepare(picture, LevelFor(first[0], first[1], first[2], *picture)).opaque) return false;
    // Two triangles of one upright rectangle, in an opaque colour, that together fill it: each has
    // three of its corners, and the corners they leave out are opposite.
    const DrawVertex* v = &list.vertices[cmd.first];
    float l = v[0].x, r = v[0].x, t = v[0].y, b = v[0].y;
    for (int i = 1; i < 6; ++i) {
        l = std::min(l, v[i].x); r = std::max(r, v[i].x);
        t = std::min(t, v[i].y); b = std::max(b, v[i].y);
    }
    if (!(l <= x0 && t <= y0 && r >= x1 && b >= y1)) return false;
    int missing[2];
    for (int tri = 0; tri < 2; ++tri) {
        int seen = 0;
        for (int i = tri * 3; i < tri * 3 + 3; ++i) {
            if (v[i].color.a != 255) return false;
            const bool left = v[i].x == l, right = v[i].x == r, top = v[i].y == t, bottom = v[i].y == b;
            if (!(left || right) || !(top || bottom)) return false;
            seen |= 1 << ((right ? 1 : 0) + (bottom ? 2 : 0));
        }
        if (seen != 0b1110 && seen != 0b1101 && seen != 0b1011 && seen != 0b0111) return false;
        missing[tri] = 15 ^ seen;
    }
    // Corners 0 and 3 (top-left, bottom-right) are opposite, as are 1 and 2.
    return (missing[0] | missing[1]) == 0b1001 || (missing[0] | missing[1]) == 0b0110;
}

int SoftwareRenderer::LevelFor(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, const Texture2D& t) {
    if (t.width() < 2 && t.height() < 2) return 0;
    const float area = Edge(a, b, c.x, c.y);
    if (std::fabs(area) < 1e-6f) return 0;
    // Texels per pixel, from the texture coordinates' planes.
    const float W = static_cast<float>(t.width()), H = static_cast<float>(t.height());
    auto slopes = [&](float va, float vb, float vc, float& dx, float& dy) {
        dx = (-(c.y - b.y) * va - (a.y - c.y) * vb - (b.y - a.y) * vc) / area;
        dy = ((c.x - b.x) * va + (a.x - c.x) * vb + (b.x - a.x) * vc) / area;
    };
    float ux, uy, vx, vy;
    slopes(a.u * W, b.u * W, c.u * W, ux, uy);
    slopes(a.v * H, b.v * H, c.v * H, vx, vy);
    const float across = std::sqrt(ux * ux + vx * vx), down = std::sqrt(uy * uy + vy * vy);
    const float dense = std::min(across, down);
    if (!(dense >= 2.f - 2e-3f)) return 0;
    // A hair under two texels a pixel is drawn at two (sizes in floats rarely come out whole).
    int level = static_cast<int>(std::floor(std::log2(dense) + 1e-3f));
    int most = 0;  // halving further leaves a single texel as it is
    while ((t.width() >> most) > 1 || (t.height() >> most) > 1) ++most;
    return std::clamp(level, 0, most);
}

const SoftwareRenderer::Premultiplied& SoftwareRenderer::Prepare(const std::shared_ptr<Texture2D>& t, int level) {
    Premultiplied& p = m_textures[{t->id(), level}];
    if (!m_partial) p.frame = m_frame;
    const Texture2D& src = *t;  // reading only: a picture read from a file stays reloadable
    if (p.version == t->version() && p.px && (!p.direct || (src.pixelsDecoded() && p.px == src.data()))) return p;
    p.source = t;
    p.id = t->id();
    p.version = t->version();
    p.level = level;
    p.made = m_frame;
    p.middlesKnown = false;
    std::vector<uint8_t>().swap(p.copy);
    int w = 0, h = 0;
    if (level > 0) {
        HalvedLevel(src, level, p.copy, w, h);
        p.direct = false;
    } else {
        const uint8_t* s = src.data();  // decodes again what was given back
        w = t->width();
        h = t->height();
        const size_t n = static_cast<size_t>(w) * h * 4;
        bool opaque = true;
        for (size_t i = 3; i < n && opaque; i += 4) opaque = s[i] == 255;
        p.direct = opaque;
        if (p.direct) {
            p.w = w;
            p.h = h;
            p.opaque = true;
            p.px = s;
            return p;
        }
        p.copy.resize(n);
        for (size_t i = 0; i < n; i += 4) {
            const uint32_t a = s[i + 3];
            p.copy[i] = static_cast<uint8_t>(Div255(s[i] * a));
            p.copy[i + 1] = static_cast<uint8_t>(Div255(s[i + 1] * a));
            p.copy[i + 2] = static_cast<uint8_t>(Div255(s[i + 2] * a));
            p.copy[i + 3] = static_cast<uint8_t>(a);
        }
    }
    p.w = w;
    p.h = h;
    p.px = p.copy.data();
    p.opaque = true;
    for (size_t i = 3, m = p.copy.size(); i < m && p.opaque; i += 4) p.opaque = p.copy[i] == 255;
    return p;
}

size_t SoftwareRenderer::pictureBytes() const {
    size_t n = 0;
    for (const auto& [key, p] : m_textures) n += p.direct ? static_cast<size_t>(p.w) * p.h * 4 : p.copy.size();
    return n;
}

const std::array<SoftwareRenderer::Middle, 2>& SoftwareRenderer::Middles(const Premultiplied& p) {
    if (p.middlesKnown) return p.middles;
    p.middlesKnown = true;
    p.middles = {};
    if (p.opaque) {
        p.middles[0] = {0, 0};
        return p.middles;
    }
    if (p.w == 1 || p.h == 1) return p.middles;  // a line of texels: no middle to speak of
    // How far in from its sides along one axis the see-through texels of a block reach.
    auto reach = [&p](bool alongX, int xFrom, int xTo, int yFrom, int yTo) {
        int k = 0;
        for (int y = std::max(yFrom, 0); y < std::min(yTo, p.h); ++y) {
            const uint8_t* row = p.px + static_cast<size_t>(y) * p.w * 4;
            for (int x = std::max(xFrom, 0); x < std::min(xTo, p.w); ++x)
                if (row[x * 4 + 3] != 255) k = std::max(k, (alongX ? std::min(x, p.w - 1 - x) : std::min(y, p.h - 1 - y)) + 1);
        }
        return k;
    };
    // The same depth from every side first; then the widest and the tallest opaque blocks found
    // from it: rows clear of the corners hold a wide block, columns clear of them a tall one.
    int k = 0;
    for (int y = 0; y < p.h; ++y) {
        const uint8_t* row = p.px + static_cast<size_t>(y) * p.w * 4;
        for (int x = 0; x < p.w; ++x)
            if (row[x * 4 + 3] != 255) k = std::max(k, std::min({x, y, p.w - 1 - x, p.h - 1 - y}) + 1);
    }
    Middle wide, tall;
    wide.x = reach(true, 0, p.w, k, p.h - k);
    wide.y = reach(false, wide.x, p.w - wide.x, 0, p.h);
    tall.y = reach(false, k, p.w - k, 0, p.h);
    tall.x = reach(true, 0, p.w, tall.y, p.h - tall.y);
    int n = 0;
    for (const Middle& m : {wide, tall}) {
        const bool some = 2 * m.x < p.w - 1 && 2 * m.y < p.h - 1;
        if (some && !(n == 1 && m.x == p.middles[0].x && m.y == p.middles[0].y)) p.middles[static_cast<size_t>(n++)] = m;
    }
    return p.middles;
}

void SoftwareRenderer::FindCovers(const DrawList& list, const Rect& area) {
    m_covers.clear();
    for (const DrawCommand& cmd : list.commands) {
        const Rect clip = cmd.clipped ? area.Intersect(cmd.clip) : area;
        if (clip.width <= 0 || clip.height <= 0 || cmd.count < 6) continue;
        const std::shared_ptr<Texture2D>& t = cmd.texture ? cmd.texture : Texture2D::white();
        for (uint32_t i = cmd.first; i + 5 < cmd.first + cmd.count; i += 6) {
            const DrawVertex* v = &list.vertices[i];
            if (Outside(v, 6, clip)) continue;
            // Two triangles of one upright rectangle in an opaque colour, its picture unturned.
            Upright q;
            if (!FindUpright(v, q) || !(q.r - q.l >= 16 && q.bot - q.top >= 16) || q.uL == q.uR || q.vT == q.vB) continue;
            bool opaqueColour = true;
            for (int j = 0; j < 6; ++j) opaqueColour &= v[j].color.a == 255;
            if (!opaqueColour) continue;
            const float l = q.l, r = q.r, top = q.top, bot = q.bot, uL = q.uL, uR = q.uR, vT = q.vT, vB = q.vB;
            const Premultiplied& p = Prepare(t, LevelFor(v[0], v[1], v[2], *t));
            // The pixels whose samples, and the texels next to them, all lie in an opaque middle:
            // texel coordinate T = A x + B at pixel centres, its two texels in [k, w - k).
            auto range = [](float p0, float p1, float t0, float t1, int n, int k, int lo, int hi, int& from, int& to) {
                if (n == 1) {  // every sample is that one texel
                    from = lo;
                    to = hi;
                    return;
                }
                const float A = (t1 - t0) * n / (p1 - p0), B = t0 * n - A * p0 - 0.5f;
                float a = (k + 0.01f - B) / A - 0.5f, b = (n - k - 1 - 0.01f - B) / A - 0.5f;
                if (a > b) std::swap(a, b);
                from = std::max(static_cast<int>(std::ceil(a)) + 1, lo);
                to = std::min(static_cast<int>(std::floor(b)), hi);  // last pixel
            };
            for (const Middle& m : Middles(p)) {
                if (m.x < 0) break;
                Cover c{i, 0, 0, 0, 0};
                int lastX = 0, lastY = 0;
                range(l, r, uL, uR, p.w, m.x, std::max(static_cast<int>(std::ceil(l)) + 1, static_cast<int>(std::ceil(clip.xMin()))),
                      std::min(static_cast<int>(std::floor(r)) - 2, static_cast<int>(std::floor(clip.xMax())) - 1), c.x0, lastX);
                range(top, bot, vT, vB, p.h, m.y, std::max(static_cast<int>(std::ceil(top)) + 1, static_cast<int>(std::ceil(clip.yMin()))),
                      std::min(static_cast<int>(std::floor(bot)) - 2, static_cast<int>(std::floor(clip.yMax())) - 1), c.y0, lastY);
                c.x1 = lastX;
                c.y1 = lastY;
                if (c.x0 < c.x1 && c.y0 < c.y1) m_covers.push_back(c);
            }
        }
    }
    std::stable_sort(m_covers.begin(), m_covers.end(), [](const Cover& a, const Cover& b) { return a.quad < b.quad; });
}

void SoftwareRenderer::DrawArea(const DrawList& list, const Color& clear, const Rect& area) {
    const int x0 = std::clamp(static_cast<int>(std::floor(area.xMin())), 0, width());
    const int x1 = std::clamp(static_cast<int>(std::ceil(area.xMax())), 0, width());
    const int y0 = std::clamp(static_cast<int>(std::floor(area.yMin())), 0, height());
    const int y1 = std::clamp(static_cast<int>(std::ceil(area.yMax())), 0, height());
    if (x0 >= x1 || y0 >= y1) return;
    Flush();
    if (!CoversOpaque(list, x0, y0, x1, y1)) Fill(Color32::From(clear), x0, y0, x1, y1);
    const Rect cut = Rect::MinMax(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1), static_cast<float>(y1));
    const Rect screen{0, 0, static_cast<float>(width()), static_cast<float>(height())};
    m_partial = true;
    FindCovers(list, cut);
    for (const DrawCommand& cmd : list.commands) {
        const Rect clip = cmd.clipped ? cut.Intersect(cmd.clip) : cut;
        if (clip.width <= 0 || clip.height <= 0) continue;
        const std::shared_ptr<Texture2D>& t = cmd.texture ? cmd.texture : Texture2D::white();
        DrawTriangles(list, cmd.first, cmd.count, t, clip, cmd.clipped ? screen.Intersect(cmd.clip) : screen);
    }
    m_partial = false;
    for (auto it = m_scaled.begin(); it != m_scaled.end();)
        it = it->second.frame == kTemporary && it->second.area + kAreaKeep <= m_areas ? m_scaled.erase(it) : std::next(it);
    ++m_areas;
    m_target->ApplyDrawn();
}

void SoftwareRenderer::Draw(const DrawList& list) {
    if (m_clearPending) {
        m_clearPending = false;
        if (!CoversOpaque(list, 0, 0, width(), height())) Fill(m_clear, 0, 0, width(), height());
    }
    const Rect screen{0, 0, static_cast<float>(width()), static_cast<float>(height())};
    FindCovers(list, screen);
    for (const DrawCommand& cmd : list.commands) {
        const std::shared_ptr<Texture2D>& t = cmd.texture ? cmd.texture : Texture2D::white();
        const Rect clip = cmd.clipped ? screen.Intersect(cmd.clip) : screen;
        if (clip.width <= 0 || clip.height <= 0) continue;
        DrawTriangles(list, cmd.first, cmd.count, t, clip, clip);
    }
    // Forget copies of textures that are gone, levels of a picture this frame drew at other levels
    // only (the window was resized, a picture grew), and scaled copies this frame did not draw.
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        auto end = it;
        bool drawn = false;
        while (end != m_textures.end() && end->first.first == it->first.first) drawn |= (end++)->second.frame == m_frame;
        // A picture whose level changed this frame may change again next (it grows or shrinks):
        // it keeps its pixels until a frame draws it as the one before did.
        bool fresh = false, older = false;
        for (auto i = it; i != end; ++i) (i->second.made == m_frame ? fresh : older) = true;
        const std::shared_ptr<Texture2D> source = it->second.source.lock();
        bool inPlace = false;
        for (; it != end;) {
            if (!it->second.source.expired() && !(drawn && it->second.frame != m_frame)) {
                inPlace |= it->second.direct;
                ++it;
                continue;
            }
            it = m_textures.erase(it);
        }
        // What this draws from is its own copy: a picture that can decode its pixels again gives
        // them back (a reader asking for them decodes them again).
        if (source && drawn && !(fresh && older) && !inPlace) source->DropPixels();
    }
    for (auto it = m_scaled.begin(); it != m_scaled.end();)
        it = it->second.frame != m_frame ? m_scaled.erase(it) : std::next(it);
    ++m_frame;
    m_target->ApplyDrawn();
}

void SoftwareRenderer::DrawTriangles(const DrawList& list, uint32_t first, uint32_t count, const std::shared_ptr<Texture2D>& t,
                                     const Rect& clip, const Rect& full) {
    for (uint32_t i = first; i + 2 < first + count; i += 3) {
        const DrawVertex* v = &list.vertices[i];
        m_quad = first + (i - first) / 6 * 6;
        const bool quadStart = i == m_quad && i + 5 < first + count;  // and its twin follows
        // Drawing an area, what lies away from it is passed over before any setup. (A whole frame
        // prepares every picture it lists: those it holds are the ones its list names.)
        if (m_partial && quadStart && Outside(v, 6, clip)) {
            i += 3;
            continue;
        }
        if (m_partial && Outside(v, 3, clip)) continue;
        // A rectangle in one colour is drawn row by row whole, not as two halves meeting on its
        // diagonal: half the rows walked and half the runs copied or blended.
        Upright q;
        if (quadStart && FindUpright(v, q)) {
            bool flat = true;
            for (int j = 1; j < 6; ++j) flat &= v[j].color == v[0].color;
            if (flat) {
                const std::array<int64_t, 4> rect{std::llround(q.l * 16), std::llround(q.top * 16), std::llround(q.r * 16),
                                                  std::llround(q.bot * 16)};
                Triangle(v[0], v[1], v[2], Prepare(t, LevelFor(v[0], v[1], v[2], *t)), clip, full, &rect);
                i += 3;
                continue;
            }
        }
        Triangle(v[0], v[1], v[2], Prepare(t, LevelFor(v[0], v[1], v[2], *t)), clip, full);
    }
}

void SoftwareRenderer::Triangle(const DrawVertex& a0, const DrawVertex& b0, const DrawVertex& c0, const Premultiplied& tex,
                                const Rect& clip, const Rect& full, const std::array<int64_t, 4>* rect) {
    // Nothing of a triangle clear at every corner shows: every path scales its texels to alpha 0.
    if (a0.color.a == 0 && b0.color.a == 0 && c0.color.a == 0) return;
    const DrawVertex* a = &a0;
    const DrawVertex* b = &b0;
    const DrawVertex* c = &c0;
    // Coverage is decided on vertices snapped to 1/16 pixel with exact integer edge functions, so
    // two triangles sharing an edge never both skip, or both take, a pixel on it.
    struct Q { int64_t x, y; };
    auto snap = [](const DrawVertex* v) { return Q{std::llround(v->x * 16), std::llround(v->y * 16)}; };
    Q qa = snap(a), qb = snap(b), qc = snap(c);
    auto edge = [](const Q& p, const Q& q, int64_t x, int64_t y) { return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x); };
    int64_t iarea = edge(qa, qb, qc.x, qc.y);
    if (iarea == 0) return;
    if (iarea < 0) { std::swap(b, c); std::swap(qb, qc); iarea = -iarea; }
    const float area = Edge(*a, *b, c->x, c->y);
    if (area <= 1e-9f) return;
    const int x0 = std::max(static_cast<int>(std::floor(std::min({a->x, b->x, c->x}))), static_cast<int>(clip.xMin()));
    const int x1 = std::min(static_cast<int>(std::ceil(std::max({a->x, b->x, c->x}))), static_cast<int>(std::ceil(clip.xMax())));
    int y0 = std::max(static_cast<int>(std::floor(std::min({a->y, b->y, c->y}))), static_cast<int>(clip.yMin()));
    int y1 = std::min(static_cast<int>(std::ceil(std::max({a->y, b->y, c->y}))), static_cast<int>(std::ceil(clip.yMax())));
    // A rectangle takes the pixels whose centres lie in it, those on its left and top sides too,
    // as its two triangles do between them.
    int rectX0 = 0, rectX1 = 0;
    if (rect) {
        rectX0 = static_cast<int>(std::clamp<int64_t>(FirstCentreFrom((*rect)[0]), x0, x1));
        rectX1 = static_cast<int>(std::clamp<int64_t>(FirstCentreFrom((*rect)[2]), rectX0, x1));
        y0 = static_cast<int>(std::clamp<int64_t>(FirstCentreFrom((*rect)[1]), y0, y1));
        y1 = static_cast<int>(std::clamp<int64_t>(FirstCentreFrom((*rect)[3]), y0, y1));
        if (rectX0 >= rectX1) return;
    }
    if (x0 >= x1 || y0 >= y1) return;

    auto owns = [](const Q& p, const Q& q) { const int64_t sx = -(q.y - p.y), sy = q.x - p.x; return sx > 0 || (sx == 0 && sy > 0); };
    const bool tie0 = owns(qb, qc), tie1 = owns(qc, qa), tie2 = owns(qa, qb);
    const float inv = 1.f / area;
    // Attribute planes: value = base + dx * x + dy * y, from the barycentric weights.
    auto plane = [&](float va, float vb, float vc, float& dx, float& dy, float& base) {
        dx = (-(c->y - b->y) * va - (a->y - c->y) * vb - (b->y - a->y) * vc) * inv;
        dy = ((c->x - b->x) * va + (a->x - c->x) * vb + (b->x - a->x) * vc) * inv;
        base = va - dx * a->x - dy * a->y;
    };
    const float W = static_cast<float>(tex.w), H = static_cast<float>(tex.h);
    // Texel coordinates in 24.8 fixed point, sample centres at half texels.
    float ux, uy, u0, vx, vy, v0;
    plane(a->u * W * 256, b->u * W * 256, c->u * W * 256, ux, uy, u0);
    plane(a->v * H * 256, b->v * H * 256, c->v * H * 256, vx, vy, v0);
    u0 -= 128;
    v0 -= 128;
    const bool flatTex = tex.w == 1 && tex.h == 1;
    // One texel per pixel, unrotated: nearest texel is the exact answer (backgrounds).
    const bool unit = !flatTex && std::fabs(uy) < 1e-3f && std::fabs(vx) < 1e-3f && std::fabs(ux - 256) < 0.5f &&
                      std::fabs(vy - 256) < 0.5f;
    const bool flatColour = a->color == b->color && b->color == c->color;
    float cp[4][3];
    plane(a->color.r, b->color.r, c->color.r, cp[0][0], cp[0][1], cp[0][2]);
    plane(a->color.g, b->color.g, c->color.g, cp[1][0], cp[1][1], cp[1][2]);
    plane(a->color.b, b->color.b, c->color.b, cp[2][0], cp[2][1], cp[2][2]);
    plane(a->color.a, b->color.a, c->color.a, cp[3][0], cp[3][1], cp[3][2]);
    // Premultiplied vertex colour as 0..256 factors.
    auto factors = [](uint32_t r, uint32_t g, uint32_t bl, uint32_t al, uint32_t k[4]) {
        k[0] = Div255(r * al) + 1; k[1] = Div255(g * al) + 1; k[2] = Div255(bl * al) + 1; k[3] = al + 1;
    };
    uint32_t kFlat[4];
    factors(a->color.r, a->color.g, a->color.b, a->color.a, kFlat);
    const bool plainWhite = flatColour && a->color == Color32{255, 255, 255, 255};

    // Scaled but not turned, in one colour (cards, icons, glyphs): drawn from a copy sampled at the
    // size it is drawn at. The copy is found by the texel columns and rows the pixels sample, so it
    // holds exactly what sampling each pixel would give, and every quad of that size shares it.
    // A halved picture drawn a texel per pixel in a colour or with see-through texels is drawn so
    // too: from a kept copy, not texel by texel every frame.
    const bool aligned = !flatTex && (!unit || (tex.level > 0 && !(plainWhite && tex.opaque))) && flatColour && uy == 0.f && vx == 0.f;
    // Drawing an area, the copy is the one a whole frame draws from (found kept, most often), cut.
    int sx0 = x0, sy0 = y0;
    const Scaled* scaled = nullptr;
    if (aligned) {
        int sx1 = x1, sy1 = y1;
        if (m_partial) {
            sx0 = std::max(static_cast<int>(std::floor(std::min({a->x, b->x, c->x}))), static_cast<int>(full.xMin()));
            sx1 = std::min(static_cast<int>(std::ceil(std::max({a->x, b->x, c->x}))), static_cast<int>(std::ceil(full.xMax())));
            sy0 = std::max(static_cast<int>(std::floor(std::min({a->y, b->y, c->y}))), static_cast<int>(full.yMin()));
            sy1 = std::min(static_cast<int>(std::ceil(std::max({a->y, b->y, c->y}))), static_cast<int>(std::ceil(full.yMax())));
        }
        scaled = ScaledCopy(tex, u0, ux, v0, vy, sx0, sx1, sy0, sy1, plainWhite ? nullptr : kFlat);
    }

    // One colour over the whole triangle (plain boxes, shadows): worked out once.
    const bool solid = flatTex && flatColour;
    uint8_t fill[4] = {0, 0, 0, 0};
    if (solid) {
        for (int ch = 0; ch < 4; ++ch)
            fill[ch] = static_cast<uint8_t>(std::min(255u, plainWhite ? tex.px[ch] : (tex.px[ch] * kFlat[ch]) >> 8));
        if (fill[3] == 0) return;
    }

    // Covers of later quads over this triangle: what lies under them is not drawn.
    thread_local std::vector<const Cover*> over;
    over.clear();
    const bool copied = unit && plainWhite && tex.opaque;
    // (Small ones, glyphs and icons, are not worth the look.)
    if ((scaled || solid || copied) && (x1 - x0) * (y1 - y0) >= 1024) {
        auto it = std::upper_bound(m_covers.begin(), m_covers.end(), m_quad, [](uint32_t q, const Cover& c) { return q < c.quad; });
        for (; it != m_covers.end(); ++it)
            if (it->x0 < x1 && it->x1 > x0 && it->y0 < y1 && it->y1 > y0) over.push_back(&*it);
    }
    // The covers over the rows [bandFrom, bandTo), sorted by their left ends: the covers over a
    // row change only where one starts or ends, so each band of rows finds them once. Rows are
    // drawn downwards; `over` is sorted by first row, `active` holds those begun and not ended.
    std::sort(over.begin(), over.end(), [](const Cover* p, const Cover* q) { return p->y0 < q->y0; });
    thread_local std::vector<const Cover*> active;
    active.clear();
    size_t next = 0;
    int bandFrom = 0, bandTo = over.empty() ? y1 : 0;
    bool bandHidden = false;  // the band's covers together span the triangle's columns
    auto findCovers = [&](int y) {
        if (y < bandFrom) {  // (rows are drawn downwards: never met)
            active.clear();
            next = 0;
        }
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Cover* c) { return c->y1 <= y; }), active.end());
        for (; next < over.size() && over[next]->y0 <= y; ++next)
            if (y < over[next]->y1)
                active.insert(std::upper_bound(active.begin(), active.end(), over[next],
                                               [](const Cover* p, const Cover* q) { return p->x0 < q->x0; }),
                              over[next]);
        bandFrom = y;
        bandTo = next < over.size() ? std::min(y1, over[next]->y0) : y1;
        int reach = x0;
        for (const Cover* c : active) {
            bandTo = std::min(bandTo, c->y1);
            if (c->x0 <= reach) reach = std::max(reach, c->x1);
        }
        bandHidden = reach >= x1;
    };
    // Calls fill(from, to) for each run of [first, last] no cover hides.
    auto shown = [&](int y, int first, int last, auto&& fill) {
        if (y < bandFrom || y >= bandTo) findCovers(y);
        int from = first;
        for (const Cover* c : active) {
            if (c->x0 > last) break;
            if (c->x1 <= from) continue;
            if (c->x0 > from) fill(from, c->x0 - 1);
            from = c->x1;
        }
        if (from <= last) fill(from, last);
    };

    uint8_t* dst = m_target->data();
    const int DW = width();
    const int64_t s0 = -(qc.y - qb.y) * 16, s1 = -(qa.y - qc.y) * 16, s2 = -(qb.y - qa.y) * 16;
    for (int y = y0; y < y1; ++y) {
        if (!over.empty()) {
            // Rows the covers hide from side to side are passed over, not walked edge by edge.
            if (y < bandFrom || y >= bandTo) findCovers(y);
            if (bandHidden) {
                y = bandTo - 1;
                continue;
            }
        }
        const float py = y + 0.5f;
        const int64_t iy = static_cast<int64_t>(y) * 16 + 8;
        // Edge values at the centre of pixel 0 of this row; each pixel to the right adds s.
        const int64_t e[3] = {edge(qb, qc, 8, iy), edge(qc, qa, 8, iy), edge(qa, qb, 8, iy)};
        const int64_t st[3] = {s0, s1, s2};
        // The span of this row inside all three edges, widened by a pixel and tested exactly below.
        int64_t lo = x0, hi = x1;
        bool empty = false;
        if (rect) {
            lo = rectX0;
            hi = rectX1;
        } else {
            for (int k = 0; k < 3; ++k) {
                if (st[k] > 0) lo = std::max<int64_t>(lo, -e[k] / st[k] - 1);
                else if (st[k] < 0) hi = std::min<int64_t>(hi, e[k] / -st[k] + 2);
                else if (e[k] < 0) empty = true;
            }
        }
        if (empty || lo >= hi) continue;
        const int xs = static_cast<int>(lo), xe = static_cast<int>(hi);
        int64_t w0 = e[0] + s0 * xs, w1 = e[1] + s1 * xs, w2 = e[2] + s2 * xs;
        uint8_t* row = dst + static_cast<size_t>(y) * DW * 4;
        // A row of a convex triangle is one run: the paths below find its ends, then fill it without tests.
        auto inside = [&](int x) {
            const int64_t q0 = e[0] + s0 * x, q1 = e[1] + s1 * x, q2 = e[2] + s2 * x;
            return q0 >= 0 && q1 >= 0 && q2 >= 0 && (q0 != 0 || tie0) && (q1 != 0 || tie1) && (q2 != 0 || tie2);
        };
        int first = xs, last = xe - 1;
        if (!rect && ((unit && flatColour) || scaled || solid)) {
            while (first <= last && !inside(first)) ++first;
            while (last >= first && !inside(last)) --last;
            if (first > last) continue;
        }
        if (copied) {
            // An opaque picture at its own size: copy the covered run of texels.
            // The texel run starts where the whole frame's run of this row starts, which a cut
            // area may leave out: one texel per pixel holds only to half a texel.
            int anchor = first;
            if (rect) {
                anchor = static_cast<int>(std::max<int64_t>(FirstCentreFrom((*rect)[0]), static_cast<int64_t>(full.xMin())));
            } else if (full.xMin() < clip.xMin()) {
                int64_t lo2 = std::max(static_cast<int>(std::floor(std::min({a->x, b->x, c->x}))), static_cast<int>(full.xMin()));
                for (int k = 0; k < 3; ++k)
                    if (st[k] > 0) lo2 = std::max<int64_t>(lo2, -e[k] / st[k] - 1);
                anchor = static_cast<int>(lo2);
                while (anchor < first && !inside(anchor)) ++anchor;
            }
            const int tx0 = std::clamp(static_cast<int>((u0 + 128 + ux * (anchor + 0.5f)) / 256), 0, tex.w - 1) - anchor;
            const int ty = std::clamp(static_cast<int>((v0 + 128 + vy * py) / 256), 0, tex.h - 1);
            const uint8_t* texRow = &tex.px[static_cast<size_t>(ty) * tex.w * 4];
            shown(y, first, last, [&](int from, int to) {
                // Texels past the row's end repeat its last one, as sampling each pixel would.
                const int tx = tx0 + from;
                const int n = std::clamp(tex.w - tx, 0, to - from + 1);
                std::memcpy(row + from * 4, texRow + static_cast<size_t>(std::min(tx, tex.w - 1)) * 4, static_cast<size_t>(n) * 4);
                for (int x = from + n; x <= to; ++x) std::memcpy(row + x * 4, texRow + static_cast<size_t>(tex.w - 1) * 4, 4);
            });
            continue;
        }
        if (unit && flatColour && !scaled) {
            // A picture a texel per pixel with see-through texels or in a colour (texts, icons):
            // the row's run without tests, each pixel's texel found as the per-pixel path finds it,
            // in its colour, then blended as a run.
            const int ty = std::clamp(static_cast<int>((v0 + 128 + vy * py) / 256), 0, tex.h - 1);
            const uint8_t* texRow = &tex.px[static_cast<size_t>(ty) * tex.w * 4];
            thread_local std::vector<uint8_t> texels;
            texels.resize(static_cast<size_t>(last - first + 1) * 4);
            uint8_t* t = texels.data();
            for (int x = first; x <= last; ++x, t += 4) {
                const int tx = std::clamp(static_cast<int>((u0 + 128 + ux * (x + 0.5f)) / 256), 0, tex.w - 1);
                const uint8_t* s = texRow + static_cast<size_t>(tx) * 4;
                if (plainWhite) {
                    std::memcpy(t, s, 4);
                } else {
                    for (int ch = 0; ch < 4; ++ch) t[ch] = static_cast<uint8_t>((s[ch] * kFlat[ch]) >> 8);
                }
            }
            pixels::BlendSpan(row + first * 4, texels.data(), last - first + 1);
            continue;
        }
        if (solid) {
            shown(y, first, last, [&](int from, int to) {
                if (fill[3] == 255) {
                    uint8_t* d = row + from * 4;
                    for (int x = from; x <= to; ++x, d += 4) std::memcpy(d, fill, 4);
                } else {
                    pixels::BlendFill(row + from * 4, fill, to + 1 - from);
                }
            });
            continue;
        }
        if (scaled) {
            const int r = y - sy0;
            const uint8_t* src = scaled->px.data() + static_cast<size_t>(r) * scaled->w * 4;  // pixel sx0
            // Blend up to the row's opaque run, copy what of it is shown, blend the rest.
            const int opaqueFrom = sx0 + scaled->opaque[r].first, opaqueTo = sx0 + scaled->opaque[r].second;
            shown(y, first, last, [&](int from, int to) {
                const int os = std::clamp(opaqueFrom, from, to + 1), oe = std::clamp(opaqueTo, os, to + 1);
                pixels::BlendSpan(row + from * 4, src + (from - sx0) * 4, os - from);
                std::memcpy(row + os * 4, src + (os - sx0) * 4, static_cast<size_t>(oe - os) * 4);
                pixels::BlendSpan(row + oe * 4, src + (oe - sx0) * 4, to + 1 - oe);
            });
            continue;
        }
        for (int x = xs; x < xe; ++x, w0 += s0, w1 += s1, w2 += s2) {
            if (!rect && (w0 < 0 || w1 < 0 || w2 < 0)) continue;
            if (!rect && ((w0 == 0 && !tie0) || (w1 == 0 && !tie1) || (w2 == 0 && !tie2))) continue;
            const float px = x + 0.5f;
            uint32_t t[4];
            if (flatTex) {
                t[0] = tex.px[0]; t[1] = tex.px[1]; t[2] = tex.px[2]; t[3] = tex.px[3];
            } else if (unit) {
                const int tx = std::clamp(static_cast<int>((u0 + 128 + ux * px) / 256), 0, tex.w - 1);
                const int ty = std::clamp(static_cast<int>((v0 + 128 + vy * py) / 256), 0, tex.h - 1);
                const uint8_t* s = &tex.px[(static_cast<size_t>(ty) * tex.w + tx) * 4];
                t[0] = s[0]; t[1] = s[1]; t[2] = s[2]; t[3] = s[3];
            } else {
                Bilinear(tex.px, tex.w, tex.h, static_cast<int>(u0 + ux * px + uy * py),
                         static_cast<int>(v0 + vx * px + vy * py), t);
            }
            if (!plainWhite) {
                uint32_t k[4];
                if (flatColour) {
                    std::memcpy(k, kFlat, sizeof k);
                } else {
                    auto at = [&](int ch) { return static_cast<uint32_t>(std::clamp(cp[ch][2] + cp[ch][0] * px + cp[ch][1] * py, 0.f, 255.f)); };
                    factors(at(0), at(1), at(2), at(3), k);
                }
                for (int ch = 0; ch < 4; ++ch) t[ch] = (t[ch] * k[ch]) >> 8;
            }
            if (t[3] == 0) continue;
            uint8_t* d = row + x * 4;
            if (t[3] >= 255) {
                d[0] = static_cast<uint8_t>(std::min(255u, t[0])); d[1] = static_cast<uint8_t>(std::min(255u, t[1]));
                d[2] = static_cast<uint8_t>(std::min(255u, t[2])); d[3] = 255;
                continue;
            }
            const uint32_t inv_a = 255 - t[3];
            for (int ch = 0; ch < 4; ++ch) d[ch] = static_cast<uint8_t>(std::min(255u, t[ch] + Div255(d[ch] * inv_a)));
        }
    }
}

}  // namespace engine
