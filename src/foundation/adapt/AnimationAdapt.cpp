/*
 * Poses the object by sampling one named clip at its start or its end, without playing it.
 */
#include "foundation/adapt/AnimationAdapt.h"

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

namespace ScreenAdapt {

void AnimationAdapt::OnOrientationChanged(bool isPortrait) {
    AdaptBase::OnOrientationChanged(isPortrait);
    engine::Animator* animator = mComponent();
    if (!animator || !animator->runtimeAnimatorController()) return;
    for (const engine::ClipPtr& clip : animator->runtimeAnimatorController()->animationClips()) {
        // The first clip with the name wins; without a match the pose stays as the base handler
        // left it.
        if (!clip || clip->name() != m_animName) continue;
        clip->SampleAnimation(gameObject(), isPortrait ? 0.f : clip->length());
        return;
    }
}

}  // namespace ScreenAdapt
