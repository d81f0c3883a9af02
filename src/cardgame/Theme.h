#pragma once
// The theme records of the card table: plain data the catalogue is built from. Sprite sets are
// indexed by the card view (numbers by value, suits by suit number, heads by value - 10).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/ui/UITemplate.h"

namespace engine {
class AnimationClip;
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

class CardBackTheme : public Theme {
public:
    SpritePtr resource;
    SpritePtr thumbnail;
};

class TableTheme : public Theme {
public:
    // A background set: the defaults when abName is empty, else the bundle of that name.
    class TableBg {
    public:
        std::string abName;

        // By the orientation in force: "Portrait" or "Lanscape" (bundle), else the default templates.
        // Empty when the bundle or its asset is missing.
        UITemplate bgResource() const;
        SpritePtr areaBgResource() const;
        SpritePtr areaIconFoundationResource() const;
        SpritePtr areaIconHandResource() const;
    };

    SpritePtr thumbnail;
    TableBg tableBg;
};

class EffectTheme : public Theme {
public:
    SpritePtr thumbnail;
    UITemplate resource;  // empty: no table effect
    std::string abName;        // carried, not used
    std::string resourceName;  // carried, not used
};

class AnimationTheme : public Theme {
public:
    SpritePtr thumbnail;
    std::shared_ptr<engine::AnimationClip> resource;  // null: the falling win show
};

// A picture wrapped as a template: an inactive root with an image of the sprite's native size.
UITemplate PictureTemplate(SpritePtr sprite, const std::string& name);

}  // namespace CardGame
