#pragma once
// An object's active state, position, rotation and scale per orientation; a configuration may ask
// for its values to be held after every frame's updates.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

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

}  // namespace ScreenAdapt
