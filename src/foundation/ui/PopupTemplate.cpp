/*
 * These helpers build popup object trees in code. TemplateRect is the base for children,
 * TemplateFill stretches one over its parent, and the bar, button and panel helpers add images and
 * controls on top. PopupTemplateRoot and TemplateRow start trees of their own and leave them
 * inactive and without a parent.
 */
#include "foundation/ui/PopupTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/render/Sprite.h"
#include "engine/loc/Localization.h"
#include "foundation/adapt/FixBanner.h"
#include "foundation/services/LocalizationMgr.h"
#include "foundation/ui/PopupPanelFit.h"
#include "foundation/ui/UIMgr.h"

engine::RectTransform* PopupTemplateRoot(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);  // woken by whoever instantiates it
    auto* root = go->AddComponent<engine::RectTransform>();
    // With the anchors in opposite corners, sizeDelta is the difference from the parent's size, so
    // zero means exactly as large.
    root->SetAnchors({0, 0}, {1, 1});
    root->set_sizeDelta({0, 0});
    auto* canvas = go->AddComponent<engine::Canvas>();
    // A nested canvas follows its parent's sorting unless this is set, and the layer below would
    // have no effect.
    canvas->overrideSorting = true;
    canvas->set_sortingLayerName(UIMgr::kPopupLayer);
    return root;
}

engine::RectTransform* TemplateRect(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                    engine::Vector2 pos) {
    auto* go = engine::GameObject::Create(name);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetParent(parent, false);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return rt;
}

engine::RectTransform* TemplateRow(const std::string& name, float height) {
    auto* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Both anchors lie on the parent's top edge, so the width stretches while sizeDelta.y is the
    // real height. The pivot at the top makes anchored y the position of the row's top edge, which
    // is how a table stacks rows downwards from 0.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->set_pivot({0.5f, 1});
    rt->set_sizeDelta({0, height});
    return rt;
}

engine::RectTransform* TemplateFill(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rt = TemplateRect(name, parent, {0, 0}, {0, 0});
    rt->SetAnchors({0, 0}, {1, 1});
    return rt;
}

engine::Slider* TemplateBar(const std::string& name, engine::Transform* parent, engine::Vector2 size, engine::Vector2 pos,
                            const std::string& fillPath, float inset) {
    engine::RectTransform* track = TemplateRect(name, parent, size, pos);
    auto* trackImage = track->gameObject()->AddComponent<engine::Image>();
    trackImage->set_sprite(engine::Sprite::Load("art/ui/bar_track.png"));
    trackImage->set_type(engine::Image::Type::Sliced);
    trackImage->raycastTarget = false;
    engine::RectTransform* fillArea = TemplateFill("FillArea", track);
    // The inset is the total for both sides: 8 leaves 4 on each edge, so a 300 x 40 track gets a
    // 292 x 32 fill area.
    fillArea->set_sizeDelta({-inset, -inset});
    engine::RectTransform* fill = TemplateRect("Fill", fillArea, {0, 0}, {0, 0});
    // Both x anchors start at the left edge, which gives the fill no width at value 0.
    fill->SetAnchors({0, 0}, {0, 1});  // the slider moves the right edge
    auto* fillImage = fill->gameObject()->AddComponent<engine::Image>();
    fillImage->set_sprite(engine::Sprite::Load(fillPath));
    fillImage->set_type(engine::Image::Type::Sliced);
    fillImage->raycastTarget = false;
    auto* slider = track->gameObject()->AddComponent<engine::Slider>();
    slider->fillRect = fill;
    slider->set_interactable(false);
    // Sets the empty state without calling value listeners.
    slider->SetValueWithoutNotify(0);
    return slider;
}

engine::Button* TemplateButton(engine::RectTransform* rt, engine::Color color) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->set_color(color);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    // The button tints this image for its states, and the image is also what receives the taps.
    button->targetGraphic = image;
    return button;
}

engine::Button* TemplateCaptionButton(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                                      engine::Vector2 pos, engine::Color color, const std::string& text, int fontSize,
                                      engine::Text** caption) {
    engine::RectTransform* rt = TemplateRect(name, parent, size, pos);
    engine::Button* button = TemplateButton(rt, color);
    // The label fills the button but takes no taps itself, so they reach the button's image
    // beneath.
    engine::Text* label = TemplateLabel(TemplateFill("ButtonTitle", rt), text, fontSize, engine::Color::white(), true);
    if (caption) *caption = label;
    return button;
}

engine::RectTransform* TemplatePanel(engine::RectTransform* root, engine::Vector2 size) {
    // The order matters: siblings are drawn in the order they are added, so the mask must come
    // before the panel to lie behind it. Later children of the panel are drawn above both.
    KeepClearOfBanner(root);
    TemplateFill("Mask", root)->gameObject()->AddComponent<engine::Image>()->set_color(PopupColors::kDim);
    engine::RectTransform* panel = TemplateRect("Panel", root, size, {0, 0});
    panel->gameObject()->AddComponent<engine::Image>()->set_color(PopupColors::kPanel);
    // The requested size stays the layout size; the fit changes only the scale, so children keep
    // their positions relative to the panel.
    panel->gameObject()->AddComponent<PopupPanelFit>();
    return panel;
}

void KeepClearOfBanner(engine::RectTransform* root) {
    // A null root is ignored, and a repeated call does not add a second FixBanner.
    if (root && !root->gameObject()->GetComponent<FixBanner>()) root->gameObject()->AddComponent<FixBanner>();
}

engine::Button* TemplateCloseButton(engine::RectTransform* panel, engine::Vector2 pos) {
    return TemplateCaptionButton("ButtonClose", panel, {96, 96}, pos, PopupColors::kGrey, "X", 52);
}

// Each early return leaves the text with the font it already has, as does a font that GetFont
// cannot supply. TemplateLabel calls this while building, so a label made before the languages are
// loaded keeps its font until someone calls this again.
void ApplyLanguageFont(engine::Text* text) {
    // Before the translations are in, there is no language to follow.
    if (!text || engine::Localization::languages().empty()) return;
    // The mapping is a replaceable function that may be unset, and it may also give no name for a
    // language.
    if (!LocalizationMgr::languageDefaultFontName) return;
    const auto fontName = LocalizationMgr::languageDefaultFontName(engine::Localization::CurrentLanguage());
    if (!fontName) return;
    if (auto font = LocalizationMgr::S().GetFont(*fontName)) text->set_font(font);
}
