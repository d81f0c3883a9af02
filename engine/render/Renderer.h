#pragma once
// Where a frame is drawn: a window or an offscreen picture. Both take the same draw list.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void Clear(const Color& c) = 0;
    virtual void Draw(const DrawList& list) = 0;
    // Shows the frame (window) or does nothing (offscreen).
    virtual void Present() {}
    // True once after the backend lost what it showed (a window uncovered): the next frame must be
    // drawn even if nothing in it changed.
    virtual bool TakeLostFrame() { return false; }
    // The pixels drawn so far (a screenshot).
    virtual std::shared_ptr<Texture2D> ReadPixels() = 0;
};

}  // namespace engine
