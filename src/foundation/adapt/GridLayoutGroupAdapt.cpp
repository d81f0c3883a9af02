/*
 * Carries a grid's layout settings between the live component and a stored config. CopyProperty
 * reads the grid into a config and ApplyConfig writes one back, so the two mirror each other field
 * by field. Both do nothing when the config or the grid is missing.
 */
#include "foundation/adapt/GridLayoutGroupAdapt.h"

namespace ScreenAdapt {

void GridLayoutGroupAdapt::ApplyConfig(std::shared_ptr<GridLayoutGroupAdaptConfig> config) {
    engine::GridLayoutGroup* grid = mComponent();
    if (!config || !grid) return;
    grid->padding = config->padding;
    grid->cellSize = config->cellSize;
    grid->spacing = config->spacing;
    grid->startCorner = config->startCorner;
    grid->startAxis = config->startAxis;
    grid->childAlignment = config->childAlignment;
    grid->constraint = config->constraint;
    grid->constraintCount = config->constraintCount;
}

// A field added here must also go into ApplyConfig, or it is captured and never restored.
void GridLayoutGroupAdapt::CopyProperty(std::shared_ptr<GridLayoutGroupAdaptConfig> config) {
    engine::GridLayoutGroup* grid = mComponent();
    if (!config || !grid) return;
    config->padding = grid->padding;
    config->cellSize = grid->cellSize;
    config->spacing = grid->spacing;
    config->startCorner = grid->startCorner;
    config->startAxis = grid->startAxis;
    config->childAlignment = grid->childAlignment;
    config->constraint = grid->constraint;
    config->constraintCount = grid->constraintCount;
}

}  // namespace ScreenAdapt
