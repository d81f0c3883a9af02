#pragma once
// Fades, locks or lets clicks through a whole subtree of interface elements.
#include <cstdint>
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
    // Raised when what IsInteractable answers may have changed since the last frame: a group's
    // flags, a group added, removed, enabled or disabled, a parent or an active flag changed. The
    // flags are public fields, so it looks at every group, once a frame at most: controls that
    // follow the groups each frame keep their answer while it stays, instead of walking up.
    static uint64_t interactionStamp();

    // Every group alive: its fields change the picture without a setter, so the frame loop reads them.
    static const std::vector<CanvasGroup*>& all() { return s_all; }
    CanvasGroup() { s_all.push_back(this); }
    ~CanvasGroup() override { std::erase(s_all, this); }

private:
    static inline std::vector<CanvasGroup*> s_all;
};

}  // namespace engine
