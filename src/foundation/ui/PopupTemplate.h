#pragma once
// The pieces every popup template starts from, so dialogs and indicators drawn above the pages build alike.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class Slider;
}  // namespace engine

// The popups' one palette.
namespace PopupColors {
inline constexpr engine::Color kDim{0, 0, 0, 0.6f};
inline constexpr engine::Color kPanel{0.97f, 0.95f, 0.90f, 1};
inline constexpr engine::Color kInk{0.18f, 0.20f, 0.24f, 1};
inline constexpr engine::Color kGreen{0.16f, 0.58f, 0.32f, 1};
inline constexpr engine::Color kGrey{0.55f, 0.55f, 0.58f, 1};
inline constexpr engine::Color kLine{0.80f, 0.77f, 0.70f, 1};
inline constexpr engine::Color kTab{0.86f, 0.83f, 0.76f, 1};
}  // namespace PopupColors

// The template's root: inactive until instantiated, stretched over its parent, on its own canvas in the
// popup sorting layer.
engine::RectTransform* PopupTemplateRoot(const std::string& name);
// A child of the template with its size and anchored position (reference-resolution units).
engine::RectTransform* TemplateRect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                    engine::Vector2 pos);

// Gives the text the current language's font, when the localisation maps it to one (a Japanese
// text needs a font with its glyphs).
void ApplyLanguageFont(engine::Text* text);

// A centred text on the rectangle (an engine::Text or a kind of it), not taking taps.
template <class T = engine::Text>
T* TemplateLabel(engine::RectTransform* rt, const std::string& text, int size, engine::Color color, bool bold) {
    auto* t = rt->gameObject()->AddComponent<T>();
    t->set_text(text);
    t->set_fontSize(size);
    t->set_color(color);
    t->set_alignment(engine::TextAnchor::MiddleCenter);
    if (bold) t->set_fontStyle(engine::FontStyle::Bold);
    t->raycastTarget = false;
    ApplyLanguageFont(t);
    return t;
}
// A button drawn as a plain coloured picture.
engine::Button* TemplateButton(engine::RectTransform* rt, engine::Color color);
// A button with a centred caption; the caption's text comes back in `caption` when asked for.
engine::Button* TemplateCaptionButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                      engine::Vector2 pos, engine::Color color, const std::string& text, int fontSize,
                                      engine::Text** caption = nullptr);
// The dimming mask over the whole screen (it also keeps taps from what lies beneath) and the
// dialog's panel on it; the dialog keeps clear of the banner (KeepClearOfBanner) and the panel
// shrinks to fit what is left.
engine::RectTransform* TemplatePanel(engine::RectTransform* root, engine::Vector2 size);
// The dialog's root (stretched over the screen) ends at the banner's top edge, so what it lays out
// from its bottom, or fits into it, stays above the banner.
void KeepClearOfBanner(engine::RectTransform* root);
// The round "X" at the panel's corner.
engine::Button* TemplateCloseButton(engine::RectTransform* panel, engine::Vector2 pos);
// A rectangle stretched over its parent.
engine::RectTransform* TemplateFill(const std::string& name, engine::Transform* parent);
// An inactive list row of a table view: full width, hanging from the top, `height` tall.
engine::RectTransform* TemplateRow(const std::string& name, float height);
// A bar from 0 to 1 that the player cannot drag: the dark track, and the fill `inset` inside it drawn
// with the sprite at `fillPath`. It starts empty.
engine::Slider* TemplateBar(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                            const std::string& fillPath = "art/ui/bar_fill_exp.png", float inset = 8);
