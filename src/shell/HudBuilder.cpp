/*
 * Builds small UI trees in code for the game page. Rect makes, parents and places an object; Label
 * and the two button builders start from it and add their components to the object it returns.
 * Both buttons carry an Image on their root, which gives the tap its area, and a Label child that
 * ignores raycasts so it doesn't take the tap from the button. No state is kept between calls; the
 * caller gets a pointer to the new component to fill in or wire up.
 */
#include "shell/HudBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

engine::RectTransform* HudBuilder::Rect(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin,
                                        engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 size,
                                        engine::Vector2 position)
{
    auto* rt = engine::GameObject::Create(name)->AddComponent<engine::RectTransform>();
    // A null parent is accepted and leaves the new object without one.
    if (parent) rt->SetParent(parent->transform(), false);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->set_pivot(pivot);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(position);
    return rt;
}

engine::Text* HudBuilder::Label(engine::GameObject* parent, const std::string& name, engine::Vector2 anchorMin,
                                engine::Vector2 anchorMax, int fontSize)
{
    // Zero size and offset make the text exactly as large as the span between its anchors, so both
    // anchors at one point would leave it no area.
    engine::RectTransform* rt = Rect(parent, name, anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(fontSize);
    text->set_color({1, 1, 1, 0.92f});
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    text->raycastTarget = false;
    return text;
}

engine::Button* HudBuilder::LabelButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                                        engine::Vector2 size, engine::Vector2 position)
{
    engine::RectTransform* rt = Rect(parent, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, size, position);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->set_color({0, 0, 0, 0.35f});
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    Label(rt->gameObject(), "Label", {0, 0}, {1, 1}, 38)->set_text(text);
    return button;
}

engine::Button* HudBuilder::IconButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                                       const std::string& icon, engine::Vector2 size, engine::Vector2 position)
{
    engine::RectTransform* rt = Rect(parent, name, {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, size, position);
    // Clear: it only gives the tap its area and the press its tint.
    auto* face = rt->gameObject()->AddComponent<engine::Image>();
    face->set_color({1, 1, 1, 0});
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    // The icon is a square of 70% of the button's height, hung from the top edge. A button 200
    // high gets a 140 by 140 icon, and the label's anchors end at 0.3, the remaining 60.
    engine::RectTransform* iconRt = Rect(rt->gameObject(), "Icon", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {size.y * 0.7f, size.y * 0.7f}, {0, 0});
    auto* image = iconRt->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(engine::Sprite::Load("art/ui/" + icon + ".png"));
    image->set_preserveAspect(true);
    image->raycastTarget = false;
    // The press tint goes to the picture, because the face is fully transparent.
    button->targetGraphic = image;
    engine::Text* label = Label(rt->gameObject(), "Label", {0, 0}, {1, 0.3f}, 30);
    label->set_text(text);
    // Best fit sizes the caption to its strip, but not below 18.
    label->set_resizeTextForBestFit(true);
    label->resizeTextMinSize = 18;
    // Readable over light and dark tables alike.
    label->gameObject()->AddComponent<engine::Shadow>()->set_effectColor({0, 0, 0, 0.6f});
    return button;
}
