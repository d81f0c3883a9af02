/*
 * Lifts two buttons to the banner's height on tall landscape canvases and registers for
 * orientation changes to repeat it.
 */
#include "foundation/adapt/LandscapeControlPadAdapt.h"

#include "engine/core/GameObject.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/adapt/AdaptNative.h"
#include "foundation/storage/Utils.h"

void LandscapeControlPadAdapt::Awake() {
    AdaptMgr* mgr = AdaptMgr::S();
    if (!mgr) return;
    m_listening = mgr;
    mgr->onOrientationChanged.Add(this, &LandscapeControlPadAdapt::OnOrientationChanged);
    OnOrientationChanged(mgr->isPortrait());
}

void LandscapeControlPadAdapt::OnDestroy() {
    // Unregisters through the manager kept by Awake, and skips it if that one is gone.
    if (AdaptMgr* mgr = m_listening.get()) mgr->onOrientationChanged.Remove(this, &LandscapeControlPadAdapt::OnOrientationChanged);
}

void LandscapeControlPadAdapt::OnOrientationChanged(bool isPortrait) {
    if (isPortrait) return;
    // With m_maxWith at 1200, a canvas 1536 high gives the banner height, while 1200 or less gives
    // 0.
    const float y = Utils::GetCanvasSize().y > m_maxWith ? AdaptNative::AdHeight() : 0.f;
    for (engine::RectTransform* button : {m_transVedio.get(), m_transMagic.get()})
        if (button) button->set_anchoredPosition({button->anchoredPosition().x, y});
}
