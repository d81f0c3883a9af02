#pragma once
// When the next frame is due, on a clock given in seconds. Frames keep to a steady rate; a frame
// that ran late by more than a whole period starts the schedule again instead of rushing to catch up.
namespace engine {

class FramePacer {
public:
    // rate: frames per second; zero or less means 60, the engine's default.
    explicit FramePacer(double rate, double now = 0);
    // Seconds from `now` until the next frame is due; zero when it is due.
    double WaitBefore(double now) const { return now < m_next ? m_next - now : 0; }
    // A frame starts at `now`: plans the one after it.
    void FrameStarted(double now);
    double period() const { return m_period; }

private:
    double m_period;
    double m_next;
};

}  // namespace engine
