/*
 * Keeps the player's looks as lists that are built on first use, changed in place and saved as
 * text. A getter such as GetAllBackgrounds merges the stored entries with the catalogue order and
 * caches the result, so later calls hand out pointers to the same items. A choice runs in a fixed
 * order: change the status, save the list, push it to the card table, then send RefreshTheme, so a
 * listener finds finished state. Two numbers must not be mixed: index is the place in the player's
 * list, which prices and forcedWinAnimation use, while cardGameThemeIndex is the look in the card
 * model, which selects the interface colours.
 */
#include "rewards/theme/Theme.h"

#include <algorithm>
#include <set>

#include "cardgame/DataMgr.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/ThemeCatalogue.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/theme/ThemeParts.h"

namespace {

using ThemeParts::kCards;

// The scene's catalogue, or the authored one when no scene has made GameDefines.
struct CatalogueView {
    // The members refer to the catalogue itself, so a reference taken through a temporary view
    // outlives the view but not the catalogue behind it.
    const ThemeItemBackgroundInfo& themeBackgroundInfo;
    const ThemeItemEffectInfo& themeEffectInfo;
    const ThemeItemWinAnimationInfo& themeWinAnimationInfo;
    const ThemeItemCardFaceInfo& themeCardFaceInfo;
    const ThemeItemCardBackInfo& themeCardBackInfo;
    const std::vector<UITheme::ThemeInfo>& themeUiInfo;
};

CatalogueView Catalogue() {
    if (const GameDefines* d = GameDefines::S())
        return {d->themeBackgroundInfo, d->themeEffectInfo, d->themeWinAnimationInfo,
                d->themeCardFaceInfo,   d->themeCardBackInfo, d->themeUiInfo};
    const ThemeCatalogue& b = ThemeCatalogue::Builtin();
    return {b.themeBackgroundInfo, b.themeEffectInfo, b.themeWinAnimationInfo,
            b.themeCardFaceInfo,   b.themeCardBackInfo, b.themeUiInfo};
}

// How many looks of a kind the card model has.
int KindSize(ThemeItem::ItemType type) {
    const CardGame::CardGameDefines& d = CardGame::DataMgr::S().cardGameDefines();
    switch (type) {
        case ThemeItem::ItemType::Background: return static_cast<int>(d.tableThemes.size());
        case ThemeItem::ItemType::Effect: return static_cast<int>(d.effectThemes.size());
        case ThemeItem::ItemType::WinAnimation: return static_cast<int>(d.winAnimationThemes.size());
        case ThemeItem::ItemType::CardFace: return static_cast<int>(d.cardFaces.size());
        case ThemeItem::ItemType::CardBack: return static_cast<int>(d.cardBacks.size());
        case ThemeItem::ItemType::AllThemes: break;
    }
    // No look is in range for a size of 0, so a kind without an array would accept no stored
    // entry.
    return 0;
}

// Entry min(i, last); 0 for an empty table.
int Clamped(const std::vector<int>& prices, int i) {
    // The empty case must leave first, because the upper bound would be -1 and std::clamp needs
    // low <= high. With prices {100, 200, 300}, i = 5 gives 300 and i = -2 gives 100.
    if (prices.empty()) return 0;
    return prices[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(prices.size()) - 1))];
}

}  // namespace

std::string Theme::Key(const std::string& name) { return std::string(kPrefix) + name; }

// The names are part of the stored keys, such as "Theme_CardFace", so renaming one would cut
// players off from what they have saved.
std::string Theme::KindName(ThemeItem::ItemType type) {
    switch (type) {
        case ThemeItem::ItemType::Background: return "Background";
        case ThemeItem::ItemType::Effect: return "Effect";
        case ThemeItem::ItemType::WinAnimation: return "WinAnimation";
        case ThemeItem::ItemType::CardFace: return "CardFace";
        case ThemeItem::ItemType::CardBack: return "CardBack";
        case ThemeItem::ItemType::AllThemes: break;
    }
    return "AllThemes";
}

// ---- stored values ----

