/*
 * Applies and captures an object's active state and local position, rotation and scale. A config
 * marked updateApply is also written again on each LateUpdate.
 */
#include "foundation/adapt/TransformAdapt.h"

#include "engine/core/GameObject.h"

namespace ScreenAdapt {

void TransformAdapt::ApplyConfig(std::shared_ptr<TransformAdaptConfig> config) {
    engine::Transform* t = mComponent();
    if (!config || !t) return;
    // Not behind a switch, unlike the three below, so every apply sets the active state.
    gameObject()->SetActive(config->isActive);
    if (m_usePosition) t->set_localPosition(config->localPosition);
    if (m_useRotation) t->set_localEulerAngles(config->localEulerAngles);
    if (m_useScale) t->set_localScale(config->localScale);
}

void TransformAdapt::CopyProperty(std::shared_ptr<TransformAdaptConfig> config) {
    engine::Transform* t = mComponent();
    if (!config || !t) return;
    config->isActive = gameObject()->activeSelf();
    config->localPosition = t->localPosition();
    config->localEulerAngles = t->localEulerAngles();
    config->localScale = t->localScale();
}

void TransformAdapt::LateUpdate() {
    std::shared_ptr<TransformAdaptConfig> config = CurrentConfig();
    // Reapplying overrides changes made to the switched values earlier in the frame.
    if (config && config->updateApply) ApplyConfig(config);
}

}  // namespace ScreenAdapt
