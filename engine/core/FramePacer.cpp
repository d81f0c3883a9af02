/*
 * Moves the due time on by one period per frame, or restarts it from now when overdue.
 */
#include "engine/core/FramePacer.h"

namespace engine {

FramePacer::FramePacer(double rate, double now) : m_period(1.0 / (rate > 0 ? rate : 60.0)), m_next(now) {}

void FramePacer::FrameStarted(double now) {
    m_next += m_period;
    if (m_next <= now) m_next = now + m_period;
}

}  // namespace engine
