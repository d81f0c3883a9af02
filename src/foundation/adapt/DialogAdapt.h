#pragma once
// Stretches a dialog's panel to its parent's height, less a margin, when the screen is landscape and
// the panel's own height would not fit; otherwise the panel is centred at that height.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class AdaptMgr;

class DialogAdapt : public engine::Component {
public:
    int m_margin = 60;
    // The panel's height as laid out, read when the adapter comes to life.
    float m_maxHeight = 0;
    engine::Ref<engine::RectTransform> mComponent;

    void OnOrientationChanged(bool isPortrait);

    // Measures and applies at once, so a landscape dialog never shows a frame at its full height.
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<AdaptMgr> m_listening;
};
