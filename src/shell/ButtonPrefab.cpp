/*
 * Builds two buttons from code: one that carries a green and a blue skin, of which Show leaves one
 * active, and a resume button that switches itself off in Start. Both Build functions attach the
 * component first and then fill its references.
 */
#include "shell/ButtonPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/PopupTemplate.h"
#include "shell/EntryButtonTemplate.h"

// The two skins get opposite states from one flag, so one call cannot leave both shown; a missing
// node is skipped.
void ButtonPrefab::Show(bool green) {
    if (engine::GameObject* go = m_goGreenNode.get()) go->SetActive(green);
    if (engine::GameObject* go = m_goBlueNode.get()) go->SetActive(!green);
}

namespace {

engine::GameObject* Skin(engine::Transform* parent, const char* name, const char* sprite) {
    engine::RectTransform* rt = TemplateFill(name, parent);
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(engine::Sprite::Load(sprite));
    image->set_type(engine::Image::Type::Sliced);
    // Skins ignore raycasts, so taps reach the clear image on the root, which is the button's
    // target graphic whichever skin is active.
    image->raycastTarget = false;
    return rt->gameObject();
}

}  // namespace

ButtonPrefab* ButtonPrefab::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::RectTransform* root = TemplateRect("ButtonPrefab", parent, {360, 130}, pos);
    auto* hit = root->gameObject()->AddComponent<engine::Image>();
    hit->set_color(engine::Color::clear());
    root->gameObject()->AddComponent<engine::Button>()->targetGraphic = hit;
    auto* prefab = root->gameObject()->AddComponent<ButtonPrefab>();
    prefab->m_goGreenNode = Skin(root, "GreenNode", "art/ui/button_green.png");
    prefab->m_goBlueNode = Skin(root, "BlueNode", "art/ui/button_blue.png");
    // Turning blue off here gives the same state as Show(true).
    prefab->m_goBlueNode->SetActive(false);
    return prefab;
}

void ButtonResume::Start() { gameObject()->SetActive(false); }

ButtonResume* ButtonResume::Build(engine::Transform* parent, engine::Vector2 pos) {
    engine::Button* button = EntryButtonTemplate::Root(parent, "ButtonResume", pos, "entry_play");
    auto* resume = button->gameObject()->AddComponent<ButtonResume>();
    resume->m_textResumeTime = EntryButtonTemplate::Caption(button->transform(), "")->gameObject();
    return resume;
}
