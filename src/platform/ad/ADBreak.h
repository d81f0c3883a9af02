#pragma once
// The ad-break overlay over everything, a global control. For now it only comes and goes through
// the open count; the lock timer, the time-scale hold and the tap to cancel come with the ads.
#include <functional>

class ADBreak {
public:
    static void Show(float lockDuration, std::function<void()> manualCancelCallback);
    static void Hide();
};
