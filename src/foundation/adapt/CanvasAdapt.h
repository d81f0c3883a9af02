#pragma once
// A canvas scaler's reference resolution and match weight per orientation.
#include "engine/core/Math.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct CanvasAdaptConfig {
    engine::Vector2 referenceResolution;
    float matchWidthOrHeight = 0;  // 0 width ... 1 height
};

class CanvasAdapt : public AdaptBase<CanvasAdaptConfig, engine::CanvasScaler> {
public:
    void ApplyConfig(std::shared_ptr<CanvasAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<CanvasAdaptConfig> config) override;
};

}  // namespace ScreenAdapt
