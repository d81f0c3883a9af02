/*
 * Places each child by its index, the first at the parent's centre and the others further out in
 * the direction m_type selects. Left runs towards +x: with m_offset 50 its third child sits at x =
 * 100.
 */
#include "foundation/ui/AutomaticLayout.h"

#include "engine/ui/RectTransform.h"

void AutomaticLayout::SetLayout() {
    engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(t->GetChild(i));
        // A skipped child still uses up its index.
        if (!child) continue;
        child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        child->set_pivot({0.5f, 0.5f});
        const float d = m_offset * static_cast<float>(i);
        switch (m_type) {
            case LayoutType::Left: child->set_anchoredPosition({d, 0}); break;
            case LayoutType::Right: child->set_anchoredPosition({-d, 0}); break;
            case LayoutType::Top: child->set_anchoredPosition({0, -d}); break;
            case LayoutType::Bottom: child->set_anchoredPosition({0, d}); break;
        }
    }
}
