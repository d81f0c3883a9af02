#pragma once
// What a child asks of the layout group it sits in: to be left out, or a minimum, preferred and
// flexible size, the highest priority among an object's elements counting.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1;   // < 0: not set
    float preferredHeight = -1;
    float flexibleWidth = -1;    // > 0: takes a share of the spare room
    float flexibleHeight = -1;
    float minWidth = -1;  // < 0: not set
    float minHeight = -1;
    int layoutPriority = 1;
};

}  // namespace engine
