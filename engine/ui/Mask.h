#pragma once
// Clips the element's children to its rectangle (the screen-aligned box around it), for drawing
// and for the pointer alike. The element's own graphic is drawn unless showMaskGraphic is off.
#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace engine
