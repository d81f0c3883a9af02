#pragma once

namespace CardGame {

// The card table's display settings. Not stored here: the game scene copies the player's options in.
class Setting {
public:
    enum class CardSize { Medium = 0, Large = 1 };
    enum class AnimationSpeed { Slow = 0, Normal = 1, Fast = 2 };
    enum class Hand { Left = 0, Right = 1 };
    // Names a changed option in the settings message and in the table's setting reload.
    enum class Type { CardSize = 0, AnimationSpeed = 1, Hand = 2, Hint = 3 };

    CardSize cardSize = CardSize::Medium;
    AnimationSpeed animationSpeed = AnimationSpeed::Normal;
    Hand hand = Hand::Right;
};

}  // namespace CardGame
