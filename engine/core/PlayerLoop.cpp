#include "engine/core/PlayerLoop.h"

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

void PlayerLoop::Tick(double realDeltaSeconds) {
    if (!Application::isPlaying()) return;
    SceneManager::ProcessPendingLoad();
    Time::Advance(realDeltaSeconds);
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
}

void PlayerLoop::Run(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Tick(dt);
}

void PlayerLoop::RunFor(double seconds, double dt) {
    const int frames = static_cast<int>(seconds / dt + 0.5);
    Run(frames, dt);
}

void PlayerLoop::ResetForTests() {
    World::S().ResetForTests();
    ResetScenesForTests();
    Time::ResetForTests();
    Application::ResetForTests();
    onResetForTests().Invoke();
}

}  // namespace engine
