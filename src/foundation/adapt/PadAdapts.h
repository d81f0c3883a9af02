#pragma once
// Room for the banner on tall landscape canvases: two tool-bar buttons sit on the banner's top
// edge, and a spacer below the table shows.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

class AdaptMgr;

class LandscapeControlPadAdapt : public engine::Component {
public:
    engine::Ref<engine::RectTransform> m_transVedio;
    engine::Ref<engine::RectTransform> m_transMagic;
    // Canvas heights above this make room for the banner.
    int m_maxWith = 0;

    void OnOrientationChanged(bool isPortrait);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Ref<AdaptMgr> m_listening;
};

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
