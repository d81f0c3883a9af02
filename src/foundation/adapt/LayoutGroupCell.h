#pragma once
// One container and the elements it takes when its orientation is shown; shared by AdaptUI and OrientatableUI.
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Transform;
}

struct LayoutGroupCell {
    engine::Ref<engine::Transform> container;
    std::vector<engine::Ref<engine::Transform>> elements;
};

// Shows the cells of the orientation in force, moving their elements in, and hides the other orientation's
// containers. Elements are never moved back.
void ShowLayoutGroups(const std::vector<LayoutGroupCell>& portrait, const std::vector<LayoutGroupCell>& landscape,
                      bool isPortrait);
