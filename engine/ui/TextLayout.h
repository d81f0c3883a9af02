#pragma once
// Lays a text out in a rectangle: rich-text tags (<color=#rrggbb>, <color=name>, <size=n>, <b>,
// <i>), inline pictures for "#name#" tags, word wrapping (and between CJK characters), alignment
// and vertical truncation. Sizes are canvas units; glyphs are rasterised at pixelScale times
// their size so they stay sharp on screen.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextSettings {
    Font* font = nullptr;
    float fontSize = 14;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;
    bool truncate = false;
    float width = 0, height = 0;
    float pixelScale = 1;
    // Resolves "#name#"; null (or a null answer) leaves the tag as written.
    std::function<std::shared_ptr<Sprite>(const std::string&)> picture;
};

struct TextLayoutResult {
    struct Run {
        std::shared_ptr<Texture2D> texture;  // null when only measured
        Rect rect;                           // from the top-left of the rectangle, y down
        bool ownColor = false;
        Color color;
    };
    struct Picture {
        std::shared_ptr<Sprite> sprite;
        Rect rect;
    };
    std::vector<Run> runs;
    std::vector<Picture> pictures;
    float width = 0, height = 0;  // of the laid-out block
    bool fits = true;             // every line inside the rectangle
    bool truncated = false;       // lines left out for want of height
    int lines = 0;
};

TextLayoutResult LayoutText(const std::string& text, const TextSettings& s, bool render);

}  // namespace engine
