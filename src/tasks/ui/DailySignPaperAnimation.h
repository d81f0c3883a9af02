#pragma once
// The sign-in's calendar page shaking before it flips: every 0.02 s it jumps to one of nine small
// offsets around its resting place, for 0.6 s of game time, then rests and calls back.
#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class DailySignPaperAnimation : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.02f;
    static constexpr float kShakeSeconds = 0.6f;

    engine::Vector3 basePos;
    float time = 0;
    bool bUpdate = false;
    std::function<void()> shakeFinishCall;
    std::array<engine::Vector3, 9> itemPos = {{{-2, -2, 0}, {-1, -2, 0}, {1, 2, 0}, {2, 2, 0}, {2, -2, 0},
                                               {2, 2, 0}, {2, 0, 0}, {-2, 0, 0}, {0, 2, 0}}};

    void Awake() override;
    void Update() override;
    void StartShake(std::function<void()> call);

private:
    float m_elapsed = 0;
};
