#pragma once
// On a tall landscape canvas the tool bar's video and wand buttons sit on the banner's top edge.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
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
