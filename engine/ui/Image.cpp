/*
 * Builds the mesh of a sprite element. PopulateMesh picks the texture, then hands over to Simple,
 * Sliced or Filled by type, and each of them turns fractions of the sprite into texture
 * coordinates through SpriteUV. The setters mark the mesh dirty, so the geometry is worked out
 * when the base class next asks for it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
}

void Image::set_sprite(std::shared_ptr<Sprite> s) {
    if (s == m_sprite) return;
    m_sprite = std::move(s);
    SetVerticesDirty();
}

void Image::set_fillAmount(float a) {
    a = Clamp01(a);
    if (a == m_fillAmount) return;
    m_fillAmount = a;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!m_sprite) return;
    auto* rt = rectTransform();
    if (!rt) return;
    // Canvas units per sprite pixel: at 200 pixels per unit k is 0.5, so a sprite 64 wide becomes
    // 32.
    const float k = 100.f / m_sprite->pixelsPerUnit();
    // Anchors that coincide make sizeDelta the size itself; with stretched anchors it would be
    // added to the span between them.
    rt->SetAnchors(rt->anchorMin(), rt->anchorMin());
    rt->set_sizeDelta({m_sprite->rect().width * k, m_sprite->rect().height * k});
}

Vector2 Image::SpriteUV(float fx, float fy) const {
    // Fractions run up while texture rows run down, hence 1 - fy here and below.
    if (!m_sprite) return {fx, 1 - fy};
    const Rect& sr = m_sprite->rect();
    return m_sprite->UV(fx * sr.width, (1 - fy) * sr.height);
}

void Image::PopulateMesh(Mesh& mesh, const Rect& r, Color32 c) {
    mesh.Use(m_sprite ? m_sprite->texture() : Texture2D::white());
    if (r.width <= 0 || r.height <= 0) return;
    switch (m_type) {
        case Type::Sliced:
            // A sprite without borders has nothing to slice and takes the simple path, where
            // m_preserveAspect applies.
            if (m_sprite && m_sprite->border().any()) return Sliced(mesh, r, c);
            return Simple(mesh, r, c);
        case Type::Filled: return Filled(mesh, r, c);
        case Type::Simple: return Simple(mesh, r, c);
    }
}

void Image::Simple(Mesh& mesh, Rect r, Color32 c) const {
    if (m_preserveAspect && m_sprite && m_sprite->rect().height > 0) {
        const float aspect = m_sprite->rect().width / m_sprite->rect().height;
        const auto* rt = rectTransform();
        const Vector2 pv = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
        // Too wide for the sprite: narrow the rectangle and share the slack by pivot. A square
        // sprite in 200 by 100 gets width 100, and a pivot x of 0.5 moves it 50 to the right. The
        // other branch does the same with the height.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * pv.x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * pv.y;
            r.height = h;
        }
    }
    mesh.AddRect(r.xMin(), r.yMin(), r.xMax(), r.yMax(), SpriteUV(0, 0), SpriteUV(1, 1), c);
}

void Image::Sliced(Mesh& mesh, const Rect& r, Color32 c) const {
    const Rect& sr = m_sprite->rect();
    const SpriteBorder& b = m_sprite->border();
    const float k = 100.f / m_sprite->pixelsPerUnit() / m_ppuMultiplier;  // canvas units per sprite pixel
    float l = b.left * k, rr = b.right * k, bo = b.bottom * k, t = b.top * k;
    // Borders wider than the rectangle shrink together.
    if (l + rr > r.width && l + rr > 0) { const float s = r.width / (l + rr); l *= s; rr *= s; }
    // For example, borders of 30 and 10 in a height of 20 scale by 0.5 to 15 and 5, which leaves
    // no middle row.
    if (bo + t > r.height && bo + t > 0) { const float s = r.height / (bo + t); bo *= s; t *= s; }
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - rr, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - t, r.yMax()};
    // Taken from the sprite's own borders, not the shrunk ones, so a border that had to shrink is
    // squeezed rather than cropped.
    const float us[4] = {0, b.left / sr.width, 1 - b.right / sr.width, 1};
    const float vs[4] = {0, b.bottom / sr.height, 1 - b.top / sr.height, 1};
    for (int iy = 0; iy < 3; ++iy)
        for (int ix = 0; ix < 3; ++ix) {
            if (ix == 1 && iy == 1 && !m_fillCenter) continue;
            // Drops strips with no extent: a side without a border, or a middle used up by shrunk
            // borders.
            if (xs[ix + 1] - xs[ix] <= 0 || ys[iy + 1] - ys[iy] <= 0) continue;
            mesh.AddRect(xs[ix], ys[iy], xs[ix + 1], ys[iy + 1], SpriteUV(us[ix], vs[iy]), SpriteUV(us[ix + 1], vs[iy + 1]), c);
        }
}

void Image::Filled(Mesh& mesh, const Rect& r, Color32 c) const {
    const float a = m_fillAmount;
    if (a <= 0) return;
    if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
        float f0x = 0, f1x = 1, f0y = 0, f1y = 1;
        if (m_fillMethod == FillMethod::Horizontal) {
            // Position and texture are cut by the same fractions, so the sprite is uncovered, not
            // squeezed: 0.25 from the right shows x from 0.75 to 1.
            if (m_fillOrigin == Right) f0x = 1 - a; else f1x = a;
        } else {
            if (m_fillOrigin == Top) f0y = 1 - a; else f1y = a;
        }
        mesh.AddRect(r.x + f0x * r.width, r.y + f0y * r.height, r.x + f1x * r.width, r.y + f1y * r.height,
                     SpriteUV(f0x, f0y), SpriteUV(f1x, f1y), c);
        return;
    }
    // Radial: a fan from the centre over the swept part of the rectangle's outline.
    const float startDeg[4] = {-90, 0, 90, 180};
    // Angles run counter-clockwise from the right, so origin 0 starts at the bottom; a clockwise
    // fill gets a negative sweep.
    const float start = startDeg[std::clamp(m_fillOrigin, 0, 3)] * kPi / 180;
    const float sweep = a * 2 * kPi * (m_fillClockwise ? -1.f : 1.f);
    // Angles where the outline turns a corner, in the unit square's own angle space.
    auto edgePoint = [](float ang) {
        // Stretches the direction until its larger component is 0.5, which puts the point on the
        // square's edge: 0 degrees gives (1, 0.5) and 45 degrees gives (1, 1).
        const float cx = std::cos(ang), sy = std::sin(ang);
        const float t = 0.5f / std::max(std::fabs(cx), std::fabs(sy));
        return Vector2{0.5f + cx * t, 0.5f + sy * t};
    };
    std::vector<float> angles{start};
    for (int k = -8; k <= 8; ++k) {
        const float corner = kPi / 4 + k * kPi / 2;
        // The signed division serves both directions. Half a clockwise fill from the bottom has
        // start -90 and sweep -180, so the corner at -135 gives 0.25 and the one at -225 gives
        // 0.75. The sweep is not zero, because an empty fill returned earlier.
        const float rel = (corner - start) / sweep;  // 0..1 inside the sweep
        if (rel > 0 && rel < 1) angles.push_back(corner);
    }
    angles.push_back(start + sweep);
    // Corners were gathered by rising angle, which is backwards for a clockwise sweep. The two
    // ends stay put and only the corners between them are sorted.
    std::sort(angles.begin() + 1, angles.end() - 1, [&](float x, float y) { return (x - start) / sweep < (y - start) / sweep; });
    auto vert = [&](Vector2 f) {
        return UIVertex{{r.x + f.x * r.width, r.y + f.y * r.height}, SpriteUV(f.x, f.y), c};
    };
    const UIVertex center = vert({0.5f, 0.5f});
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        mesh.AddTriangle(center, vert(edgePoint(angles[i])), vert(edgePoint(angles[i + 1])));
}

}  // namespace engine
