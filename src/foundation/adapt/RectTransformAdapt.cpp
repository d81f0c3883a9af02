/*
 * Captures an element's rectangle into a config and applies it back. Capturing takes every kind of
 * value, while applying obeys the component's switches, so a switch can be turned on later and
 * find its values already stored.
 */
#include "foundation/adapt/RectTransformAdapt.h"

#include "engine/core/GameObject.h"

namespace ScreenAdapt {

void RectTransformAdapt::ApplyConfig(std::shared_ptr<RectTransformAdaptConfig> config) {
    engine::RectTransform* rt = mComponent();
    if (!config || !rt) return;
    // This switch sits in the config, so one orientation can control the active state while the
    // other leaves it alone.
    if (config->useIsActive) gameObject()->SetActive(config->isActive);
    if (m_useSize) {
        // Anchors go with the size under one switch, because a size delta is measured against the
        // anchors.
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
    // Records the state but leaves useIsActive as it was.
    config->isActive = gameObject()->activeSelf();
    config->anchorMin = rt->anchorMin();
    config->anchorMax = rt->anchorMax();
    config->sizeDelta = rt->sizeDelta();
    config->localPosition = rt->localPosition();
    config->anchoredPosition = {rt->anchoredPosition().x, rt->anchoredPosition().y, 0};
    config->localEulerAngles = rt->localEulerAngles();
    config->localScale = rt->localScale();
    config->pivot = rt->pivot();
}

}  // namespace ScreenAdapt
