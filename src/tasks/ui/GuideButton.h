#pragma once
// Marks a control as the target of the guides of one tag. The guide registry and its finger come
// with the guides' own work; until then a target only carries its tag.
#include <string>

#include "engine/core/Component.h"

class GuideButton : public engine::Component {
public:
    std::string guideTag;
};
