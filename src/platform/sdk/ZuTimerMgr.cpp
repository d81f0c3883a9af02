/*
 * Holds the timers and steps them from last to first each frame.
 */
#include "platform/sdk/ZuTimerMgr.h"

#include <algorithm>

#include "engine/core/Time.h"

void ZuTimerMgr::AddTimer(std::shared_ptr<ZuTimer> timer) {
    if (timer) timers.push_back(std::move(timer));
}

void ZuTimerMgr::RemoveTimer(const ZuTimer* timer) {
    auto it = std::find_if(timers.begin(), timers.end(), [timer](const auto& t) { return t.get() == timer; });
    if (it != timers.end()) timers.erase(it);
}

void ZuTimerMgr::Awake() { current.reset(this); }

void ZuTimerMgr::OnDestroy() {
    // Another manager may have become current since, and must stay so.
    if (current.get() == this) current.reset();
}

void ZuTimerMgr::Update() {
    const float dt = engine::Time::deltaTime();
    for (size_t i = timers.size(); i-- > 0;) {
        // With five timers, a callback at index 4 that removes three leaves two, so indexes 3 and
        // 2 are passed over.
        if (i >= timers.size()) continue;  // a callback removed several
        std::shared_ptr<ZuTimer> timer = timers[i];  // kept alive while it runs
        timer->Update(dt);
    }
}
