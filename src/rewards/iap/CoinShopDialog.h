#pragma once
// Until this dialog comes with its feature it opens nothing and closes at once, so the flow that
// waits for it goes on.
#include <functional>

class CoinShopDialog {
public:
    static void Show(std::function<void()> closeCallback = {}) {
        if (closeCallback) closeCallback();
    }
};
