#pragma once
#include <functional>
class DailyChallengeDialog {
public:
    static void Show(int lastChallengeType = -1, std::function<void()> callBack = {}) {
        (void)lastChallengeType;
        if (callBack) callBack();
    }
};
