/*
 * Adds up frame time and fires the callback when the interval is reached; a one-shot timer then
 * leaves the current manager.
 */
#include "platform/sdk/ZuTimer.h"

#include "platform/sdk/ZuTimerMgr.h"

void ZuTimer::Update(float dt) {
    duration += dt;
    if (!(interval <= duration)) return;
    if (timeoutDelegate) timeoutDelegate(*this);
    if (!repeated)
        Invalid();
    else
        duration -= interval;
}

void ZuTimer::Invalid() {
    timeoutDelegate = nullptr;
    if (ZuTimerMgr* mgr = ZuTimerMgr::Current()) mgr->RemoveTimer(this);
}
