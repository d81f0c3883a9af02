#pragma once
// Turns its canvas scaler's reference resolution with the orientation (the one set up is the
// portrait one) and matches the reference height on screens wider than the reference, else the width.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasScaler;
}
class AdaptMgr;

class OrientatableCanvas : public engine::Component {
public:
    void OnOrientationChangeCallback(bool isPortrait);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::CanvasScaler> m_canvasScaler;
    engine::Vector2 m_defaultCanvasReferenceResolution;
    engine::Ref<AdaptMgr> m_listening;
};
