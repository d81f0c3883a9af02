#pragma once
// A grid cell of the theme bag (backgrounds, effects, card backs). The bag's own work completes it;
// the theme guide reads which list position the cell shows.
#include <memory>

#include "engine/core/Component.h"

class ThemeItem;

class BagBaseCell : public engine::Component {
public:
    std::shared_ptr<ThemeItem> themeItem;
    // The item's position in its kind's list.
    int index = -1;
};