std::string Theme::GetUserItemsInfo(ThemeItem::ItemType type) const {
    return PlayerPrefsMgr::GetString(Key(KindName(type)), "");
}

void Theme::SetUserItemsInfo(ThemeItem::ItemType type, const std::string& text) {
    PlayerPrefsMgr::SetString(Key(KindName(type)), text, true);
    PlayerPrefsMgr::Save(false);
}

int Theme::forcedWinAnimation() const { return PlayerPrefsMgr::GetInt(Key("forcedWinAnimation"), -1); }
void Theme::set_forcedWinAnimation(int v) {
    PlayerPrefsMgr::SetInt(Key("forcedWinAnimation"), v, true);
    PlayerPrefsMgr::Save(false);
}
int Theme::randomBagItemIndex() const { return PlayerPrefsMgr::GetInt(Key("randomBagItemIndex"), 0); }
void Theme::set_randomBagItemIndex(int v) {
    PlayerPrefsMgr::SetInt(Key("randomBagItemIndex"), v, true);
    PlayerPrefsMgr::Save(false);
}
int Theme::lastThemePageIndex() const {
    // A restored copy can hold any number, and the bag indexes its page toggles with it.
    const int page = PlayerPrefsMgr::GetInt(Key("lastThemePageIndex"), 0);
    return page >= 0 && page < kBagPages ? page : 0;
}
// Stores v unchecked; the range test is in the getter, where 5 reads back as 0.
void Theme::set_lastThemePageIndex(int v) {
    PlayerPrefsMgr::SetInt(Key("lastThemePageIndex"), v, true);
    PlayerPrefsMgr::Save(false);
}

// ---- lists ----

template <class T>
Theme::ItemList<T> Theme::LoadUserItems(const std::vector<std::string>& orders) {
    const int size = KindSize(T::kType);
    ItemList<T> list;
    std::set<int> present;
    const std::string text = GetUserItemsInfo(T::kType);
    // The text is a row of look-status pairs, and their order becomes the list order: "3-2;0-1"
    // puts look 3 at position 0 and look 0 at position 1, if the card model has at least four
    // looks.
    for (std::string_view entry : Utils::Split(text, ';')) {
        const auto parts = Utils::Split(entry, '-');
        int32_t look = 0, status = 0;
        // The count is tested first because parts[1] is read right after it. A bad entry is
        // skipped alone and the rest still load.
        if (parts.size() != 2 || !IntParse::TryParse(parts[0], look) || !IntParse::TryParse(parts[1], status)) continue;
        if (look < 0 || look >= size || status < 1 || status > 3 || present.count(look)) continue;
        // The position counts kept entries only, so a dropped entry leaves no gap and an item's
        // index matches its place in the list.
        auto item = std::make_shared<T>(static_cast<int>(list.size()), look);
        item->status = static_cast<ThemeItem::ItemStatus>(status);
        list.push_back(item);
        present.insert(look);
    }
    // Taken before the next loop because that loop grows the list. A text whose entries were all
    // dropped counts as a first start.
    const bool hadEntry = !list.empty();
    for (const std::string& id : orders) {
        const int look = CardGame::DataMgr::S().GetIndexOfThemeItemId(T::kCardGameType, id);
        // Looks already listed keep their stored place; the missing ones follow in catalogue
        // order. A look added to the catalogue later therefore joins at the end without moving
        // owned items.
        if (look < 0 || present.count(look)) continue;
        auto item = std::make_shared<T>(static_cast<int>(list.size()), look);
        // A first start chooses the first catalogue look.
        item->status = !hadEntry && list.empty() ? ThemeItem::ItemStatus::Selected : ThemeItem::ItemStatus::Locked;
        list.push_back(item);
        present.insert(look);
    }
    return list;
}

