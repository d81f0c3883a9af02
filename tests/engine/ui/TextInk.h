#pragma once
// Where a text's glyphs actually leave ink, in its rectangle's local space: read from the pixels
// of the textures its mesh draws, so it holds whatever size or wrapping the text chose.
#include <algorithm>
#include <optional>

#include "engine/core/Rect.h"
#include "engine/ui/Mesh.h"
#include "engine/ui/Text.h"

namespace enginetest {

inline std::optional<engine::Rect> InkRect(engine::Text& text, uint8_t minAlpha = 96) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool any = false;
    for (const engine::Mesh::Part& part : text.GetMesh().parts()) {
        const engine::Texture2D* tex = part.texture.get();
        if (!tex) continue;
        for (size_t q = 0; q + 6 <= part.vertices.size(); q += 6) {
            // The quad's lowest and highest corners, with their texture coordinates.
            const engine::UIVertex* lo = &part.vertices[q];
            const engine::UIVertex* hi = lo;
            for (size_t k = q; k < q + 6; ++k) {
                const engine::UIVertex& v = part.vertices[k];
                if (v.position.x <= lo->position.x && v.position.y <= lo->position.y) lo = &v;
                if (v.position.x >= hi->position.x && v.position.y >= hi->position.y) hi = &v;
            }
            const float du = hi->uv.x - lo->uv.x, dv = hi->uv.y - lo->uv.y;
            if (du == 0 || dv == 0) continue;
            const int w = tex->width(), h = tex->height();
            for (int ty = 0; ty < h; ++ty)
                for (int tx = 0; tx < w; ++tx) {
                    const float u = (tx + 0.5f) / w, v = (ty + 0.5f) / h;
                    const float fu = (u - lo->uv.x) / du, fv = (v - lo->uv.y) / dv;
                    if (fu < 0 || fu > 1 || fv < 0 || fv > 1) continue;
                    if (tex->GetPixel(tx, ty).a < minAlpha) continue;
                    const float x = lo->position.x + fu * (hi->position.x - lo->position.x);
                    const float y = lo->position.y + fv * (hi->position.y - lo->position.y);
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                    any = true;
                }
        }
    }
    if (!any) return std::nullopt;
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

// True when the ink stays inside the rectangle, give or take `slack` canvas units.
inline bool InkInside(const engine::Rect& ink, const engine::Rect& box, float slack) {
    return ink.xMin() >= box.xMin() - slack && ink.xMax() <= box.xMax() + slack && ink.yMin() >= box.yMin() - slack &&
           ink.yMax() <= box.yMax() + slack;
}

}  // namespace enginetest
