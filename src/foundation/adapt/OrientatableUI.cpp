#include "foundation/adapt/OrientatableUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/adapt/OrientationMgr.h"

void OrientatableUI::Start() {
    OrientationMgr* mgr = OrientationMgr::S();
    if (!mgr) return;
    m_listening = mgr;
    mgr->onOrientationChanged.Add(this, &OrientatableUI::OnOrientationChangeCallback);
    OnOrientationChangeCallback(mgr->isPortrait());
}

void OrientatableUI::OnDestroy() {
    if (OrientationMgr* mgr = m_listening.get())
        mgr->onOrientationChanged.Remove(this, &OrientatableUI::OnOrientationChangeCallback);
}

void OrientatableUI::OnOrientationChangeCallback(bool isPortrait) {
    const auto& shown = isPortrait ? m_portraitLayoutGroups : m_landscapeLayoutGroups;
    const auto& hidden = isPortrait ? m_landscapeLayoutGroups : m_portraitLayoutGroups;
    // A cell that names no container, or a missing element, is skipped rather than failing the rest.
    for (const LayoutGroupCell& cell : shown) {
        engine::Transform* container = cell.container.get();
        if (!container) continue;
        container->gameObject()->SetActive(true);
        for (const auto& ref : cell.elements)
            if (engine::Transform* element = ref.get()) {
                element->SetParent(container, false);
                element->SetAsLastSibling();
            }
    }
    for (const LayoutGroupCell& cell : hidden)
        if (engine::Transform* container = cell.container.get()) container->gameObject()->SetActive(false);
}
