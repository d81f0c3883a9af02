/*
 * Builds a sprite's quad as two triangles and keeps the shared list of enabled renderers. Corners
 * are laid out in local units around the pivot, mapped to the screen by the caller's matrix, then
 * turned from y up to y down. The destructor leaves the list through OnDisable, so its raw
 * pointers do not outlive their objects.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/ui/SortingLayer.h"

namespace engine {

int SpriteRenderer::sortingLayerID() const { return SortingLayer::IndexOf(m_sortingLayerName); }

void SpriteRenderer::AppendTo(DrawList& out, const Matrix4x4& toScreen, float screenHeight, bool clipped,
                              const Rect& clip) const {
    if (!m_sprite || m_sprite->pixelsPerUnit() <= 0) return;
    const Rect& r = m_sprite->rect();
    const float ppu = m_sprite->pixelsPerUnit();
    // Local corners in world units, the pivot at the origin (pivot y counts from the bottom).
    float x0 = -m_sprite->pivot().x * r.width / ppu, x1 = x0 + r.width / ppu;
    // A 200 x 100 sprite at 100 pixels per unit with pivot (0.5, 0.5) spans x -1 to 1 and y -0.5
    // to 0.5.
    float y0 = -m_sprite->pivot().y * r.height / ppu, y1 = y0 + r.height / ppu;
    // With pivot x at 0, edges 0 and 2 become 0 and -2.
    if (m_flipX) { x0 = -x0; x1 = -x1; }
    if (m_flipY) { y0 = -y0; y1 = -y1; }
    const Color32 c = Color32::From(m_color);
    auto vertex = [&](float x, float y, float px, float py) {
        const Vector2 p = toScreen.MultiplyPoint2D(x, y);
        const Vector2 uv = m_sprite->UV(px, py);
        return DrawVertex{p.x, screenHeight - p.y, uv.x, uv.y, c};
    };
    // Sprite pixels count from the top-left, so the bottom edge is at py = height.
    const DrawVertex bl = vertex(x0, y0, 0, r.height), tl = vertex(x0, y1, 0, 0);
    const DrawVertex tr = vertex(x1, y1, r.width, 0), br = vertex(x1, y0, r.width, r.height);
    out.Begin(m_sprite->texture(), clipped, clip);
    for (const DrawVertex& v : {bl, tl, tr, bl, tr, br}) out.Push(v);
}

void SpriteRenderer::OnEnable() {
    if (std::find(s_renderers.begin(), s_renderers.end(), this) == s_renderers.end()) s_renderers.push_back(this);
}

void SpriteRenderer::OnDisable() {
    s_renderers.erase(std::remove(s_renderers.begin(), s_renderers.end(), this), s_renderers.end());
}

}  // namespace engine