// Repairs a single-choice list: Normal, Selected, Selected becomes Normal, Selected, Normal, so
// the extra choice stays owned. Win animations skip this, since several of them may be chosen
// together.
template <class T>
void Theme::KeepOneSelected(ItemList<T>& list) {
    if (list.empty()) return;
    bool seen = false;
    for (auto& item : list) {
        if (item->status != ThemeItem::ItemStatus::Selected) continue;
        if (seen) item->status = ThemeItem::ItemStatus::Normal;
        seen = true;
    }
    // The front item is taken whatever its status, so even a Locked one becomes owned here.
    if (!seen) list.front()->status = ThemeItem::ItemStatus::Selected;
}

const Theme::ItemList<ThemeItemBackground>& Theme::GetAllBackgrounds() {
    if (!m_backgrounds) {
        m_backgrounds = LoadUserItems<ThemeItemBackground>(Catalogue().themeBackgroundInfo.orders);
        // The repair changes the cached list only; the stored text follows at the next save of
        // this kind.
        KeepOneSelected(*m_backgrounds);
    }
    return *m_backgrounds;
}

const Theme::ItemList<ThemeItemEffect>& Theme::GetAllEffects() {
    if (!m_effects) {
        m_effects = LoadUserItems<ThemeItemEffect>(Catalogue().themeEffectInfo.orders);
        KeepOneSelected(*m_effects);
    }
    return *m_effects;
}

const Theme::ItemList<ThemeItemCardBack>& Theme::GetAllCardBacks() {
    if (!m_cardBacks) {
        m_cardBacks = LoadUserItems<ThemeItemCardBack>(Catalogue().themeCardBackInfo.orders);
        KeepOneSelected(*m_cardBacks);
    }
    return *m_cardBacks;
}

const Theme::ItemList<ThemeItemWinAnimation>& Theme::GetAllWinAnimations() {
    if (!m_winAnimations) {
        const ThemeItemWinAnimationInfo& info = Catalogue().themeWinAnimationInfo;
        m_winAnimations = LoadUserItems<ThemeItemWinAnimation>(info.orders);
        // Prices go by list position, not by look, and positions past the table pay its last
        // price.
        for (auto& item : *m_winAnimations) item->price = Clamped(info.prices, item->index);
    }
    return *m_winAnimations;
}

const Theme::ItemList<ThemeItemCardFace>& Theme::GetAllCardFaces() {
    if (!m_cardFaces) {
        // Must come before the loop below, which copies the unlocking fields into the items.
        LoadCurrentCardFaceUnlockedInfo();
        m_cardFaces = LoadUserItems<ThemeItemCardFace>(Catalogue().themeCardFaceInfo.orders);
        // Runs before the search for the first locked face, because it can turn a Locked front
        // item into a Selected one.
        KeepOneSelected(*m_cardFaces);
        // Faces are unlocked in list order, so the owned ones head the saved list; a stored position
        // past the first locked face (a damaged store) would own one behind it, and lose it at the save.
        const auto locked = std::find_if(m_cardFaces->begin(), m_cardFaces->end(),
                                         [](const auto& item) { return item->status == ThemeItem::ItemStatus::Locked; });
        // With the first locked face at position 3, a stored 7 becomes 3, a stored 0 becomes 1 and
        // a stored 2 stays. The inner max keeps the clamp bounds in order when the locked face is
        // at 0. With no locked face the stored position is left alone.
        if (locked != m_cardFaces->end())
            m_unlockingCardFaceIndex =
                std::clamp(m_unlockingCardFaceIndex, 1, std::max(1, static_cast<int>(locked - m_cardFaces->begin())));
        for (auto& item : *m_cardFaces) {
            if (item->index == m_unlockingCardFaceIndex) {
                item->price = CardFacePrice(item->index, m_unlockingCardFaceUnlockedNums);
                item->unlockedNums = m_unlockingCardFaceUnlockedNums;
                // The item shares this array with Theme, so a card unlocked through either is seen
                // by both.
                item->innerUnlockedDetails = m_unlockingCardFaceUnlockedDetails;
            } else {
                // This branch covers finished faces and those still waiting their turn, so a full
                // count does not prove that a face is owned; check its status. Price 0 also keeps
                // them out of GetCardFaceHasNew.
                item->price = 0;
                item->unlockedNums = kCards;
                item->innerUnlockedDetails = nullptr;
            }
        }
    }
    return *m_cardFaces;
}

