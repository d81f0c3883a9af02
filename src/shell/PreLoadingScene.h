#pragma once
// Scene "preloading": turns the screen as the player chose and moves on to scene "loading".
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

class PreLoadingScene : public engine::Component {
public:
    static constexpr const char* kSceneName = "preloading";
    static constexpr float kTurnWait = 0.6f;

    void Start() override;

    // The scene's objects; also declares the sorting layers every later canvas uses.
    static void BuildScene();

private:
    engine::Routine LoadNext(float wait);
};
