#pragma once
// Sprite sets are indexed by the card view (numbers by value, suits by suit number, heads by value - 10).
#include <vector>

#include "cardgame/CardTheme.h"
#include "engine/core/Math.h"

namespace CardGame {

class CardFaceTheme : public Theme {
public:
    struct CardFaceBg { SpritePtr resource; };
    struct CardNum { std::vector<SpritePtr> resources; };
    struct CardNumLarge { std::vector<SpritePtr> resources; };
    struct CardSuit {
        std::vector<SpritePtr> mainSuitResources;
        std::vector<SpritePtr> subSuitResources;
        std::vector<SpritePtr> headBlackResources;  // J, Q, K; empty: the main suit stands in
        std::vector<SpritePtr> headRedResources;
    };
    struct CardSuitLarge { std::vector<SpritePtr> subSuitResources; };
    struct CardColor {
        engine::Color redColor{0.78f, 0.16f, 0.16f, 1};
        engine::Color blackColor{0.11f, 0.11f, 0.13f, 1};
    };

    CardFaceBg cardFace;
    CardNum cardNum;
    CardNumLarge cardNumLarge;
    CardSuit cardSuit;
    CardSuitLarge cardSuitLarge;
    CardColor cardColor;
    SpritePtr thumbnail;
};

}  // namespace CardGame
