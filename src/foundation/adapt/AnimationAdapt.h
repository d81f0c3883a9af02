#pragma once
// One clip holds both poses: its start is the portrait one, its end the landscape one.
#include <string>

#include "engine/anim/Animator.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct AnimationAdaptConfig {};

class AnimationAdapt : public AdaptBase<AnimationAdaptConfig, engine::Animator> {
public:
    std::string m_animName;

    void OnOrientationChanged(bool isPortrait) override;
};

}  // namespace ScreenAdapt
