#pragma once
// Tweens and callbacks on one timeline: appended one after another, joined to the last one,
// or inserted at a time. A tween put in a sequence is driven by it, not by the frame loop.
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;

    SequencePtr Append(TweenPtr t);
    SequencePtr Prepend(TweenPtr t);
    // Starts with the tween appended or inserted last.
    SequencePtr Join(TweenPtr t);
    SequencePtr Insert(float at, TweenPtr t);
    SequencePtr AppendInterval(float seconds);
    SequencePtr PrependInterval(float seconds);
    SequencePtr AppendCallback(std::function<void()> f);
    SequencePtr InsertCallback(float at, std::function<void()> f);

protected:
    void Apply(float e, int loop) override;
    void EnterLoop(int loop) override;

private:
    struct Item {
        double start = 0;
        TweenPtr tween;                // or
        std::function<void()> callback;
    };
    double ItemEnd(const Item& i) const;
    void Add(double at, TweenPtr t);
    void Recompute();
    std::vector<Item> m_items;  // kept in start order, stable
    double m_lastStart = 0;     // where the last appended or inserted item began
    double m_time = -1;         // timeline position last applied (-1 before a loop begins)
};

}  // namespace engine
