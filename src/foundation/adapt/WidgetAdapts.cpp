/*
 * Transfers widget settings field by field between a configuration and the component its adapter
 * is bound to. ApplyConfig goes from configuration to component and CopyProperty goes back, over
 * the same set of fields, so a configuration that was just copied can be applied without changing
 * these settings. A null configuration or component turns either call into a no-op. TermCaseAdapt
 * and CallbackAdapt do more than store values: one makes the text localize again, the other only
 * fires an event.
 */
#include "foundation/adapt/WidgetAdapts.h"

namespace ScreenAdapt {

// There are no per-field switches, so all seven values are overwritten on each apply. A field left
// at its default is written too: an untouched minParticleSize sets the component's to 0. Fill a
// configuration, for instance with CopyProperty, before applying it.
void ParticleAdapt::ApplyConfig(std::shared_ptr<ParticleConfig> config) {
    engine::ParticleSystem* ps = mComponent();
    if (!config || !ps) return;
    ps->shapeScale = config->shapScale;
    ps->minParticleSize = config->minParticleSize;
    ps->startLifetime = config->startLifetime;
    ps->emissionRateOverTime = config->emissionRateOverTime;
    ps->forceOverLifetimeX = config->forceOverLifetimeX;
    ps->forceOverLifetimeY = config->forceOverLifetimeY;
    ps->forceOverLifetimeZ = config->forceOverLifetimeZ;
}

// Reads back exactly the fields ApplyConfig writes. A field added to one method belongs in the
// other as well, or a copied configuration would apply a default in its place.
void ParticleAdapt::CopyProperty(std::shared_ptr<ParticleConfig> config) {
    engine::ParticleSystem* ps = mComponent();
    if (!config || !ps) return;
    config->shapScale = ps->shapeScale;
    config->minParticleSize = ps->minParticleSize;
    config->startLifetime = ps->startLifetime;
    config->forceOverLifetimeX = ps->forceOverLifetimeX;
    config->forceOverLifetimeY = ps->forceOverLifetimeY;
    config->forceOverLifetimeZ = ps->forceOverLifetimeZ;
    config->emissionRateOverTime = ps->emissionRateOverTime;
}

void GridLayoutGroupAdapt::ApplyConfig(std::shared_ptr<GridLayoutGroupAdaptConfig> config) {
    engine::GridLayoutGroup* grid = mComponent();
    if (!config || !grid) return;
    grid->padding = config->padding;
    grid->cellSize = config->cellSize;
    grid->spacing = config->spacing;
    grid->startCorner = config->startCorner;
    grid->startAxis = config->startAxis;
    grid->childAlignment = config->childAlignment;
    // The mode and its count travel together, because the count has a meaning only beside a
    // constraint that fixes columns or rows.
    grid->constraint = config->constraint;
    grid->constraintCount = config->constraintCount;
}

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

// Zeros are written like any other number, so an untouched configuration replaces all sizes and
// the priority with 0 rather than leaving the element's own values in force.
void LayoutElementAdapt::ApplyConfig(std::shared_ptr<LayoutElementConfig> config) {
    engine::LayoutElement* le = mComponent();
    if (!config || !le) return;
    le->minWidth = config->minWidth;
    le->minHeight = config->minHeight;
    le->flexibleWidth = config->flexibleWidth;
    le->flexibleHeight = config->flexibleHeight;
    le->preferredWidth = config->preferredWidth;
    le->preferredHeight = config->preferredHeight;
    le->layoutPriority = config->layoutPriority;
}

void LayoutElementAdapt::CopyProperty(std::shared_ptr<LayoutElementConfig> config) {
    engine::LayoutElement* le = mComponent();
    if (!config || !le) return;
    config->minWidth = le->minWidth;
    config->minHeight = le->minHeight;
    config->flexibleWidth = le->flexibleWidth;
    config->flexibleHeight = le->flexibleHeight;
    config->preferredWidth = le->preferredWidth;
    config->preferredHeight = le->preferredHeight;
    config->layoutPriority = le->layoutPriority;
}

void TextAdapt::ApplyConfig(std::shared_ptr<TextConfig> config) {
    engine::Text* text = mComponent();
    if (!config || !text) return;
    text->set_fontSize(config->fontSize);
    // These two limits bound automatic resizing, but nothing here switches that resizing on or
    // off; they are only stored on the text.
    text->resizeTextMaxSize = config->maxSize;
    text->resizeTextMinSize = config->minSize;
    text->set_alignment(config->alignment);
    text->set_lineSpacing(config->lineSpacing);
}

void TextAdapt::CopyProperty(std::shared_ptr<TextConfig> config) {
    engine::Text* text = mComponent();
    if (!config || !text) return;
    config->fontSize = text->fontSize();
    config->maxSize = text->resizeTextMaxSize;
    config->minSize = text->resizeTextMinSize;
    config->lineSpacing = text->lineSpacing();
    config->alignment = text->alignment();
}

// Both directions are set on each apply, so a configuration with both flags false stops scrolling
// altogether.
void ScrollRectAdapt::ApplyConfig(std::shared_ptr<ScrollRectConfig> config) {
    if (engine::ScrollRect* view = mComponent(); config && view) {
        view->vertical = config->vertical;
        view->horizontal = config->horizontal;
    }
}

void ScrollRectAdapt::CopyProperty(std::shared_ptr<ScrollRectConfig> config) {
    if (engine::ScrollRect* view = mComponent(); config && view) {
        config->vertical = view->vertical;
        config->horizontal = view->horizontal;
    }
}

// Switches the image component, not its game object, so the object's active state and its other
// components are left as they are.
void ImageEnableAdapt::ApplyConfig(std::shared_ptr<ImgEnableAdaptConfig> config) {
    if (engine::Image* image = mComponent(); config && image) image->set_enabled(config->enable);
}

void ImageEnableAdapt::CopyProperty(std::shared_ptr<ImgEnableAdaptConfig> config) {
    if (engine::Image* image = mComponent(); config && image) config->enable = image->enabled();
}

// Only the orthographic size is handled; the projection mode is not touched, and a camera in
// perspective does not use this value.
void CameraAdapt::ApplyConfig(std::shared_ptr<CameraAdaptConfig> config) {
    if (engine::Camera* camera = mComponent(); config && camera) camera->set_orthographicSize(config->orthographicSize);
}

void CameraAdapt::CopyProperty(std::shared_ptr<CameraAdaptConfig> config) {
    if (engine::Camera* camera = mComponent(); config && camera) config->orthographicSize = camera->orthographicSize();
}

// Resolution and match value are replaced as a pair, since the canvas scale is computed from both.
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

void TermCaseAdapt::ApplyConfig(std::shared_ptr<TermCaseConfig> config) {
    if (engine::Localize* localize = mComponent(); config && localize) {
        // The modifier has to be stored before OnLocalize runs; in the reverse order that call
        // would still find the old modifier.
        localize->PrimaryTermModifier = config->Modifier;
        localize->OnLocalize(true);
    }
}

// Reading the modifier back does not localize the text again.
void TermCaseAdapt::CopyProperty(std::shared_ptr<TermCaseConfig> config) {
    if (engine::Localize* localize = mComponent(); config && localize) config->Modifier = localize->PrimaryTermModifier;
}

// Nothing is written to the component; it is only checked for presence. The event fires on every
// apply, even with the same configuration as before, so its listeners must cope with repeated
// calls.
void CallbackAdapt::ApplyConfig(std::shared_ptr<CallbackAdaptConfig> config) {
    if (config && mComponent()) config->changeCallback.Invoke(config->param);
}

}  // namespace ScreenAdapt
