#pragma once
// A counter raised by every change that can alter what a frame shows: transforms and rectangles,
// active flags, parents, sibling order, enabling, adding and destroying components, colours,
// meshes, sprites, pictures' pixels, the screen's size, sorting layers. The window's loop compares
// it (with the few public fields that bypass setters, see UISystem) to skip building the draw
// list of a frame in which nothing could have changed. Setters raise it only when a value really
// changes, so layout passes that set what is already there keep the frame quiet.
#include <cstdint>

namespace engine {

class VisibleState {
public:
    static void Changed() { ++s_version; }
    static uint64_t version() { return s_version; }

private:
    static inline uint64_t s_version = 1;
};

}  // namespace engine
