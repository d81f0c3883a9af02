#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

struct Texel { float r, g, b, a; };

// Bilinear sample with clamped edges; u, v in 0..1 with v = 0 at the top row.
inline Texel Sample(const Texture2D& t, float u, float v) {
    const int w = t.width(), h = t.height();
    const uint8_t* px = t.data();
    if (w == 1 && h == 1) return {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f};
    const float fx = u * w - 0.5f, fy = v * h - 0.5f;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float ax = fx - x0, ay = fy - y0;
    const int xa = std::clamp(x0, 0, w - 1), xb = std::clamp(x0 + 1, 0, w - 1);
    const int ya = std::clamp(y0, 0, h - 1), yb = std::clamp(y0 + 1, 0, h - 1);
    const uint8_t* p00 = px + (static_cast<size_t>(ya) * w + xa) * 4;
    const uint8_t* p10 = px + (static_cast<size_t>(ya) * w + xb) * 4;
    const uint8_t* p01 = px + (static_cast<size_t>(yb) * w + xa) * 4;
    const uint8_t* p11 = px + (static_cast<size_t>(yb) * w + xb) * 4;
    // Weight colours by alpha so transparent texels do not bleed their colour into edges.
    const float w00 = (1 - ax) * (1 - ay) * p00[3], w10 = ax * (1 - ay) * p10[3];
    const float w01 = (1 - ax) * ay * p01[3], w11 = ax * ay * p11[3];
    const float a = w00 + w10 + w01 + w11;
    if (a <= 0) return {0, 0, 0, 0};
    const float inv = 1.f / a;
    return {(p00[0] * w00 + p10[0] * w10 + p01[0] * w01 + p11[0] * w11) * inv / 255.f,
            (p00[1] * w00 + p10[1] * w10 + p01[1] * w01 + p11[1] * w11) * inv / 255.f,
            (p00[2] * w00 + p10[2] * w10 + p01[2] * w01 + p11[2] * w11) * inv / 255.f, a / 255.f};
}

