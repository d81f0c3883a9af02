/*
 * A plain value type for layout and hit tests, storing a corner and a size and deriving the other
 * edges from them. Sizes are taken as given, so MinMax with swapped corners makes a negative width
 * or height.
 */
#pragma once
// An axis-aligned rectangle: position of its minimum corner and its size.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    static constexpr Rect MinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // The minimum edges belong to the rectangle and the maximum ones do not, so a point on the
    // border shared by two neighbours is in just one.
    constexpr bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict on all sides: rectangles that only touch, such as x 0 to 10 and x 10 to 15, do
        // not overlap.
        return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
    }
    Rect Intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
        // With a gap between them the size is cut to zero: x 0 to 10 against 15 to 20 gives x 15,
        // width 0.
        return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
