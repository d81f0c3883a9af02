/*
 * Moves the clocks on by one frame: game time takes a limited step, real time the whole gap.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(double realDelta, double longest) {
    if (realDelta < 0) realDelta = 0;
    ++s_frameCount;
    // The limit is at least maximumDeltaTime: a 2 s gap gives a step of 1/3 s by default, but all
    // 2 s when longest is 5.
    const double step = std::min(realDelta, std::max(longest, static_cast<double>(maximumDeltaTime)));
    s_unscaledDeltaTime = static_cast<float>(step);
    s_deltaTime = static_cast<float>(step * s_timeScale);
    s_unscaledTime += step;
    s_time += step * s_timeScale;
    s_realtime += realDelta;
}

void Time::ResetForTests() {
    s_time = s_unscaledTime = s_realtime = 0;
    s_deltaTime = s_unscaledDeltaTime = 0;
    s_timeScale = 1;
    s_frameCount = 0;
}

}  // namespace engine
