#pragma once
// The base of the card table's theme records (CardFaceTheme, CardBackTheme, TableTheme, EffectTheme,
// AnimationTheme): plain data the catalogue is built from. Not the theme store's Theme of rewards/theme/.
#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

namespace CardGame {

using SpritePtr = std::shared_ptr<engine::Sprite>;

class Theme {
public:
    enum class Type { CardFace = 0, CardBack = 1, TableBg = 2, TableEffect = 3, WinAnimation = 4 };

    // What the theme store's items refer to.
    std::string id;
};

}  // namespace CardGame
