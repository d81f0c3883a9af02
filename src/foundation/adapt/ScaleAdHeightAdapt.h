#pragma once
// A scale per orientation that, in landscape, gives way to a banner taller than 168 units.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct ScaleAdHeightAdaptConfig {
    engine::Vector3 localScale;
};

class ScaleAdHeightAdapt : public AdaptBase<ScaleAdHeightAdaptConfig, engine::Transform> {
public:
    // Banners up to this height (canvas units) leave the landscape scale alone.
    static constexpr float kMaxAdHeight = 168;

    void ApplyConfig(std::shared_ptr<ScaleAdHeightAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<ScaleAdHeightAdaptConfig> config) override;
};

}  // namespace ScreenAdapt
