/*
 * Computes distances in pixels from a point to the figures of the art: negative inside, zero on
 * the outline, positive outside. SuitShape scales the point into a unit space, builds its sign
 * from the heart, rhombus, triangle and circles, and scales the result back. Parts are joined with
 * min, and Gear cuts its hole with max. Nothing is kept between calls, so points may be asked for
 * in any order.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {
constexpr float kPi = 3.14159265358979f;
float Dot2(float x, float y) { return x * x + y * y; }
float Sign(float v) { return v < 0 ? -1.f : 1.f; }

// Unit heart, point at the origin, lobes up to y = 1.1 (y up).
float HeartShape(float x, float y) {
    // The mirror leaves one half to solve. Above x + y = 1 the outline is the lobe's circle round
    // (0.25, 0.75); below it, the nearer of the notch (0, 1) and the diagonal x = y.
    x = std::fabs(x);
    if (y + x > 1) return std::sqrt(Dot2(x - 0.25f, y - 0.75f)) - std::sqrt(2.f) / 4;
    const float m = 0.5f * std::max(x + y, 0.f);
    return std::sqrt(std::min(Dot2(x, y - 1), Dot2(x - m, y - m))) * Sign(x - y);
}

float Rhombus(float x, float y, float bx, float by) {
    x = std::fabs(x);
    y = std::fabs(y);
    // h places the nearest point on the edge, from (bx, 0) at -1 to (0, by) at 1. With
    // half-diagonals 0.37 and 0.5 the centre gives h = -0.29 and a result of about -0.297.
    const float ndot = (bx - 2 * x) * bx - (by - 2 * y) * by;
    const float h = std::clamp(ndot / (bx * bx + by * by), -1.f, 1.f);
    const float dx = x - 0.5f * bx * (1 - h), dy = y - 0.5f * by * (1 + h);
    return std::sqrt(dx * dx + dy * dy) * Sign(x * by + y * bx - bx * by);
}
}  // namespace

float Triangle(P p, P a, P b, P c) {
    const float e0x = b.x - a.x, e0y = b.y - a.y, e1x = c.x - b.x, e1y = c.y - b.y, e2x = a.x - c.x, e2y = a.y - c.y;
    const float v0x = p.x - a.x, v0y = p.y - a.y, v1x = p.x - b.x, v1y = p.y - b.y, v2x = p.x - c.x, v2y = p.y - c.y;
    auto pq = [](float vx, float vy, float ex, float ey, float& ox, float& oy) {
        const float t = std::clamp((vx * ex + vy * ey) / (ex * ex + ey * ey), 0.f, 1.f);
        ox = vx - ex * t;
        oy = vy - ey * t;
    };
    float q0x, q0y, q1x, q1y, q2x, q2y;
    pq(v0x, v0y, e0x, e0y, q0x, q0y);
    pq(v1x, v1y, e1x, e1y, q1x, q1y);
    pq(v2x, v2y, e2x, e2y, q2x, q2y);
    // Carries the corners' winding, so either order works; dy is then positive just for points
    // inside all three edges.
    const float s = Sign(e0x * e2y - e0y * e2x);
    const float dx = std::min({Dot2(q0x, q0y), Dot2(q1x, q1y), Dot2(q2x, q2y)});
    const float dy = std::min({s * (v0x * e0y - v0y * e0x), s * (v1x * e1y - v1y * e1x), s * (v2x * e2y - v2y * e2x)});
    return -std::sqrt(dx) * Sign(dy);
}

float SuitShape(int suit, P p, P c, float size) {
    // Unit space: y down, the sign fills -0.5..0.5 in height.
    const float x = (p.x - c.x) / size, y = (p.y - c.y) / size;
    float d = 0;
    switch (suit) {
        case Heart: {
            const float k = 1.0f / 1.1f;
            d = HeartShape(x / k, (0.5f - y) / k) * k;
            break;
        }
        case Diamond: d = Rhombus(x, y, 0.37f, 0.5f); break;
        case Spade: {
            // y is not flipped as for the heart, so the point is on top. The lobes end at -0.5 +
            // 1.1 x 0.78 = 0.358 and the stem goes on to 0.5.
            const float k = 0.78f;
            const float body = HeartShape(x / k, (y + 0.5f) / k) * k;
            const float stem = Triangle({x, y}, {0, 0.02f}, {-0.19f, 0.5f}, {0.19f, 0.5f});
            d = std::min(body, stem);
            break;
        }
        case Club: {
            const float r = 0.225f;
            float b = std::hypot(x, y + 0.27f) - r;
            b = std::min(b, std::hypot(x + 0.25f, y + 0.03f) - r);
            b = std::min(b, std::hypot(x - 0.25f, y + 0.03f) - r);
            // A small disc closes the gap between the three leaves.
            b = std::min(b, std::hypot(x, y + 0.08f) - 0.13f);
            const float stem = Triangle({x, y}, {0, -0.05f}, {-0.17f, 0.5f}, {0.17f, 0.5f});
            d = std::min(b, stem);
            break;
        }
        default: break;
    }
    return d * size;
}

float Gear(P p, P c, float r, int teeth) {
    const float dx = p.x - c.x, dy = p.y - c.y;
    const float a = std::atan2(dy, dx);
    const float d = std::hypot(dx, dy);
    // Teeth as a square wave on the radius, softened.
    const float wave = std::cos(a * teeth);
    // The radius runs from 0.8r to r; between waves of -0.2 and 0.2 it slopes, so wave 0 gives
    // 0.9r.
    const float toothR = r * (wave > 0.2f ? 1.0f : wave < -0.2f ? 0.80f : 0.80f + (wave + 0.2f) / 0.4f * 0.2f);
    const float body = d - toothR;
    const float hole = d - r * 0.34f;
    return std::max(body, -hole);
}

float Arc(P p, P c, float r, float a0, float a1, float t) {
    const float dx = p.x - c.x, dy = p.y - c.y;
    // atan2 ends at pi, so an arc from 0.5 pi to 1.5 pi needs -0.9 pi lifted to 1.1 pi. Angles are
    // only raised, so a0 must not be below -pi.
    float a = std::atan2(dy, dx);
    while (a < a0) a += 2 * kPi;
    if (a <= a1) return std::fabs(std::hypot(dx, dy) - r) - t / 2;
    // Past the ends: distance to the nearer end cap.
    const P e0{c.x + std::cos(a0) * r, c.y + std::sin(a0) * r}, e1{c.x + std::cos(a1) * r, c.y + std::sin(a1) * r};
    return std::min(std::hypot(p.x - e0.x, p.y - e0.y), std::hypot(p.x - e1.x, p.y - e1.y)) - t / 2;
}

}  // namespace artgen
