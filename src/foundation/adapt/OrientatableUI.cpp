/*
 * Shows the layout groups of the orientation in force, at the start and on each change the manager
 * announces.
 */
#include "foundation/adapt/OrientatableUI.h"

#include "foundation/adapt/OrientationMgr.h"

void OrientatableUI::Start() {
    OrientationMgr* mgr = OrientationMgr::S();
    if (!mgr) return;
    m_listening = mgr;
    mgr->onOrientationChanged.Add(this, &OrientatableUI::OnOrientationChangeCallback);
    // Applies the present orientation at once, since registering alone would wait for the next
    // announcement.
    OnOrientationChangeCallback(mgr->isPortrait());
}

void OrientatableUI::OnDestroy() {
    if (OrientationMgr* mgr = m_listening.get())
        mgr->onOrientationChanged.Remove(this, &OrientatableUI::OnOrientationChangeCallback);
}

void OrientatableUI::OnOrientationChangeCallback(bool isPortrait) {
    ShowLayoutGroups(m_portraitLayoutGroups, m_landscapeLayoutGroups, isPortrait);
}
