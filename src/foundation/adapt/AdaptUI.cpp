#include "foundation/adapt/AdaptUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
    const auto& shown = isPortrait ? m_portraitLayoutGroups : m_landscapeLayoutGroups;
    const auto& hidden = isPortrait ? m_landscapeLayoutGroups : m_portraitLayoutGroups;
    for (const LayoutGroupCell& cell : shown) {
        engine::Transform* container = cell.container.get();
        if (!container) continue;
        container->gameObject()->SetActive(true);
        for (const auto& ref : cell.elements) {
            engine::Transform* element = ref.get();
            if (!element) continue;
            element->SetParent(container, false);
            element->SetAsLastSibling();
        }
    }
    for (const LayoutGroupCell& cell : hidden)
        if (engine::Transform* container = cell.container.get()) container->gameObject()->SetActive(false);
}
