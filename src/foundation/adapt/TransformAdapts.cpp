/*
 * Carries placement values between configurations and an element's rectangle or transform. In each
 * adapter ApplyConfig writes a configuration to the component and CopyProperty reads the component
 * back into one; both do nothing when either side is null. The m_use switches limit only what is
 * applied, while CopyProperty ignores them. TransformAdapt can also reapply its current
 * configuration every frame.
 */
#include "foundation/adapt/TransformAdapts.h"

#include "engine/core/GameObject.h"
#include "foundation/adapt/AdaptNative.h"

namespace ScreenAdapt {

void RectTransformAdapt::ApplyConfig(std::shared_ptr<RectTransformAdaptConfig> config) {
    engine::RectTransform* rt = mComponent();
    if (!config || !rt) return;
    // The active state changes only when the configuration opts in, whereas TransformAdapt sets it
    // on every apply. CopyProperty records isActive but leaves useIsActive as it was.
    if (config->useIsActive) gameObject()->SetActive(config->isActive);
    if (m_useSize) {
        rt->set_anchorMin(config->anchorMin);
        rt->set_anchorMax(config->anchorMax);
        rt->set_sizeDelta(config->sizeDelta);
    }
    if (m_usePosition) rt->set_anchoredPosition({config->anchoredPosition.x, config->anchoredPosition.y});
    if (m_useRotation) rt->set_localEulerAngles(config->localEulerAngles);
    if (m_useScale) rt->set_localScale(config->localScale);
    if (m_usePivot) rt->set_pivot(config->pivot);
}

void RectTransformAdapt::CopyProperty(std::shared_ptr<RectTransformAdaptConfig> config) {
    engine::RectTransform* rt = mComponent();
    if (!config || !rt) return;
    config->isActive = gameObject()->activeSelf();
    config->anchorMin = rt->anchorMin();
    config->anchorMax = rt->anchorMax();
    config->sizeDelta = rt->sizeDelta();
    config->localPosition = rt->localPosition();
    // The rectangle's anchored position has two axes, so z is filled with 0.
    config->anchoredPosition = {rt->anchoredPosition().x, rt->anchoredPosition().y, 0};
    config->localEulerAngles = rt->localEulerAngles();
    config->localScale = rt->localScale();
    config->pivot = rt->pivot();
}

void TransformAdapt::ApplyConfig(std::shared_ptr<TransformAdaptConfig> config) {
    engine::Transform* t = mComponent();
    if (!config || !t) return;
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

// Running after the updates lets the configuration win over a move made in the same frame. The
// reapply goes through ApplyConfig, so the m_use switches still count and the active state is set
// again as well.
void TransformAdapt::LateUpdate() {
    std::shared_ptr<TransformAdaptConfig> config = CurrentConfig();
    if (config && config->updateApply) ApplyConfig(config);
}

void SizeAdapt::ApplyConfig(std::shared_ptr<SizeConfig> config) {
    if (engine::RectTransform* rt = mComponent(); config && rt) rt->set_sizeDelta(config->sizeDelta);
}

void SizeAdapt::CopyProperty(std::shared_ptr<SizeConfig> config) {
    if (engine::RectTransform* rt = mComponent(); config && rt) config->sizeDelta = rt->sizeDelta();
}

void ScaleAdHeightAdapt::ApplyConfig(std::shared_ptr<ScaleAdHeightAdaptConfig> config) {
    engine::Transform* t = mComponent();
    if (!config || !t) return;
    // Outside landscape the configured scale goes in unchanged and the banner height is not asked
    // for.
    if (!IsLandscape()) {
        t->set_localScale(config->localScale);
        return;
    }
    const float h = AdaptNative::AdHeight();
    // The scale shrinks in proportion to the excess height: at 210 the factor is 168 / 210 = 0.8.
    // At exactly 168 nothing is written. The test also keeps the divisor above zero.
    if (h > kMaxAdHeight) t->set_localScale(config->localScale * (kMaxAdHeight / h));
}

void ScaleAdHeightAdapt::CopyProperty(std::shared_ptr<ScaleAdHeightAdaptConfig> config) {
    if (engine::Transform* t = mComponent(); config && t) config->localScale = t->localScale();
}

}  // namespace ScreenAdapt
