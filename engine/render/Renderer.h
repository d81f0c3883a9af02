#pragma once
// Where a frame is drawn: a window or an offscreen picture. Both take the same draw list.
#include <algorithm>
#include <memory>
#include <vector>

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
    // Whether the picture drawn last stays to be drawn over (a picture in memory): then a frame that
    // changed in one place is drawn again only there, through DrawArea and PresentArea.
    virtual bool KeepsPicture() const { return false; }
    // Clears `area` (whole pixels, origin top-left) and draws the list cut to it; the rest of the
    // picture stays as it was. The pixels come out as a full Clear and Draw would leave them.
    virtual void DrawArea(const DrawList& list, const Color& clear, const Rect& area) {
        (void)area;
        Clear(clear);
        Draw(list);
    }
    // Shows the frame, of which only `area` changed since the last one shown.
    virtual void PresentArea(const Rect& area) {
        (void)area;
        Present();
    }
    // The same for several separate areas, in one showing.
    virtual void PresentAreas(const std::vector<Rect>& areas) {
        if (areas.empty()) return;
        Rect all = areas[0];
        for (const Rect& a : areas)
            all = Rect::MinMax(std::min(all.xMin(), a.xMin()), std::min(all.yMin(), a.yMin()), std::max(all.xMax(), a.xMax()),
                               std::max(all.yMax(), a.yMax()));
        PresentArea(all);
    }
    // True once after the backend lost what it showed (a window uncovered): the next frame must be
    // drawn even if nothing in it changed.
    virtual bool TakeLostFrame() { return false; }
    // The pixels drawn so far (a screenshot).
    virtual std::shared_ptr<Texture2D> ReadPixels() = 0;
};

}  // namespace engine
