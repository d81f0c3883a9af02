#pragma once
// One frame's drawing: textured, coloured triangles in screen pixels (origin top-left), in order,
// grouped into commands that share a texture and a clip rectangle.
#include <memory>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct DrawVertex {
    float x, y;
    float u, v;
    Color32 color;
};

struct DrawCommand {
    std::shared_ptr<Texture2D> texture;
    uint32_t first = 0, count = 0;  // vertices, three per triangle
    bool clipped = false;
    Rect clip;  // pixels, origin top-left
};

class DrawList {
public:
    void Clear() { vertices.clear(); commands.clear(); }
    // Starts a command unless the last one has the same texture and clip.
    void Begin(const std::shared_ptr<Texture2D>& texture, bool clipped, const Rect& clip);
    void Push(const DrawVertex& v) { vertices.push_back(v); ++commands.back().count; }

    std::vector<DrawVertex> vertices;
    std::vector<DrawCommand> commands;
};

}  // namespace engine
