#pragma once
// What the UI manager asks of a page's main component as it is pushed and popped.
#include <functional>

class UIPage {
public:
    virtual ~UIPage() = default;
    // Plays the entry animation and calls finishedCallback when it ends.
    virtual void PageWillAppearAnimated(std::function<void()> finishedCallback) = 0;
    virtual void PageDidAppear() = 0;
    virtual void PageWillDisappearAnimated(std::function<void()> finishedCallback) = 0;
    virtual void PageDidDisappear() = 0;
};
