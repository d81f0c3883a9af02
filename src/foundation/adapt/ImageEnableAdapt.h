#pragma once
// An image switched on or off per orientation.
#include "engine/ui/Image.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct ImgEnableAdaptConfig {
    bool enable = false;
};

class ImageEnableAdapt : public AdaptBase<ImgEnableAdaptConfig, engine::Image> {
public:
    void ApplyConfig(std::shared_ptr<ImgEnableAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<ImgEnableAdaptConfig> config) override;
};

}  // namespace ScreenAdapt
