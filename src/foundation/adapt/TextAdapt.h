#pragma once
// A text's size, best-fit bounds, line spacing and alignment per orientation.
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "foundation/adapt/AdaptBase.h"

namespace ScreenAdapt {

struct TextConfig {
    int fontSize = 0;
    int maxSize = 0;
    int minSize = 0;
    float lineSpacing = 0;
    engine::TextAnchor alignment = engine::TextAnchor::UpperLeft;
};

class TextAdapt : public AdaptBase<TextConfig, engine::Text> {
public:
    void ApplyConfig(std::shared_ptr<TextConfig> config) override;
    void CopyProperty(std::shared_ptr<TextConfig> config) override;
};

}  // namespace ScreenAdapt