inline float Edge(const DrawVertex& a, const DrawVertex& b, float px, float py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Pixels exactly on an edge shared by two triangles belong to one of them only.
inline bool OwnsTies(const DrawVertex& a, const DrawVertex& b) {
    const float stepX = -(b.y - a.y), stepY = b.x - a.x;
    return stepX > 0 || (stepX == 0 && stepY > 0);
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height) : m_target(std::make_shared<Texture2D>(width, height, "screen")) {}

void SoftwareRenderer::Resize(int width, int height) {
    if (width == this->width() && height == this->height()) return;
    m_target = std::make_shared<Texture2D>(width, height, "screen");
}

void SoftwareRenderer::Clear(const Color& c) {
    const Color32 k = Color32::From(c);
    uint8_t* p = m_target->data();
    const size_t n = static_cast<size_t>(width()) * height();
    for (size_t i = 0; i < n; ++i) {
        p[i * 4] = k.r; p[i * 4 + 1] = k.g; p[i * 4 + 2] = k.b; p[i * 4 + 3] = k.a;
    }
    m_target->Apply();
}

void SoftwareRenderer::Draw(const DrawList& list) {
    const Rect screen{0, 0, static_cast<float>(width()), static_cast<float>(height())};
    for (const DrawCommand& cmd : list.commands) {
        const Texture2D& tex = cmd.texture ? *cmd.texture : *Texture2D::white();
        const Rect clip = cmd.clipped ? screen.Intersect(cmd.clip) : screen;
        if (clip.width <= 0 || clip.height <= 0) continue;
        for (uint32_t i = cmd.first; i + 2 < cmd.first + cmd.count; i += 3)
            Triangle(list.vertices[i], list.vertices[i + 1], list.vertices[i + 2], tex, clip);
    }
    m_target->Apply();
}

void SoftwareRenderer::Triangle(const DrawVertex& a0, const DrawVertex& b0, const DrawVertex& c0, const Texture2D& tex,
                                const Rect& clip) {
    const DrawVertex* a = &a0;
    const DrawVertex* b = &b0;
    const DrawVertex* c = &c0;
    float area = Edge(*a, *b, c->x, c->y);
    if (std::fabs(area) < 1e-6f) return;
    if (area < 0) { std::swap(b, c); area = -area; }
    const int x0 = std::max(static_cast<int>(std::floor(std::min({a->x, b->x, c->x}))), static_cast<int>(clip.xMin()));
    const int x1 = std::min(static_cast<int>(std::ceil(std::max({a->x, b->x, c->x}))), static_cast<int>(std::ceil(clip.xMax())));
    const int y0 = std::max(static_cast<int>(std::floor(std::min({a->y, b->y, c->y}))), static_cast<int>(clip.yMin()));
    const int y1 = std::min(static_cast<int>(std::ceil(std::max({a->y, b->y, c->y}))), static_cast<int>(std::ceil(clip.yMax())));
    if (x0 >= x1 || y0 >= y1) return;

    const bool tie0 = OwnsTies(*b, *c), tie1 = OwnsTies(*c, *a), tie2 = OwnsTies(*a, *b);
    const float inv = 1.f / area;
    // Attribute planes: value = v0 + dx * x + dy * y, from the barycentric weights.
    auto plane = [&](float va, float vb, float vc, float& dx, float& dy, float& base) {
        dx = (-(c->y - b->y) * va - (a->y - c->y) * vb - (b->y - a->y) * vc) * inv;
        dy = ((c->x - b->x) * va + (a->x - c->x) * vb + (b->x - a->x) * vc) * inv;
        base = va - dx * a->x - dy * a->y;
    };
    float ux, uy, u0, vx, vy, v0;
    plane(a->u, b->u, c->u, ux, uy, u0);
    plane(a->v, b->v, c->v, vx, vy, v0);
    float cr[3], cg[3], cb[3], ca[3];
    plane(a->color.r, b->color.r, c->color.r, cr[0], cr[1], cr[2]);
    plane(a->color.g, b->color.g, c->color.g, cg[0], cg[1], cg[2]);
    plane(a->color.b, b->color.b, c->color.b, cb[0], cb[1], cb[2]);
    plane(a->color.a, b->color.a, c->color.a, ca[0], ca[1], ca[2]);
    const bool flat = tex.width() == 1 && tex.height() == 1;

    uint8_t* dst = m_target->data();
    const int W = width();
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f;
        float px = x0 + 0.5f;
        float w0 = Edge(*b, *c, px, py), w1 = Edge(*c, *a, px, py), w2 = Edge(*a, *b, px, py);
        const float s0 = -(c->y - b->y), s1 = -(a->y - c->y), s2 = -(b->y - a->y);
        for (int x = x0; x < x1; ++x, px += 1, w0 += s0, w1 += s1, w2 += s2) {
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            if ((w0 == 0 && !tie0) || (w1 == 0 && !tie1) || (w2 == 0 && !tie2)) continue;
            Texel t = flat ? Sample(tex, 0, 0) : Sample(tex, u0 + ux * px + uy * py, v0 + vx * px + vy * py);
            const float r = t.r * (cr[2] + cr[0] * px + cr[1] * py) / 255.f;
            const float g = t.g * (cg[2] + cg[0] * px + cg[1] * py) / 255.f;
            const float bl = t.b * (cb[2] + cb[0] * px + cb[1] * py) / 255.f;
            const float al = std::clamp(t.a * (ca[2] + ca[0] * px + ca[1] * py) / 255.f, 0.f, 1.f);
            if (al <= 0.002f) continue;
            uint8_t* d = dst + (static_cast<size_t>(y) * W + x) * 4;
            if (al >= 0.998f) {
                d[0] = static_cast<uint8_t>(std::clamp(r, 0.f, 1.f) * 255 + 0.5f);
                d[1] = static_cast<uint8_t>(std::clamp(g, 0.f, 1.f) * 255 + 0.5f);
                d[2] = static_cast<uint8_t>(std::clamp(bl, 0.f, 1.f) * 255 + 0.5f);
                d[3] = 255;
                continue;
            }
            const float k = 1 - al;
            d[0] = static_cast<uint8_t>(std::clamp(r * al * 255 + d[0] * k, 0.f, 255.f) + 0.5f);
            d[1] = static_cast<uint8_t>(std::clamp(g * al * 255 + d[1] * k, 0.f, 255.f) + 0.5f);
            d[2] = static_cast<uint8_t>(std::clamp(bl * al * 255 + d[2] * k, 0.f, 255.f) + 0.5f);
            d[3] = static_cast<uint8_t>(std::clamp(al * 255 + d[3] * k, 0.f, 255.f) + 0.5f);
        }
    }
}

}  // namespace engine
