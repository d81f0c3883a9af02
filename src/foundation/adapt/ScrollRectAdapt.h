#pragma once
// The directions a scroll view scrolls in, per orientation.
#include "engine/ui/ScrollRect.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct ScrollRectConfig {
    bool vertical = false;
    bool horizontal = false;
};

class ScrollRectAdapt : public AdaptBase<ScrollRectConfig, engine::ScrollRect> {
public:
    void ApplyConfig(std::shared_ptr<ScrollRectConfig> config) override;
    void CopyProperty(std::shared_ptr<ScrollRectConfig> config) override;
};

}  // namespace ScreenAdapt
