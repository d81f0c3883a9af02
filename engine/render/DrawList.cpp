/*
 * Opens a new draw command when texture or clipping changes, so neighbouring shapes share one;
 * Begin must come before the first Push, which counts into the last command.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Begin(const std::shared_ptr<Texture2D>& texture, bool clipped, const Rect& clip) {
    if (!commands.empty()) {
        const DrawCommand& last = commands.back();
        if (last.texture == texture && last.clipped == clipped && (!clipped || last.clip == clip)) return;
    }
    DrawCommand c;
    c.texture = texture;
    c.first = static_cast<uint32_t>(vertices.size());
    c.clipped = clipped;
    c.clip = clip;
    commands.push_back(std::move(c));
}

}  // namespace engine
