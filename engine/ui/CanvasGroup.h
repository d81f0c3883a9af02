#pragma once
// Fades, locks or lets clicks through a whole subtree of interface elements.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of the enabled groups from go upward (stopping after a group that
    // ignores its parents), and whether they all allow interaction / raycasts.
    static float AlphaOf(const GameObject* go);
    static bool IsInteractable(const GameObject* go);
    static bool BlocksRaycasts(const GameObject* go);

    // Every group alive: its fields change the picture without a setter, so the frame loop reads them.
    static const std::vector<CanvasGroup*>& all() { return s_all; }
    CanvasGroup() { s_all.push_back(this); }
    ~CanvasGroup() override { std::erase(s_all, this); }

private:
    static inline std::vector<CanvasGroup*> s_all;
};

}  // namespace engine
