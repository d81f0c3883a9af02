/*
 * Shows or hides a spacer by canvas height, once at the start and again on each orientation change
 * heard. Portrait calls leave the spacer as it was.
 */
#include "foundation/adapt/LandscapeTablePadAdapt.h"

#include "engine/core/GameObject.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/storage/Utils.h"

void LandscapeTablePadAdapt::Start() {
    AdaptMgr* mgr = AdaptMgr::S();
    if (!mgr) return;
    m_listening = mgr;
    mgr->onOrientationChanged.Add(this, &LandscapeTablePadAdapt::OnOrientationChanged);
    OnOrientationChanged(mgr->isPortrait());
}

void LandscapeTablePadAdapt::OnDestroy() {
    if (AdaptMgr* mgr = m_listening.get()) mgr->onOrientationChanged.Remove(this, &LandscapeTablePadAdapt::OnOrientationChanged);
}

void LandscapeTablePadAdapt::OnOrientationChanged(bool isPortrait) {
    if (isPortrait || !m_bottom) return;
    // The comparison is strict: with m_maxWith at 1200, a height of 1200 hides the spacer.
    m_bottom->gameObject()->SetActive(Utils::GetCanvasSize().y > m_maxWith);
}
