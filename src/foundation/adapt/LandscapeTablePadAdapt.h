#pragma once
// On a tall landscape canvas a spacer below the table makes room for the banner.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"

class AdaptMgr;

class LandscapeTablePadAdapt : public engine::Component {
public:
    int m_maxWith = 0;
    engine::Ref<engine::LayoutElement> m_bottom;

    void OnOrientationChanged(bool isPortrait);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<AdaptMgr> m_listening;
};
