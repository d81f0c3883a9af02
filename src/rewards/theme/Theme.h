#pragma once
// The player's theme ownership and selection ("Theme_" keys): one list per kind (backgrounds,
// effects, win animations, card faces, card backs) built from the catalogue and what the player owns,
// choosing, buying win animations, unlocking card faces card by card, the free bag items, the badges,
// and the push of the selection into the card table's store. It keeps the base's notices, so the day
// and version notices DataMgr sends it do nothing.
//
// Stored item texts are read entry by entry: an entry whose look is outside the card model's array,
// whose status is not 1..3 or whose look is already listed is dropped, so a damaged restore never
// indexes past an array; a single-choice kind always ends with exactly one chosen item.
#include <array>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/data/DataMgr.h"
#include "foundation/services/ThemeItemInfos.h"
#include "rewards/theme/ThemeItem.h"

namespace CardGame {
class Card;
}

class Theme : public DataMgr::GameData {
public:
    template <class T>
    using ItemList = std::vector<std::shared_ptr<T>>;
    using Details = ThemeItemCardFace::Details;

    static constexpr const char* kPrefix = "Theme_";
    // The theme bag's pages: backgrounds, effects, card faces, card backs, win animations.
    static constexpr int kBagPages = 5;
    // The kinds the bag item generator gives in its first eleven runs: background, effect, card back.
    static constexpr std::array<int, 11> bagItemIndex = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1};

    Theme() = default;

    // "Theme_" + name.
    static std::string Key(const std::string& name);
    // "Background", "Effect", "WinAnimation", "CardFace", "CardBack".
    static std::string KindName(ThemeItem::ItemType type);

    const ItemList<ThemeItemBackground>& GetAllBackgrounds();
    const ItemList<ThemeItemEffect>& GetAllEffects();
    const ItemList<ThemeItemWinAnimation>& GetAllWinAnimations();
    const ItemList<ThemeItemCardFace>& GetAllCardFaces();
    const ItemList<ThemeItemCardBack>& GetAllCardBacks();

    // The first Selected item, or null.
    ThemeItemBackground* GetSelectedBackground();
    ThemeItemEffect* GetSelectedEffect();
    ThemeItemCardBack* GetSelectedCardBack();
    ThemeItemCardFace* GetSelectedCardFace();
    // Every Selected win animation in list order (empty: none).
    std::vector<ThemeItemWinAnimation*> GetSelectedWinAnimations();
    std::vector<ThemeItem*> GetAllLockedBackgrounds();
    std::vector<ThemeItem*> GetAllLockedEffects();
    std::vector<ThemeItem*> GetAllLockedCardBacks();

    // Only a Normal or NewAvailable item can be chosen; then save, push and RefreshTheme.
    void SetSelectedBackground(ThemeItemBackground* item);
    void SetSelectedEffect(ThemeItemEffect* item);
    void SetSelectedCardBack(ThemeItemCardBack* item);
    // forceUnlock lets a Locked face be chosen (its first unlocked card).
    void SetSelectedCardFace(ThemeItemCardFace* item, bool forceUnlock);
    // Toggles a win animation, buying it when it is the first locked one; false only when coins are short.
    bool SetSelectedWinAnimation(ThemeItemWinAnimation* item);
    // Buys the next card of the face being unlocked; false only when coins are short. usingCardIndex is
    // the card unlocked, -1 when nothing was.
    bool UnlockCardFace(ThemeItemCardFace* item, int& usingCardIndex);

    // List position of the win animation to play at the next win; -1 none.
    int forcedWinAnimation() const;
    void set_forcedWinAnimation(int v);
    // The item at that position; null for -1 or a position outside the list.
    ThemeItemWinAnimation* GetSpecifiedWinAnimation();
    void ClearSpecifiedWinAnimation() { set_forcedWinAnimation(-1); }

    // Gives one free background, effect or card back (NewAvailable); null when all are owned.
    ThemeItem* GeneratorNewBagItem();

    bool GetBackgroundsHasNew();
    bool GetEffectHasNew();
    bool GetCardBackHasNew();
    bool GetWinAnimationsHasNew();
    bool GetCardFaceHasNew();
    // The theme button's badge: a new background, effect or card back.
    bool GetThemeHasNewV();

    // Push the selection into the card table's store (no save, no message).
    void SyncBackgroundData();
    void SyncEffectData();
    void SyncCardBackData();
    void SyncCardFaceData();
    void SyncWinAnimationData();
    void SyncAllData();

    // The interface colours of the selected background, or null.
    const UITheme::ThemeInfo* GetUIThemeInfo();

    int randomBagItemIndex() const;
    void set_randomBagItemIndex(int v);
    // The in-game bag's last page; a stored value outside 0..kBagPages - 1 reads as 0.
    int lastThemePageIndex() const;
    void set_lastThemePageIndex(int v);

    std::string GetUserItemsInfo(ThemeItem::ItemType type) const;
    void SetUserItemsInfo(ThemeItem::ItemType type, const std::string& text);

    // The unlock details: two five-digit radix-64 groups, cards 0..29 then 30..51. A text of another
    // length or with a character outside the alphabet reads as nothing unlocked.
    static std::string EncodeUnlockedDetails(const Details& details);
    static Details DecodeUnlockedDetails(const std::string& text);

    // The face being unlocked, its count and its shared array.
    int m_unlockingCardFaceIndex = 1;
    int m_unlockingCardFaceUnlockedNums = 0;
    std::shared_ptr<Details> m_unlockingCardFaceUnlockedDetails = std::make_shared<Details>();
    // Candidate cards while an unlock picks one.
    std::vector<int> m_listCardsIndex;

private:
    template <class T>
    ItemList<T> LoadUserItems(const std::vector<std::string>& orders);
    template <class T>
    void SaveUserItems(const ItemList<T>& list);
    template <class T>
    static T* FirstSelected(const ItemList<T>& list);
    template <class T>
    static std::vector<ThemeItem*> Locked(const ItemList<T>& list);
    template <class T>
    void SelectSingle(const ItemList<T>& list, T* item);
    template <class T>
    static void KeepOneSelected(ItemList<T>& list);

    void LoadCurrentCardFaceUnlockedInfo();
    void SaveCurrentCardFaceUnlockedInfo();
    int CardFacePrice(int position, int unlockedNums) const;
    // The card to unlock from the round in play; -1 when none qualifies.
    int randomIndex();
    void AddUnlockCard(const std::list<CardGame::Card*>& cards, bool isLast, bool isFaceUp, int len);
    bool TryRandomIndex(int& index);
    static void SendRefresh(int kind);

    std::optional<ItemList<ThemeItemBackground>> m_backgrounds;
    std::optional<ItemList<ThemeItemEffect>> m_effects;
    std::optional<ItemList<ThemeItemWinAnimation>> m_winAnimations;
    std::optional<ItemList<ThemeItemCardFace>> m_cardFaces;
    std::optional<ItemList<ThemeItemCardBack>> m_cardBacks;
};
