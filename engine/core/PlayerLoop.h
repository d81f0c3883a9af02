#pragma once
// One frame of the engine. The clock comes from outside: the app passes wall-clock deltas, tests
// a fixed virtual step. Order: scene load, time, Start, Update, invokes and routines, frame systems,
// LateUpdate, end-of-frame systems, deferred destroys, quit.
#include "engine/core/Delegate.h"

namespace engine {

class PlayerLoop {
public:
    static void Tick(double realDeltaSeconds);
    // Runs n frames of dt seconds each.
    static void Run(int frames, double dt = 1.0 / 60.0);
    // Runs frames of dt until `seconds` of real time have passed.
    static void RunFor(double seconds, double dt = 1.0 / 60.0);

    // Systems that are not components: tweens and timers (update), native message delivery (end of frame).
    static Delegate<void()>& onUpdate();
    static Delegate<void()>& onEndOfFrame();
    // Engine systems (tweens, input, UI) drop their state here when a test resets the loop.
    static Delegate<void()>& onResetForTests();

    // For tests: destroys every object, drops scenes, invokes and routines, resets time and the
    // quit, pause and focus state, then raises onResetForTests so each system resets itself.
    // onUpdate and onEndOfFrame keep their listeners: systems stay subscribed across tests.
    static void ResetForTests();
};

}  // namespace engine
