#pragma once
// One theme item of one kind: its place in the kind's list, the card-model look it stands for, and
// whether the player owns and chose it.
#include <array>
#include <climits>
#include <memory>
#include <string>

#include "cardgame/CardFaceTheme.h"
#include "cardgame/CardTheme.h"

class ThemeItem {
public:
    enum class ItemType : int { Background = 0, Effect = 1, WinAnimation = 2, CardFace = 3, CardBack = 4, AllThemes = INT_MAX };
    enum class ItemStatus : int { Locked = 0, Normal = 1, Selected = 2, NewAvailable = 3 };

    ThemeItem(int itemIndex, int cardGameThemeIndex) : index(itemIndex), cardGameThemeIndex(cardGameThemeIndex) {}
    virtual ~ThemeItem() = default;

    virtual ItemType itemType() const = 0;
    // A localisation term naming the kind.
    virtual std::string description() const = 0;
    // Null when the look has no picture.
    virtual CardGame::SpritePtr itemThumbnailSprite() const = 0;

    int index = 0;
    // The look's position in the card model's array of this kind.
    int cardGameThemeIndex = 0;
    ItemStatus status = ItemStatus::Locked;
};

class ThemeItemBackground : public ThemeItem {
public:
    using ThemeItem::ThemeItem;
    static constexpr ItemType kType = ItemType::Background;
    static constexpr CardGame::Theme::Type kCardGameType = CardGame::Theme::Type::TableBg;
    ItemType itemType() const override { return kType; }
    std::string description() const override { return "Backgrounds"; }
    CardGame::SpritePtr itemThumbnailSprite() const override;
};

class ThemeItemEffect : public ThemeItem {
public:
    using ThemeItem::ThemeItem;
    static constexpr ItemType kType = ItemType::Effect;
    static constexpr CardGame::Theme::Type kCardGameType = CardGame::Theme::Type::TableEffect;
    ItemType itemType() const override { return kType; }
    std::string description() const override { return "Effect"; }
    CardGame::SpritePtr itemThumbnailSprite() const override;
};

class ThemeItemWinAnimation : public ThemeItem {
public:
    using ThemeItem::ThemeItem;
    static constexpr ItemType kType = ItemType::WinAnimation;
    static constexpr CardGame::Theme::Type kCardGameType = CardGame::Theme::Type::WinAnimation;
    ItemType itemType() const override { return kType; }
    std::string description() const override { return "Animation"; }
    CardGame::SpritePtr itemThumbnailSprite() const override;

    int price = 0;
};

class ThemeItemCardFace : public ThemeItem {
public:
    using Details = std::array<bool, 52>;
    using ThemeItem::ThemeItem;
    static constexpr ItemType kType = ItemType::CardFace;
    static constexpr CardGame::Theme::Type kCardGameType = CardGame::Theme::Type::CardFace;
    ItemType itemType() const override { return kType; }
    std::string description() const override { return "CardFace"; }
    CardGame::SpritePtr itemThumbnailSprite() const override;

    // One flag per card index (suit * 13 + value): the shared in-progress array, else all unlocked.
    Details unlockedDetails() const;
    // Null when the look is missing from the card model.
    const CardGame::CardFaceTheme* cardGameTheme() const;

    // Coins for the next card; 0 for a face that is not being unlocked.
    int price = 0;
    int unlockedNums = 0;
    // The store's in-progress array while this face is the one being unlocked.
    std::shared_ptr<Details> innerUnlockedDetails;
};

class ThemeItemCardBack : public ThemeItem {
public:
    using ThemeItem::ThemeItem;
    static constexpr ItemType kType = ItemType::CardBack;
    static constexpr CardGame::Theme::Type kCardGameType = CardGame::Theme::Type::CardBack;
    ItemType itemType() const override { return kType; }
    std::string description() const override { return "CardBack"; }
    CardGame::SpritePtr itemThumbnailSprite() const override;
};
