#pragma once
// Updates its timers every frame with the scaled time step, last to first, so a timer may leave
// the list while it is walked. Timers are shared: one may outlive its place in the list.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/sdk/ZuTimer.h"

class ZuTimerMgr : public engine::Component {
public:
    static ZuTimerMgr* Current() { return current.get(); }

    std::vector<std::shared_ptr<ZuTimer>> timers;

    void AddTimer(std::shared_ptr<ZuTimer> timer);
    void RemoveTimer(const ZuTimer* timer);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline engine::Ref<ZuTimerMgr> current;
};
