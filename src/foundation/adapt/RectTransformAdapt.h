#pragma once
// An element's rectangle per orientation: its active state, anchors and size, position, rotation,
// scale and pivot, each kind behind its own switch.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct RectTransformAdaptConfig {
    bool useIsActive = false;
    bool isActive = false;
    engine::Vector2 anchorMin;
    engine::Vector2 anchorMax;
    engine::Vector2 sizeDelta;
    engine::Vector3 localPosition;
    engine::Vector3 anchoredPosition;  // z is never applied
    engine::Vector3 localEulerAngles;
    engine::Vector3 localScale;
    engine::Vector2 pivot;
};

class RectTransformAdapt : public AdaptBase<RectTransformAdaptConfig, engine::RectTransform> {
public:
    bool m_useScale = true;
    bool m_useSize = true;
    bool m_usePosition = true;
    bool m_useRotation = true;
    bool m_usePivot = true;

    void ApplyConfig(std::shared_ptr<RectTransformAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<RectTransformAdaptConfig> config) override;
};

}  // namespace ScreenAdapt
