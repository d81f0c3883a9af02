#pragma once
#include "foundation/core/Timer.h"

namespace CardGame {

// Stops a pending timer entry and marks the id free; safe when the timer is already gone at shutdown.
inline void CancelTimer(int& id)
{
    if (id != -1)
        if (Tessel::Timer* timer = Tessel::Timer::S())
            timer->Cancel(id);
    id = -1;
}

} // namespace CardGame
