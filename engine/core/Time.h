#pragma once
// Frame time, advanced once per frame by the player loop from a clock given from outside.
namespace engine {

class Time {
public:
    static float time() { return static_cast<float>(s_time); }
    static float unscaledTime() { return static_cast<float>(s_unscaledTime); }
    static double timeAsDouble() { return s_time; }
    static double unscaledTimeAsDouble() { return s_unscaledTime; }
    static float deltaTime() { return s_deltaTime; }
    static float unscaledDeltaTime() { return s_unscaledDeltaTime; }
    static float timeScale() { return s_timeScale; }
    static void set_timeScale(float s) { s_timeScale = s < 0 ? 0 : s; }
    static float realtimeSinceStartup() { return static_cast<float>(s_realtime); }
    static double realtimeSinceStartupAsDouble() { return s_realtime; }
    static long frameCount() { return s_frameCount; }
    // Longest frame step the game sees; a longer real gap (a stall, the debugger) is cut to this.
    static constexpr float maximumDeltaTime = 1.f / 3.f;

private:
    friend class PlayerLoop;
    // `longest`: the longest step this frame may take, longer than maximumDeltaTime when the loop
    // rested on purpose (so what counts time sees the whole rest).
    static void Advance(double realDelta, double longest = maximumDeltaTime);
    static void ResetForTests();
    static inline double s_time = 0, s_unscaledTime = 0, s_realtime = 0;
    static inline float s_deltaTime = 0, s_unscaledDeltaTime = 0, s_timeScale = 1;
    static inline long s_frameCount = 0;
};

}  // namespace engine
