#pragma once
// What a graphic hands to the renderer: triangles in the element's local space, in parts that
// each use one texture (an image has one part; a text has one per run of glyphs and picture).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct UIVertex {
    Vector2 position;
    Vector2 uv;
    Color32 color;
};

class Mesh {
public:
    struct Part {
        std::shared_ptr<Texture2D> texture;
        std::vector<UIVertex> vertices;  // triangle list
    };

    void Clear() { m_parts.clear(); }
    // Starts a new part unless the last one already uses this texture.
    void Use(const std::shared_ptr<Texture2D>& texture);
    void AddTriangle(const UIVertex& a, const UIVertex& b, const UIVertex& c);
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br);
    // An axis-aligned quad: position rectangle (x0, y0)-(x1, y1), uv rectangle, one colour.
    void AddRect(float x0, float y0, float x1, float y1, Vector2 uv0, Vector2 uv1, Color32 c);

    const std::vector<Part>& parts() const { return m_parts; }
    // For mesh effects, which rework the vertices in place.
    std::vector<Part>& parts() { return m_parts; }
    bool empty() const { return m_parts.empty(); }

private:
    std::vector<Part> m_parts;
};

}  // namespace engine
