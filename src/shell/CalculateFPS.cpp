/*
 * Counts frames, turns them into a rate about once a second and adds it to totals shared by the
 * whole process. Update does the sampling, a pause restarts the timing, and OnGUI draws the result
 * while the component is enabled.
 */
#include "shell/CalculateFPS.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "foundation/data/CommonDataMgr.h"

int64_t CalculateFPS::NowMillis() {
    // Plus one, so the very first frame is never the "none" mark.
    return static_cast<int64_t>(std::floor(engine::Time::realtimeSinceStartupAsDouble() * 1000.0)) + 1;
}

void CalculateFPS::Update() {
    if (m_bApplicationPause) return;
    ++mFrameCount;
    const int64_t now = NowMillis();
    // The first frame after a start or a pause opens the window at its own time, so time spent
    // paused is not part of the elapsed time.
    if (mLastFrameTime == 0) mLastFrameTime = now;
    const int64_t elapsed = now - mLastFrameTime;
    if (elapsed < 1000) return;
    const float rate = static_cast<float>(mFrameCount) / (static_cast<float>(elapsed) / 1000.f);
    // 45 frames in 1500 ms give 30; a rate above kMaxFps is cut to it.
    const int64_t sample = std::min<int64_t>(static_cast<int64_t>(rate), kMaxFps);
    mLastFps = sample;
    mFrameCount = 0;
    mLastFrameTime = now;
    mLastMintueFps += sample;
    mSecCount += 1;
    // mLastMintueFps is the sum of all samples, so this is a whole-number average since the totals
    // began, handed over at every sixth sample.
    if (mSecCount % 6 == 0) CommonDataMgr::S().set_averageFps(static_cast<float>(mLastMintueFps / mSecCount));
}

void CalculateFPS::OnApplicationPause(bool paused) {
    m_bApplicationPause = paused;
    mLastFrameTime = 0;
}

void CalculateFPS::OnEnable() { engine::GUI::Add(this, this); }

void CalculateFPS::OnDisable() { engine::GUI::Remove(this); }

void CalculateFPS::OnGUI() { DrawFps(); }

void CalculateFPS::DrawFps() {
    // An mSecCount of 0 would divide by zero in the average below.
    if (!m_drawOnGUI || m_bApplicationPause || mSecCount == 0) return;
    engine::GUI::Style style;
    style.fontSize = 32;
    style.alignment = engine::TextAnchor::LowerLeft;
    // Above 50 is green, 41 to 50 yellow, 40 and below red.
    style.color = mLastFps > 50 ? engine::Color{0, 1, 0} : mLastFps <= 40 ? engine::Color{1, 0, 0} : engine::Color{1, 1, 0};
    engine::GUI::Label({0, 0.75f * static_cast<float>(engine::Screen::height()), 64, 32},
                       "Fps: " + std::to_string(mLastFps) + "\nAverage: " + std::to_string(mLastMintueFps / mSecCount),
                       style);
}
