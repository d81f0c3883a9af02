/*
 * Moves a layout element's sizes and priority to and from a stored config. The two methods cover
 * the same seven fields and return early when the config or the element is missing.
 */
#include "foundation/adapt/LayoutElementAdapt.h"

namespace ScreenAdapt {

// Writes every field without a switch, so a config never filled in sets all sizes and the priority
// to 0.
void LayoutElementAdapt::ApplyConfig(std::shared_ptr<LayoutElementConfig> config) {
    engine::LayoutElement* le = mComponent();
    if (!config || !le) return;
    le->minWidth = config->minWidth;
    le->minHeight = config->minHeight;
    le->flexibleWidth = config->flexibleWidth;
    le->flexibleHeight = config->flexibleHeight;
    le->preferredWidth = config->preferredWidth;
    le->preferredHeight = config->preferredHeight;
    le->layoutPriority = config->layoutPriority;
}

void LayoutElementAdapt::CopyProperty(std::shared_ptr<LayoutElementConfig> config) {
    engine::LayoutElement* le = mComponent();
    if (!config || !le) return;
    config->minWidth = le->minWidth;
    config->minHeight = le->minHeight;
    config->flexibleWidth = le->flexibleWidth;
    config->flexibleHeight = le->flexibleHeight;
    config->preferredWidth = le->preferredWidth;
    config->preferredHeight = le->preferredHeight;
    config->layoutPriority = le->layoutPriority;
}

}  // namespace ScreenAdapt
