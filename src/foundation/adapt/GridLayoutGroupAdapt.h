/*
 * Declares the settings one orientation stores for a grid, and the adapter that moves them in and
 * out of the grid through the two overrides.
 */
#pragma once
// A grid's padding, cells, spacing, order and constraint per orientation.
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TextAnchor.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

// An untouched config fills rows from the upper left with no fixed row or column count.
struct GridLayoutGroupAdaptConfig {
    engine::RectOffset padding;
    engine::Vector2 cellSize;
    engine::Vector2 spacing;
    engine::GridLayoutGroup::Corner startCorner = engine::GridLayoutGroup::Corner::UpperLeft;
    engine::GridLayoutGroup::Axis startAxis = engine::GridLayoutGroup::Axis::Horizontal;
    engine::TextAnchor childAlignment = engine::TextAnchor::UpperLeft;
    engine::GridLayoutGroup::Constraint constraint = engine::GridLayoutGroup::Constraint::Flexible;
    // Travels with constraint, so change the two together.
    int constraintCount = 0;
};

class GridLayoutGroupAdapt : public AdaptBase<GridLayoutGroupAdaptConfig, engine::GridLayoutGroup> {
public:
    void ApplyConfig(std::shared_ptr<GridLayoutGroupAdaptConfig> config) override;
    void CopyProperty(std::shared_ptr<GridLayoutGroupAdaptConfig> config) override;
};

}  // namespace ScreenAdapt
