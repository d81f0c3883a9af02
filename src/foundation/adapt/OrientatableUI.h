#pragma once
// AdaptUI's older twin over OrientationMgr, registering and applying on its first frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/adapt/LayoutGroupCell.h"

class OrientationMgr;

class OrientatableUI : public engine::Component {
public:
    using LayoutGroupCell = ::LayoutGroupCell;

    std::vector<LayoutGroupCell> m_portraitLayoutGroups;
    std::vector<LayoutGroupCell> m_landscapeLayoutGroups;

    void OnOrientationChangeCallback(bool isPortrait);

    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<OrientationMgr> m_listening;
};
