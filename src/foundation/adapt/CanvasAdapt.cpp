/*
 * Carries the scaler's two settings between config and component, in either direction. Both are
 * written together because the match weight is relative to the reference resolution; a missing
 * config or scaler changes nothing.
 */
#include "foundation/adapt/CanvasAdapt.h"

namespace ScreenAdapt {

void CanvasAdapt::ApplyConfig(std::shared_ptr<CanvasAdaptConfig> config) {
    if (engine::CanvasScaler* scaler = mComponent(); config && scaler) {
        scaler->referenceResolution = config->referenceResolution;
        scaler->matchWidthOrHeight = config->matchWidthOrHeight;
    }
}

void CanvasAdapt::CopyProperty(std::shared_ptr<CanvasAdaptConfig> config) {
    if (engine::CanvasScaler* scaler = mComponent(); config && scaler) {
        config->referenceResolution = scaler->referenceResolution;
        config->matchWidthOrHeight = scaler->matchWidthOrHeight;
    }
}

}  // namespace ScreenAdapt
