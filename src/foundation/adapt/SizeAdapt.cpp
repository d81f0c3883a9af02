/*
 * Copies an element's size delta to and from a config, leaving anchors and position alone.
 */
#include "foundation/adapt/SizeAdapt.h"

namespace ScreenAdapt {

void SizeAdapt::ApplyConfig(std::shared_ptr<SizeConfig> config) {
    if (engine::RectTransform* rt = mComponent(); config && rt) rt->set_sizeDelta(config->sizeDelta);
}

void SizeAdapt::CopyProperty(std::shared_ptr<SizeConfig> config) {
    if (engine::RectTransform* rt = mComponent(); config && rt) config->sizeDelta = rt->sizeDelta();
}

}  // namespace ScreenAdapt
