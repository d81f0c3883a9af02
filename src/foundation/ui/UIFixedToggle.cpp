/*
 * Records toggles in one shared list as they start; disabling one clears the listeners of its
 * group's entries and removes them, along with entries whose toggle is destroyed.
 */
#include "foundation/ui/UIFixedToggle.h"

#include <algorithm>

void UIFixedToggle::Start() {
    engine::Toggle::Start();
    s_currentToggles.emplace_back(this);
}

void UIFixedToggle::OnDisable() {
    engine::ToggleGroup* mine = group();
    std::erase_if(s_currentToggles, [mine](const engine::Ref<UIFixedToggle>& ref) {
        UIFixedToggle* t = ref.get();
        if (!t) return true;  // destroyed: nothing to clear
        if (t->group() != mine) return false;
        t->onValueChanged.Clear();
        return true;
    });
    engine::Toggle::OnDisable();
}
