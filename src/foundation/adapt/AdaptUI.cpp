/*
 * Subscribes to the container event in Awake and applies the current orientation once in Start.
 * Without a manager in Awake nothing is subscribed, and Start leaves the elements where they are.
 */
#include "foundation/adapt/AdaptUI.h"

#include "foundation/adapt/AdaptMgr.h"

void AdaptUI::Awake() {
    if (AdaptMgr* mgr = AdaptMgr::S()) {
        m_listening = mgr;
        mgr->onContainerOrientationChanged.Add(this, &AdaptUI::OnOrientationChangeCallback);
    }
}

void AdaptUI::Start() {
    if (AdaptMgr* mgr = m_listening.get()) OnOrientationChangeCallback(mgr->isPortrait());
}

void AdaptUI::OnDestroy() {
    if (AdaptMgr* mgr = m_listening.get()) mgr->onContainerOrientationChanged.Remove(this, &AdaptUI::OnOrientationChangeCallback);
}

void AdaptUI::OnOrientationChangeCallback(bool isPortrait) {
    ShowLayoutGroups(m_portraitLayoutGroups, m_landscapeLayoutGroups, isPortrait);
}
