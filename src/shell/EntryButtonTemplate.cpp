/*
 * Builds the common parts of a round entry button, all sized from kSize so that they scale
 * together. Root comes first; NewTag and Caption then attach to the transform of the button it
 * returns.
 */
#include "shell/EntryButtonTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ui/PopupTemplate.h"

namespace EntryButtonTemplate {

engine::Button* Root(engine::Transform* parent, const std::string& name, engine::Vector2 pos, const std::string& icon) {
    engine::RectTransform* root = TemplateRect(name, parent, {kSize, kSize}, pos);
    auto* face = root->gameObject()->AddComponent<engine::Image>();
    face->set_sprite(engine::Sprite::Load("art/ui/entry_face.png"));
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = face;
    // At a size of 180 the icon is 111.6 wide and sits 10.8 above the centre, which leaves room
    // for a caption.
    engine::RectTransform* iconRt = TemplateRect("Icon", root, {kSize * 0.62f, kSize * 0.62f}, {0, kSize * 0.06f});
    auto* iconImage = iconRt->gameObject()->AddComponent<engine::Image>();
    iconImage->set_sprite(engine::Sprite::Load("art/ui/" + icon + ".png"));
    iconImage->set_preserveAspect(true);
    // The icon covers much of the face, so it lets taps through to the face, the button's target
    // graphic.
    iconImage->raycastTarget = false;
    return button;
}

engine::RectTransform* NewTag(engine::Transform* button) {
    // The dot's centre lies 64.8 right of and above the button's centre; with its half width of 24
    // it ends at 88.8, just inside the edge at 90.
    engine::RectTransform* tag = TemplateRect("ImageNewTag", button, {48, 48}, {kSize * 0.36f, kSize * 0.36f});
    auto* image = tag->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(engine::Sprite::Load("art/ui/entry_newtag.png"));
    image->raycastTarget = false;
    return tag;
}

engine::Text* Caption(engine::Transform* button, const std::string& text, int fontSize) {
    engine::RectTransform* rt = TemplateRect("Caption", button, {kSize * 1.3f, 50}, {0, -kSize * 0.36f});
    engine::Text* caption = TemplateLabel(rt, text, fontSize, engine::Color::white(), true);
    return caption;
}

}  // namespace EntryButtonTemplate
