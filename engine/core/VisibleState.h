#pragma once
// A counter raised by every change that can alter what a frame shows: transforms and rectangles,
// active flags, parents, sibling order, enabling, adding and destroying components, colours,
// meshes, sprites, pictures' pixels, the screen's size, sorting layers. The window's loop compares
// it (with the few public fields that bypass setters, see UISystem) to skip building the draw
// list of a frame in which nothing could have changed. Setters raise it only when a value really
// changes, so layout passes that set what is already there keep the frame quiet. Moves of a
// transform are logged besides, so a draw can tell a frame in which only things moved.
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

class VisibleState {
public:
    static void Changed() {
        ++s_version;
        ++s_layout;
        s_moves.clear();
    }
    // A transform's local position changed and nothing else did: the draw re-places what lies
    // under it instead of walking every canvas again (a dragged card, a card on its way).
    static void Moved(const Transform* t) {
        ++s_version;
        if (s_moves.size() >= kMostMoves) {
            ++s_layout;
            s_moves.clear();
            return;
        }
        s_moves.push_back(t);
    }
    static uint64_t version() { return s_version; }
    // Raised by every change but moves: while it stays, what changed since is the moves logged
    // after the ones seen then (moves() keeps them in order, its length only growing).
    static uint64_t layoutVersion() { return s_layout; }
    static const std::vector<const Transform*>& moves() { return s_moves; }

private:
    static constexpr size_t kMostMoves = 512;
    static inline uint64_t s_version = 1, s_layout = 1;
    static inline std::vector<const Transform*> s_moves;
};

}  // namespace engine
