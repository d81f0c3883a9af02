/*
 * Measures the panel once in Awake, then switches it between stretched and centred on each
 * orientation event.
 */
#include "foundation/adapt/DialogAdapt.h"

#include "engine/core/GameObject.h"
#include "foundation/adapt/AdaptMgr.h"

void DialogAdapt::Awake() {
    mComponent = dynamic_cast<engine::RectTransform*>(transform());
    // Must be read before the first apply, since stretching changes the height.
    if (mComponent) m_maxHeight = mComponent->rect().height;
    AdaptMgr* mgr = AdaptMgr::S();
    if (!mgr) return;
    m_listening = mgr;
    mgr->onOrientationChanged.Add(this, &DialogAdapt::OnOrientationChanged);
    OnOrientationChanged(mgr->isPortrait());
}

void DialogAdapt::OnDestroy() {
    if (AdaptMgr* mgr = m_listening.get()) mgr->onOrientationChanged.Remove(this, &DialogAdapt::OnOrientationChanged);
}

void DialogAdapt::OnOrientationChanged(bool isPortrait) {
    engine::RectTransform* rt = mComponent.get();
    if (!rt) return;
    auto* parent = dynamic_cast<engine::RectTransform*>(rt->parent());
    const float margin = static_cast<float>(m_margin);
    // With a height of 900 and a margin of 60, a landscape parent 950 high is below 960, so the
    // panel stretches to 950 - 60 = 890.
    const bool stretch = !isPortrait && parent && parent->rect().height < m_maxHeight + margin;
    if (stretch) {
        rt->set_anchorMin({rt->anchorMin().x, 0});
        rt->set_anchorMax({rt->anchorMax().x, 1});
        rt->set_sizeDelta({rt->sizeDelta().x, -margin});
    } else {
        rt->set_anchorMin({rt->anchorMin().x, 0.5f});
        rt->set_anchorMax({rt->anchorMax().x, 0.5f});
        // With both anchors at the same y, sizeDelta.y is the height itself.
        rt->set_sizeDelta({rt->sizeDelta().x, m_maxHeight});
    }
}
