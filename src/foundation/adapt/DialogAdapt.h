#pragma once
// Stretches a dialog's panel to its parent's height, less a margin, when the screen is landscape and
// the panel's own height would not fit; otherwise the panel is centred at that height.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AdaptMgr;

class DialogAdapt : public engine::Component {
public:
    float m_maxHeight = 0;
    float m_margin = 0;

    void OnOrientationChanged(bool isPortrait);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<AdaptMgr> m_listening;
};
