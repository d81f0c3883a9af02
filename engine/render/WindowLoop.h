#pragma once
// The window's frame loop on the wall clock. Every frame runs the engine's update (timers,
// coroutines, native messages, the clock) at Application::targetFrameRate, but a frame is drawn and
// presented only when UISystem::RenderIfChanged finds it differs from the one on screen. How it
// decides: when no setter raised VisibleState and the few public fields it reads are as before,
// the frame is quiet and costs nothing more; otherwise the draw list is built and compared with
// the one on screen (builds without NDEBUG build and compare quiet frames too, and count any that
// differ). A window that keeps its picture in memory draws and shows again only the part of a
// changed frame that differs. Between frames the loop sleeps in the window's event wait, woken by each event, until
// the next frame is due; so with or without vsync it keeps to the target rate. At rest (a frame that
// drew nothing, and nothing due before the next: see PlayerLoop::WakeWithin) it waits for the
// first event or the due moment, at most kLongestRest, and the frame after takes the whole wait as
// its step. When that frame draws, the next runs at once: quiet, the loop rests again.
#include "engine/core/Math.h"

namespace engine {

class SdlWindow;

class WindowLoop {
public:
    struct Result {
        int frames = 0;  // updates run
        int drawn = 0;   // of them, frames drawn and presented
        int rests = 0;   // of them, frames that came after a rest
        int atOnce = 0;  // of them, frames run without a wait after a frame that rested and drew
        int trims = 0;   // rests that began by giving freed heap memory back
    };
    // A rest after this many drawn frames (a scene's load, a deal, a drag) gives freed heap memory
    // back; a clock drawn once a second does so only every so many seconds.
    static constexpr int kTrimAfterDrawn = 8;
    // The longest rest: what counts time without saying when it is due (a clock showing seconds) is
    // looked at once a second: a loop at rest wakes for it, and what it changed is drawn in that frame.
    static constexpr double kLongestRest = 1.0;
    // Runs until the application quits, or `frames` updates have run when that is positive.
    static Result Run(SdlWindow& window, const Color& clear, int frames = -1);
};

}  // namespace engine
