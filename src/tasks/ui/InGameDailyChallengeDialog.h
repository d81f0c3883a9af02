#pragma once
#include <functional>
class InGameDailyChallengeDialog {
public:
    static void Show(std::function<void()> callBack) { if (callBack) callBack(); }
};
