/*
 * Rewrites each part of a graphic's mesh as shifted, tinted copies of its vertices followed by the
 * untouched originals, so the copies come first in drawing order. Both effects go through
 * AddCopies and differ only in the offsets they pass.
 */
#include "engine/ui/Shadow.h"

#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

void Shadow::set_effectColor(Color c) {
    effectColor = c;
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void Shadow::AddCopies(Mesh& mesh, const Vector2* offsets, int count) const {
    if (!isActiveAndEnabled()) return;
    const Color32 tint = Color32::From(effectColor);
    for (auto& part : mesh.parts()) {
        std::vector<UIVertex> out;
        out.reserve(part.vertices.size() * (count + 1));
        for (int i = 0; i < count; ++i)
            for (UIVertex v : part.vertices) {
                v.position = v.position + offsets[i];
                // Alphas multiply on the 0 to 255 scale: a tint of 127 on a vertex of 128 gives
                // 16256 / 255 = 63.
                const int a = tint.a * v.color.a / 255;
                v.color = {tint.r, tint.g, tint.b, static_cast<std::uint8_t>(a)};
                out.push_back(v);
            }
        out.insert(out.end(), part.vertices.begin(), part.vertices.end());
        part.vertices = std::move(out);
    }
}

void Shadow::ModifyMesh(Mesh& mesh) { AddCopies(mesh, &effectDistance, 1); }

void Outline::ModifyMesh(Mesh& mesh) {
    const Vector2 d = effectDistance;
    const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    AddCopies(mesh, offsets, 4);
}

}  // namespace engine
