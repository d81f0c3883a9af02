/*
 * Applies a stored scale, shrunk in landscape when the banner is too tall.
 */
#include "foundation/adapt/ScaleAdHeightAdapt.h"

#include "foundation/adapt/AdaptNative.h"

namespace ScreenAdapt {

void ScaleAdHeightAdapt::ApplyConfig(std::shared_ptr<ScaleAdHeightAdaptConfig> config) {
    engine::Transform* t = mComponent();
    if (!config || !t) return;
    if (!IsLandscape()) {
        t->set_localScale(config->localScale);
        return;
    }
    const float h = AdaptNative::AdHeight();
    // A banner of 210 gives 168 / 210 = 0.8 of the stored scale; at 168 or below the current scale
    // stays untouched.
    if (h > kMaxAdHeight) t->set_localScale(config->localScale * (kMaxAdHeight / h));
}

void ScaleAdHeightAdapt::CopyProperty(std::shared_ptr<ScaleAdHeightAdaptConfig> config) {
    if (engine::Transform* t = mComponent(); config && t) config->localScale = t->localScale();
}

}  // namespace ScreenAdapt
