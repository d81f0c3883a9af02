#pragma once
// Until this dialog comes with its feature it opens nothing and closes at once, so the win chain
// goes on.
#include <functional>

class LevelUpDialog {
public:
    static void Show(int fromLevel, int toLevel, std::function<void()> closeCallback = {}) {
        (void)fromLevel;
        (void)toLevel;
        if (closeCallback) closeCallback();
    }
};
