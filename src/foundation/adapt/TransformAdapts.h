#pragma once
// Adapters of an element's placement: its rectangle, its transform, its size, and a scale that
// gives way to a tall banner in landscape.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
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

struct TransformAdaptConfig {
    bool updateApply = false;
    bool isActive = false;
    engine::Vector3 localPosition;
    engine::Vector3 localEulerAngles;
    engine::Vector3 localScale;
};

class TransformAdapt : public AdaptBase<TransformAdaptConfig, engine::Transform> {
public:
    bool m_useScale = true;
    bool m_usePosition = true;
    bool m_useRotation = true;

    void ApplyConfig(std::shared_ptr<TransformAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<TransformAdaptConfig> config) override;
    // After every frame's updates, when the current configuration asks for it.
    void LateUpdate() override;
};

struct SizeConfig {
    engine::Vector2 sizeDelta;
};

class SizeAdapt : public AdaptBase<SizeConfig, engine::RectTransform> {
public:
    void ApplyConfig(std::shared_ptr<SizeConfig> config) override;
    void CopyProperty(std::shared_ptr<SizeConfig> config) override;
};

struct ScaleAdHeightAdaptConfig {
    engine::Vector3 localScale;
};

class ScaleAdHeightAdapt : public AdaptBase<ScaleAdHeightAdaptConfig, engine::Transform> {
public:
    // Banners up to this height (canvas units) leave the landscape scale alone.
    static constexpr float kMaxAdHeight = 168;

    void ApplyConfig(std::shared_ptr<ScaleAdHeightAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<ScaleAdHeightAdaptConfig> config) override;
};

}  // namespace ScreenAdapt
