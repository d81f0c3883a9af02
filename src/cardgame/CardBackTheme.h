/*
 * Pairs a card back's full picture with its thumbnail.
 */
#pragma once
#include "cardgame/CardTheme.h"

namespace CardGame {

class CardBackTheme : public Theme {
public:
    SpritePtr resource;
    SpritePtr thumbnail;
};

}  // namespace CardGame
