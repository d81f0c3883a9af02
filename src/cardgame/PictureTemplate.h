#pragma once
#include <string>

#include "cardgame/CardTheme.h"
#include "foundation/ui/UITemplate.h"

namespace CardGame {

// A picture wrapped as a template: an inactive root with an image of the sprite's native size.
UITemplate PictureTemplate(SpritePtr sprite, const std::string& name);

}  // namespace CardGame
