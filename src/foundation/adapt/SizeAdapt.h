/*
 * Declares a size-only adapter for a rectangle.
 */
#pragma once
// An element's size per orientation.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct SizeConfig {
    // Relative to the anchors, so it equals the real size only when the anchors coincide.
    engine::Vector2 sizeDelta;
};

class SizeAdapt : public AdaptBase<SizeConfig, engine::RectTransform> {
public:
    void ApplyConfig(std::shared_ptr<SizeConfig> config) override;
    void CopyProperty(std::shared_ptr<SizeConfig> config) override;
};

}  // namespace ScreenAdapt
