#pragma once
// A layout element's minimum, flexible and preferred sizes and its priority per orientation.
#include "engine/ui/LayoutElement.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct LayoutElementConfig {
    float minWidth = 0;
    float minHeight = 0;
    float flexibleWidth = 0;
    float flexibleHeight = 0;
    float preferredWidth = 0;
    float preferredHeight = 0;
    int layoutPriority = 0;
};

class LayoutElementAdapt : public AdaptBase<LayoutElementConfig, engine::LayoutElement> {
public:
    void ApplyConfig(std::shared_ptr<LayoutElementConfig> config) override;
    void CopyProperty(std::shared_ptr<LayoutElementConfig> config) override;
};

}  // namespace ScreenAdapt
