/*
 * Swaps between two sets of containers: fills and shows one set, then hides the other.
 */
#include "foundation/adapt/LayoutGroupCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ShowLayoutGroups(const std::vector<LayoutGroupCell>& portrait, const std::vector<LayoutGroupCell>& landscape,
                      bool isPortrait) {
    const auto& shown = isPortrait ? portrait : landscape;
    const auto& hidden = isPortrait ? landscape : portrait;
    // A cell that names no container, or a missing element, is skipped rather than failing the rest.
    for (const LayoutGroupCell& cell : shown) {
        engine::Transform* container = cell.container.get();
        if (!container) continue;
        container->gameObject()->SetActive(true);
        for (const auto& ref : cell.elements)
            if (engine::Transform* element = ref.get()) {
                // Passing false keeps the element's local placement, so it sits relative to the
                // new container.
                element->SetParent(container, false);
                // Moving each to the end in turn gives list order: A, then B, end up as the last
                // two children.
                element->SetAsLastSibling();
            }
    }
    // Runs last, so a container listed for both orientations ends up hidden.
    for (const LayoutGroupCell& cell : hidden)
        if (engine::Transform* container = cell.container.get()) container->gameObject()->SetActive(false);
}
