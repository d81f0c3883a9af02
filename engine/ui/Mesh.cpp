/*
 * Collects triangles into parts by texture: rectangles become quads, quads become two triangles,
 * and each triangle lands in the part opened last, so the texture is chosen with Use before shapes
 * are added.
 */
#include "engine/ui/Mesh.h"

namespace engine {

void Mesh::Use(const std::shared_ptr<Texture2D>& texture) {
    if (!m_parts.empty() && m_parts.back().texture == texture) return;
    m_parts.push_back({texture, {}});
}

void Mesh::AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c) {
    // Triangles added before any Use call get a part with the white texture.
    if (m_parts.empty()) Use(Texture2D::white());
    auto& v = m_parts.back().vertices;
    v.push_back(a);
    v.push_back(b);
    v.push_back(c);
}

void Mesh::AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
    AddTriangle(bl, tl, tr);
    AddTriangle(bl, tr, br);
}

void Mesh::AddRect(float x0, float y0, float x1, float y1, Vector2 uv0, Vector2 uv1, Color32 c) {
    // uv0 belongs to (x0, y0) (bottom-left), uv1 to (x1, y1).
    AddQuad({{x0, y0}, {uv0.x, uv0.y}, c}, {{x0, y1}, {uv0.x, uv1.y}, c}, {{x1, y1}, {uv1.x, uv1.y}, c},
            {{x1, y0}, {uv1.x, uv0.y}, c});
}

}  // namespace engine
