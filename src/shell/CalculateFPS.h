#pragma once
// Samples the frame rate once a second and feeds the lowest average of the device to the
// application record; an optional readout shows the last sample and the average. Samples are timed
// on the engine's real-time clock, so a change of the wall clock (summer time, a clock set back)
// neither makes a sample of about 0, which the record would keep as its lowest for good, nor stops
// the sampling.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/GUI.h"

class CalculateFPS : public engine::Component, public engine::IGUIDrawer {
public:
    static constexpr int64_t kMaxFps = 60;

    // Draw the readout; nothing sets it.
    bool drawOnGUI() const { return m_drawOnGUI; }
    void set_drawOnGUI(bool v) { m_drawOnGUI = v; }

    bool m_bApplicationPause = false;
    int64_t mFrameCount = 0;
    // Real time of the last sample in milliseconds; 0 = none.
    int64_t mLastFrameTime = 0;
    // For the life of the process.
    static inline int64_t mSecCount = 0;
    static inline int64_t mLastFps = 0;
    static inline int64_t mLastMintueFps = 0;

    static int64_t TickToMilliSec(int64_t tick) { return tick / 10000; }
    // The class-wide totals, for tests.
    static void ResetForTests() { mSecCount = mLastFps = mLastMintueFps = 0; }

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;
    void DrawFps();

private:
    static int64_t NowMillis();
    bool m_drawOnGUI = false;
};
