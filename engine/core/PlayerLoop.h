#pragma once
// One frame of the engine. The clock comes from outside: the app passes wall-clock deltas, tests
// a fixed virtual step. Order: scene load, time, Start, Update, invokes and routines, frame systems,
// LateUpdate, end-of-frame systems, deferred destroys, quit.
#include "engine/core/Delegate.h"

namespace engine {

class PlayerLoop {
public:
    // `longestStep`: see Time; the window's loop passes the rest it took.
    static void Tick(double realDeltaSeconds, double longestStep = 1.0 / 3.0);
    // Runs n frames of dt seconds each.
    static void Run(int frames, double dt = 1.0 / 60.0);
    // Runs frames of dt until `seconds` of real time have passed.
    static void RunFor(double seconds, double dt = 1.0 / 60.0);

    // Resting. After a frame in which nothing moved, the window's loop may wait for the next event
    // instead of ticking, until the earliest moment something is due. What is due is known to the
    // loop itself: invokes, routines waiting for a time (the very next frame for those waiting a
    // frame or a condition) and a pending scene load. Anything else that needs a frame by some
    // moment says so during each frame, by this; zero asks for the next frame. Those that do:
    // running tweens, a held pointer, a focused input field's caret.
    static void WakeWithin(double seconds);
    // Seconds from the end of the last frame until one is due (infinity: nothing is).
    static double restAllowed() { return s_restAllowed; }

    // Systems that are not components: tweens and timers (update), native message delivery (end of frame).
    static Delegate<void()>& onUpdate();
    static Delegate<void()>& onEndOfFrame();
    // Engine systems (tweens, input, UI) drop their state here when a test resets the loop.
    static Delegate<void()>& onResetForTests();

    // For tests: destroys every object, drops scenes, invokes and routines, resets time and the
    // quit, pause and focus state, then raises onResetForTests so each system resets itself.
    // onUpdate and onEndOfFrame keep their listeners: systems stay subscribed across tests.
    static void ResetForTests();

private:
    static inline double s_wakeAt = 0;       // real time of the earliest wake asked for this frame
    static inline double s_restAllowed = 0;
};

}  // namespace engine
