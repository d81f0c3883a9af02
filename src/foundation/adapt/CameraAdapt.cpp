/*
 * Copies the orthographic size from config to camera and back; without a config or a camera both
 * directions do nothing.
 */
#include "foundation/adapt/CameraAdapt.h"

namespace ScreenAdapt {

void CameraAdapt::ApplyConfig(std::shared_ptr<CameraAdaptConfig> config) {
    if (engine::Camera* camera = mComponent(); config && camera) camera->set_orthographicSize(config->orthographicSize);
}

void CameraAdapt::CopyProperty(std::shared_ptr<CameraAdaptConfig> config) {
    if (engine::Camera* camera = mComponent(); config && camera) config->orthographicSize = camera->orthographicSize();
}

}  // namespace ScreenAdapt