// Position 0 has no price row, so position 1 reads row 0. With four rows, position 6 uses row 3.
// Within the row, unlockedNums picks the price of the next card: none unlocked reads the first
// entry.
int Theme::CardFacePrice(int position, int unlockedNums) const {
    const auto& rows = Catalogue().themeCardFaceInfo.prices;
    if (rows.empty() || position < 1) return 0;
    const auto& row = rows[static_cast<size_t>(std::min(position - 1, static_cast<int>(rows.size()) - 1))];
    return Clamped(row.prices, unlockedNums);
}

// The pointer is borrowed: the list owns the item, so callers must not delete it.
template <class T>
T* Theme::FirstSelected(const ItemList<T>& list) {
    for (const auto& item : list)
        if (item->status == ThemeItem::ItemStatus::Selected) return item.get();
    return nullptr;
}

// Keeps list order, so front() is the next item to give away; GeneratorNewBagItem relies on that.
template <class T>
std::vector<ThemeItem*> Theme::Locked(const ItemList<T>& list) {
    std::vector<ThemeItem*> out;
    for (const auto& item : list)
        if (item->status == ThemeItem::ItemStatus::Locked) out.push_back(item.get());
    return out;
}

ThemeItemBackground* Theme::GetSelectedBackground() { return FirstSelected(GetAllBackgrounds()); }
ThemeItemEffect* Theme::GetSelectedEffect() { return FirstSelected(GetAllEffects()); }
ThemeItemCardBack* Theme::GetSelectedCardBack() { return FirstSelected(GetAllCardBacks()); }
ThemeItemCardFace* Theme::GetSelectedCardFace() { return FirstSelected(GetAllCardFaces()); }

std::vector<ThemeItemWinAnimation*> Theme::GetSelectedWinAnimations() {
    std::vector<ThemeItemWinAnimation*> out;
    for (const auto& item : GetAllWinAnimations())
        if (item->status == ThemeItem::ItemStatus::Selected) out.push_back(item.get());
    return out;
}

std::vector<ThemeItem*> Theme::GetAllLockedBackgrounds() { return Locked(GetAllBackgrounds()); }
std::vector<ThemeItem*> Theme::GetAllLockedEffects() { return Locked(GetAllEffects()); }
std::vector<ThemeItem*> Theme::GetAllLockedCardBacks() { return Locked(GetAllCardBacks()); }

// ---- choosing ----

void Theme::SendRefresh(int kind) {
    // kind is an ItemType as a number, or -1 when GeneratorNewBagItem has given an item.
    Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshTheme, Tessel::Args{kind});
}

// The old choice is released before the new one is set, which keeps exactly one Selected. The item
// must be non-null and belong to this list, or the save would miss the change.
template <class T>
void Theme::SelectSingle(const ItemList<T>& list, T* item) {
    if (T* current = FirstSelected(list)) current->status = ThemeItem::ItemStatus::Normal;
    item->status = ThemeItem::ItemStatus::Selected;
    SaveUserItems(list);
}

void Theme::SetSelectedBackground(ThemeItemBackground* item) {
    // Choosing the current item again returns here, without a save or a message. A NewAvailable
    // item passes, and its new status takes it out of the badge test.
    if (!item || item->status == ThemeItem::ItemStatus::Locked || item->status == ThemeItem::ItemStatus::Selected)
        return;
    SelectSingle(GetAllBackgrounds(), item);
    SyncBackgroundData();
    SendRefresh(static_cast<int>(ThemeItem::ItemType::Background));
}

void Theme::SetSelectedEffect(ThemeItemEffect* item) {
    if (!item || item->status == ThemeItem::ItemStatus::Locked || item->status == ThemeItem::ItemStatus::Selected)
        return;
    SelectSingle(GetAllEffects(), item);
    SyncEffectData();
    SendRefresh(static_cast<int>(ThemeItem::ItemType::Effect));
}

