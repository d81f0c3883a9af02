#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
template <class F>
void ForGroups(const GameObject* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || g->isDestroyed() || !g->enabled()) continue;
            f(*g);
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

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
