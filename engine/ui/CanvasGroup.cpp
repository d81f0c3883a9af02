/*
 * Answers questions about an object by walking from it to the root and combining the enabled
 * groups met on the way. The three queries share ForGroups and differ just in how they combine:
 * alphas multiply, flags are and-ed, and with no group the results are 1 and true. The interaction
 * stamp lets callers cache such an answer.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
template <class F>
void ForGroups(const GameObject* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || g->isDestroyed() || !g->enabled()) continue;
            f(*g);
            // Tested after the call, so the group that ignores its parents still counts itself.
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject* go) {
    float a = 1;
    ForGroups(go, [&](CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

uint64_t CanvasGroup::interactionStamp() {
    struct Seen {
        const CanvasGroup* group;
        bool interactable, ignoreParents, on;
        bool operator==(const Seen&) const = default;
    };
    struct State {
        long frame = -1;
        uint64_t hierarchy = 0, stamp = 1;
        std::vector<Seen> seen, now;
    };
    static State& s = [] () -> State& {
        static State state;
        PlayerLoop::onResetForTests().Add([] { state = State{}; });
        return state;
    }();
    // Later calls in the same frame return the stored stamp, so a flag changed after the first
    // call shows up in the next frame.
    if (s.frame == Time::frameCount()) return s.stamp;
    s.frame = Time::frameCount();
    s.now.clear();
    // Copies the flags of all groups, disabled ones included, so that switching one on or off
    // differs from the last snapshot.
    for (const CanvasGroup* g : s_all) s.now.push_back({g, g->interactable, g->ignoreParentGroups, !g->isDestroyed() && g->enabled()});
    if (s.hierarchy != GameObject::hierarchyEpoch() || s.now != s.seen) {
        ++s.stamp;
        s.hierarchy = GameObject::hierarchyEpoch();
        // Swapping keeps both vectors' storage for reuse in later frames.
        s.seen.swap(s.now);
    }
    return s.stamp;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