void Theme::SetSelectedCardBack(ThemeItemCardBack* item) {
    if (!item || item->status == ThemeItem::ItemStatus::Locked || item->status == ThemeItem::ItemStatus::Selected)
        return;
    SelectSingle(GetAllCardBacks(), item);
    SyncCardBackData();
    SendRefresh(static_cast<int>(ThemeItem::ItemType::CardBack));
}

void Theme::SetSelectedCardFace(ThemeItemCardFace* item, bool forceUnlock) {
    if (!item || item->status == ThemeItem::ItemStatus::Selected) return;
    // With forceUnlock a Locked face goes straight to Selected and is owned from then on. No coins
    // are taken here.
    if (item->status == ThemeItem::ItemStatus::Locked && !forceUnlock) return;
    SelectSingle(GetAllCardFaces(), item);
    SyncCardFaceData();
    SendRefresh(static_cast<int>(ThemeItem::ItemType::CardFace));
}

bool Theme::SetSelectedWinAnimation(ThemeItemWinAnimation* item) {
    // False is kept for a lack of coins, so calls that change nothing return true.
    if (!item) return true;
    const auto& list = GetAllWinAnimations();
    switch (item->status) {
        case ThemeItem::ItemStatus::Locked: {
            // Owned items must stay the head of the list, so only the first locked one is for sale.
            const auto first = std::find_if(list.begin(), list.end(), [](const auto& i) {
                return i->status == ThemeItem::ItemStatus::Locked;
            });
            if (first == list.end() || first->get() != item) return true;
            Player& player = DataMgr::S().player();
            // Tested before anything changes, so a refused purchase leaves coins and list as they
            // were. A price of 500 with exactly 500 coins goes through and leaves 0.
            if (player.coins() < item->price) return false;
            player.set_coins(player.coins() - item->price);
            UIMgr::S().AddCoins(-item->price, engine::Vector3{}, nullptr, true);
            // A newly bought animation is the one to play at the next win.
            set_forcedWinAnimation(item->index);
            break;
        }
        case ThemeItem::ItemStatus::Selected:
            // The last chosen animation cannot be switched off, so a toggle never empties the
            // selection.
            if (GetSelectedWinAnimations().size() <= 1) return true;
            item->status = ThemeItem::ItemStatus::Normal;
            // Without this the next win would still play the animation the player has just
            // switched off.
            if (forcedWinAnimation() == item->index) set_forcedWinAnimation(-1);
            SaveUserItems(list);
            SyncWinAnimationData();
            SendRefresh(static_cast<int>(ThemeItem::ItemType::WinAnimation));
            return true;
        case ThemeItem::ItemStatus::Normal:
        case ThemeItem::ItemStatus::NewAvailable:
            break;
    }
    // Reached after a purchase and for an owned item that was off. Unlike SelectSingle it leaves
    // the other items alone, so choices add up.
    item->status = ThemeItem::ItemStatus::Selected;
    SaveUserItems(list);
    SyncWinAnimationData();
    SendRefresh(static_cast<int>(ThemeItem::ItemType::WinAnimation));
    return true;
}

ThemeItemWinAnimation* Theme::GetSpecifiedWinAnimation() {
    const int forced = forcedWinAnimation();
    const auto& list = GetAllWinAnimations();
    // The stored number is not checked when written, so it is tested here before use: a list of
    // four accepts 0 to 3.
    if (forced < 0 || forced >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(forced)].get();
}

// ---- interface colours ----

const UITheme::ThemeInfo* Theme::GetUIThemeInfo() {
    const ThemeItemBackground* item = GetSelectedBackground();
    const auto& infos = Catalogue().themeUiInfo;
    // The colour table is indexed by look, since list positions differ between players. The table
    // may be shorter than the card model's, and a look past its end has no colours.
    if (!item || item->cardGameThemeIndex < 0 || item->cardGameThemeIndex >= static_cast<int>(infos.size()))
        return nullptr;
    return &infos[static_cast<size_t>(item->cardGameThemeIndex)];
}
