#pragma once
// Shrinks a popup's panel, whole, so it fits inside its dialog with a margin; a panel laid out for
// the portrait reference then still fits a landscape screen. Follows orientation changes, and the
// dialog's size, which the banner inset changes a little after them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class AdaptMgr;

class PopupPanelFit : public engine::Component {
public:
    float margin = 0.04f;  // of the dialog's height and width, on each side together

    void Awake() override;
    void Start() override { Fit(); }
    void LateUpdate() override;
    void OnDestroy() override;
    void Fit();

private:
    void OnOrientationChanged(bool) { Fit(); }
    engine::Ref<AdaptMgr> m_adaptMgr;
    engine::Vector2 m_fittedRoom{-1, -1};
};
