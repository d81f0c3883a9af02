/*
 * Update does nothing until StartShake arms it, then moves the transform around the position saved
 * in Awake.
 */
#include "tasks/ui/DailySignPaperAnimation.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void DailySignPaperAnimation::Awake() { basePos = transform()->localPosition(); }

// A call during a shake starts the time over and drops the earlier callback uncalled.
void DailySignPaperAnimation::StartShake(std::function<void()> call) {
    shakeFinishCall = std::move(call);
    time = 0;
    m_elapsed = 0;
    bUpdate = true;
}

void DailySignPaperAnimation::Update() {
    if (!bUpdate) return;
    const float dt = engine::Time::deltaTime();
    m_elapsed += dt;
    if (m_elapsed >= kShakeSeconds) {
        bUpdate = false;
        transform()->set_localPosition(basePos);
        // Taken out and cleared before the call, so a callback that starts another shake keeps its
        // new callback.
        std::function<void()> call = std::move(shakeFinishCall);
        shakeFinishCall = nullptr;
        if (call) call();
        return;
    }
    time += dt;
    if (time >= kStepSeconds) {
        time = 0;
        const int pick = engine::Random::Range(0, static_cast<int>(itemPos.size()));
        transform()->set_localPosition(basePos + itemPos[static_cast<size_t>(pick)]);
    }
}
