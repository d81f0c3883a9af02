#pragma once
// A timer of the SDK family, updated by ZuTimerMgr. No flow of the game creates one.
#include <functional>

class ZuTimer {
public:
    using OnTimeOut = std::function<void(ZuTimer&)>;

    float interval = 0;  // seconds
    bool repeated = false;
    OnTimeOut timeoutDelegate;
    float duration = 0;  // seconds since the last firing

    // Fires at most once per update; a repeated timer carries the remainder over, another one ends.
    void Update(float dt);
    // Clears the callback and leaves ZuTimerMgr's list.
    void Invalid();
};
