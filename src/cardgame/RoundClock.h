#pragma once
// The clock of a round, the same on both tables: one update entry of the timer hands each frame's seconds
// to the round, which decides whether they count.
#include <functional>
#include <utility>

#include "foundation/core/Timer.h"

namespace CardGame {

// Posts the entry and keeps its id; without a timer nothing changes.
inline void StartRoundClock(int& id, std::function<void(float)> onSeconds)
{
    if (Tessel::Timer* timer = Tessel::Timer::S())
        id = timer->Post2Update(std::move(onSeconds));
}

// Cancels the entry and marks the id free. Through the entry itself: a round destroyed while the
// application quits must not create a timer.
inline void CancelRoundClock(int& id)
{
    if (id == -1)
        return;
    if (auto* item = Tessel::Timer::TimeItem::GetTimeItemByID(id))
        item->Cancel();
    id = -1;
}

} // namespace CardGame
