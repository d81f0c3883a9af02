/*
 * Moves a text's font size, best-fit limits, alignment and line spacing to and from a stored
 * config.
 */
#include "foundation/adapt/TextAdapt.h"

namespace ScreenAdapt {

// There are no per-field switches, so fill the config first: an untouched one sets the font size
// and both limits to 0.
void TextAdapt::ApplyConfig(std::shared_ptr<TextConfig> config) {
    engine::Text* text = mComponent();
    if (!config || !text) return;
    text->set_fontSize(config->fontSize);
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

}  // namespace ScreenAdapt
