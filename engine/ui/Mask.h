#pragma once
// Clips the element's children to its rectangle (the screen-aligned box around it), for drawing
// and for the pointer alike. The element's own graphic is drawn unless showMaskGraphic is off.
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Mask : public Component {
public:
    bool showMaskGraphic = true;

    // Every mask alive: showMaskGraphic is a field, so the frame loop reads it.
    static const std::vector<Mask*>& all() { return s_all; }
    Mask() { s_all.push_back(this); }
    ~Mask() override { std::erase(s_all, this); }

private:
    static inline std::vector<Mask*> s_all;
};

}  // namespace engine
