/*
 * Swaps an image's picture and resets its tint to white, keeping the alpha; without a picture
 * nothing changes.
 */
#include "tasks/ui/ChallengeArt.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

void SetChallengeSprite(engine::Image* image, const std::string& name) {
    if (!image) return;
    auto sprite = engine::Sprite::Load("art/challenge/" + name + ".png");
    if (!sprite) return;
    image->set_sprite(std::move(sprite));
    image->set_color({1, 1, 1, image->color().a});
}
