/*
 * Fit scales the panel to its parent's size; it runs at Start, on orientation changes, and from
 * LateUpdate when the parent's size differs from the last one fitted.
 */
#include "foundation/ui/PopupPanelFit.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptMgr.h"

void PopupPanelFit::Awake() {
    m_adaptMgr = AdaptMgr::S();
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Add(this, &PopupPanelFit::OnOrientationChanged);
}

void PopupPanelFit::OnDestroy() {
    if (AdaptMgr* adapt = m_adaptMgr.get()) adapt->onOrientationChanged.Remove(this, &PopupPanelFit::OnOrientationChanged);
}

void PopupPanelFit::LateUpdate() {
    auto* parent = dynamic_cast<engine::RectTransform*>(transform()->parent());
    if (parent && !(parent->rect().size() == m_fittedRoom)) Fit();
}

void PopupPanelFit::Fit() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    auto* parent = rt ? dynamic_cast<engine::RectTransform*>(rt->parent()) : nullptr;
    if (!parent) return;
    const engine::Rect own = rt->rect(), room = parent->rect();
    // Recorded before the size check, so an empty panel is not retried every frame.
    m_fittedRoom = room.size();
    if (own.width <= 0 || own.height <= 0) return;
    // An 860 x 820 panel in a 1080 x 600 room gets min(1, 1.21, 0.70) = 0.70; the 1 prevents
    // enlarging.
    const float s = std::min({1.f, room.width * (1 - margin) / own.width, room.height * (1 - margin) / own.height});
    if (s > 0) rt->set_localScale({s, s, 1});
}
