#pragma once
#include <functional>
class DailyChallengeDateDialog {
public:
    static void Show(std::function<void()> callBack, float delay) { (void)delay; if (callBack) callBack(); }
};
