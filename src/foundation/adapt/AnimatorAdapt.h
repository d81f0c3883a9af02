#pragma once
// An animator's parameters and state per orientation.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct AnimatorAdaptConfig {
    // "type|name|value": int, float, bool or trigger (no value); the type in any case.
    std::vector<std::string> animParams;
    std::string animName;
    float startTime = 0;
};

class AnimatorAdapt : public AdaptBase<AnimatorAdaptConfig, engine::Animator> {
public:
    void ApplyConfig(std::shared_ptr<AnimatorAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<AnimatorAdaptConfig> config) override;
};

}  // namespace ScreenAdapt
