/*
 * Stores and restores which directions a scroll view allows. The two flags are independent, so
 * both or neither may be set; a missing config or view changes nothing.
 */
#include "foundation/adapt/ScrollRectAdapt.h"

namespace ScreenAdapt {

void ScrollRectAdapt::ApplyConfig(std::shared_ptr<ScrollRectConfig> config) {
    if (engine::ScrollRect* view = mComponent(); config && view) {
        view->vertical = config->vertical;
        view->horizontal = config->horizontal;
    }
}

void ScrollRectAdapt::CopyProperty(std::shared_ptr<ScrollRectConfig> config) {
    if (engine::ScrollRect* view = mComponent(); config && view) {
        config->vertical = view->vertical;
        config->horizontal = view->horizontal;
    }
}

}  // namespace ScreenAdapt
