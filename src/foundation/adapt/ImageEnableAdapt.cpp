/*
 * Stores and restores whether an image component is enabled. Only the component is switched, so
 * its game object stays active.
 */
#include "foundation/adapt/ImageEnableAdapt.h"

namespace ScreenAdapt {

void ImageEnableAdapt::ApplyConfig(std::shared_ptr<ImgEnableAdaptConfig> config) {
    if (engine::Image* image = mComponent(); config && image) image->set_enabled(config->enable);
}

void ImageEnableAdapt::CopyProperty(std::shared_ptr<ImgEnableAdaptConfig> config) {
    if (engine::Image* image = mComponent(); config && image) config->enable = image->enabled();
}

}  // namespace ScreenAdapt
