/*
 * Binds a one-value config to the shared adapter base by overriding its apply and copy steps for a
 * camera.
 */
#pragma once
// A camera's orthographic size per orientation.
#include "engine/render/Camera.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct CameraAdaptConfig {
    float orthographicSize = 0;
};

class CameraAdapt : public AdaptBase<CameraAdaptConfig, engine::Camera> {
public:
    void ApplyConfig(std::shared_ptr<CameraAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<CameraAdaptConfig> config) override;
};

}  // namespace ScreenAdapt
