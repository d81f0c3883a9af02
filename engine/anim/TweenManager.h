#pragma once
// Runs the active tweens once per frame from PlayerLoop::onUpdate. Internal to anim/.
#include <functional>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

class TweenManager {
public:
    static TweenManager& S();
    void Add(const TweenPtr& t);
    void Update();
    // Tweens (not nested in a sequence) that match, in start order.
    std::vector<TweenPtr> Matching(const std::function<bool(const Tween&)>& pred) const;
    size_t activeCount() const;
    void KillAllSilently();

private:
    TweenManager();
    std::vector<TweenPtr> m_active;
    std::vector<TweenPtr> m_added;
    bool m_updating = false;
};

}  // namespace engine
