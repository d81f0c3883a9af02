/*
 * Builds the default table set from one art folder: the two backgrounds become named picture
 * templates, the three areas plain sprites. File names must match the art exactly, including the
 * spelling "Lanscape".
 */
#include "cardgame/DefaultResources.h"

#include "cardgame/PictureTemplate.h"
#include "engine/render/Sprite.h"

namespace CardGame {

DefaultResources DefaultResources::FromArt()
{
    const std::string dir = "art/tables/table_green/";
    DefaultResources d;
    d.background_portrait = PictureTemplate(engine::Sprite::Load(dir + "Portrait.png"), "Portrait");
    d.background_lanscape = PictureTemplate(engine::Sprite::Load(dir + "Lanscape.png"), "Lanscape");
    d.areaBg = engine::Sprite::Load(dir + "area_bg.png");
    d.areaFoundation = engine::Sprite::Load(dir + "area_foundation.png");
    d.areaHand = engine::Sprite::Load(dir + "area_hand.png");
    return d;
}

}  // namespace CardGame
