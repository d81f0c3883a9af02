#pragma once
// Frames of the player loop on the virtual clock until something holds.

namespace test_support {

// Runs `frame` (one frame of `step` seconds) until `done` holds: the seconds it took, or -1 once past
// `limit`.
template <class Frame, class Done>
double FramesUntil(Frame frame, Done done, double step, double limit) {
    double t = 0;
    while (!done()) {
        if (t > limit) return -1;
        frame();
        t += step;
    }
    return t;
}

}  // namespace test_support
