#pragma once
// Base of every orientation adapter: the engine's callbacks plus applying one orientation's
// configuration on request (both empty here).
#include "engine/core/Component.h"

namespace ScreenAdapt {

class AdaptBehaviour : public engine::Component {
public:
    virtual void ApplyLandscapeConfig() {}
    virtual void ApplyPortraitConfig() {}
};

}  // namespace ScreenAdapt
