/*
 * Wraps a sprite in a closure that builds a new, inactive image object on each call. Sprite and
 * name are captured by value, so the template does not depend on the caller's variables.
 */
#include "cardgame/PictureTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace CardGame {

UITemplate PictureTemplate(SpritePtr sprite, const std::string& name)
{
    // Without a sprite the template is empty, which callers can test before calling it.
    if (!sprite) return {};
    return [sprite, name]() -> engine::GameObject* {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(false);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->set_sizeDelta({sprite->rect().width, sprite->rect().height});
        auto* image = go->AddComponent<engine::Image>();
        image->set_sprite(sprite);
        image->raycastTarget = false;
        return go;
    };
}

}  // namespace CardGame
