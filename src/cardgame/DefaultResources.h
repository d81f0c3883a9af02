#pragma once
#include "cardgame/CardTheme.h"
#include "foundation/ui/UITemplate.h"

namespace CardGame {

// The table resources a table theme without a bundle uses.
class DefaultResources {
public:
    UITemplate background_portrait;
    UITemplate background_lanscape;
    SpritePtr areaBg;
    SpritePtr areaFoundation;
    SpritePtr areaHand;

    // The default set drawn by the art generator (the green table).
    static DefaultResources FromArt();
};

}  // namespace CardGame
