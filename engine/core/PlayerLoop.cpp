/*
 * Drives one frame after another and works out how long the caller may rest between them. Tick
 * resets the wake time before game code runs, WakeWithin can only pull it earlier during the
 * frame, and the end of Tick combines it with what the world has due into the rest allowed.
 */
#include "engine/core/PlayerLoop.h"

#include <algorithm>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

void ResetScenesForTests();

Delegate<void()>& PlayerLoop::onUpdate() {
    static Delegate<void()> d;
    return d;
}

Delegate<void()>& PlayerLoop::onEndOfFrame() {
    static Delegate<void()> d;
    return d;
}

Delegate<void()>& PlayerLoop::onResetForTests() {
    static Delegate<void()> d;
    return d;
}

void PlayerLoop::WakeWithin(double seconds) {
    s_wakeAt = std::min(s_wakeAt, Time::realtimeSinceStartupAsDouble() + std::max(0.0, seconds));
}

void PlayerLoop::Tick(double realDeltaSeconds, double longestStep) {
    if (!Application::isPlaying()) return;
    SceneManager::ProcessPendingLoad();
    Time::Advance(realDeltaSeconds, longestStep);
    s_wakeAt = std::numeric_limits<double>::infinity();
    World& w = World::S();
    w.RunStart();
    w.RunUpdate();
    w.RunInvokes();
    w.RunRoutines();
    SafeCall("PlayerLoop.onUpdate", [] { onUpdate().Invoke(); });
    w.RunLateUpdate();
    SafeCall("PlayerLoop.onEndOfFrame", [] { onEndOfFrame().Invoke(); });
    w.ProcessDestroys();
    if (Application::isQuitRequested()) Application::RunQuit();
    // s_wakeAt is a moment, not a length: a wake at 12.5 with the clock at 12.0 leaves 0.5 s.
    double rest = std::min(w.SecondsUntilDue(), s_wakeAt - Time::realtimeSinceStartupAsDouble());
    if (SceneManager::isLoadPending()) rest = 0;
    s_restAllowed = std::max(0.0, rest);
}

void PlayerLoop::Run(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Tick(dt);
}

void PlayerLoop::RunFor(double seconds, double dt) {
    // Rounds to the nearest whole frame: 0.11 s at 1/60 is 6.6 frames, so 7 run.
    const int frames = static_cast<int>(seconds / dt + 0.5);
    Run(frames, dt);
}

void PlayerLoop::ResetForTests() {
    // Objects go first, so their OnDestroy callbacks still see the old scene name and clock.
    World::S().ResetForTests();
    ResetScenesForTests();
    Time::ResetForTests();
    s_wakeAt = std::numeric_limits<double>::infinity();
    s_restAllowed = 0;
    Application::ResetForTests();
    onResetForTests().Invoke();
}

}  // namespace engine
