#pragma once
// Moves groups of interface elements between a portrait and a landscape container. Each
// orientation's cells list every element it needs: elements are never moved back.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/adapt/LayoutGroupCell.h"

class AdaptMgr;

class AdaptUI : public engine::Component {
public:
    using LayoutGroupCell = ::LayoutGroupCell;

    std::vector<LayoutGroupCell> m_portraitLayoutGroups;
    std::vector<LayoutGroupCell> m_landscapeLayoutGroups;

    void OnOrientationChangeCallback(bool isPortrait);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<AdaptMgr> m_listening;
};
