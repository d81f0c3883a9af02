#include "rewards/theme/Theme.h"

#include <algorithm>
#include <set>

#include "cardgame/DataMgr.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/RoundHost.h"
#include "engine/core/Random.h"
#include "foundation/core/DatasChangedMessage.h"
#include "foundation/core/EventSystem.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/ThemeCatalogue.h"
#include "foundation/storage/IntParse.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/UIMgr.h"

namespace {

constexpr int kCards = 52;
constexpr int kFirstGroupCards = 30;

// The scene's catalogue, or the authored one when no scene has made GameDefines.
struct CatalogueView {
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
    return 0;
}

// Entry min(i, last); 0 for an empty table.
int Clamped(const std::vector<int>& prices, int i) {
    if (prices.empty()) return 0;
    return prices[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(prices.size()) - 1))];
}

bool IsDigit64(char c) { return Utils::s_encodeMap.find(c) != std::string_view::npos; }

}  // namespace

std::string Theme::Key(const std::string& name) { return std::string(kPrefix) + name; }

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
int Theme::lastThemePageIndex() const { return PlayerPrefsMgr::GetInt(Key("lastThemePageIndex"), 0); }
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
    for (std::string_view entry : Utils::Split(text, ';')) {
        const auto parts = Utils::Split(entry, '-');
        int32_t look = 0, status = 0;
        if (parts.size() != 2 || !IntParse::TryParse(parts[0], look) || !IntParse::TryParse(parts[1], status)) continue;
        if (look < 0 || look >= size || status < 1 || status > 3 || present.count(look)) continue;
        auto item = std::make_shared<T>(static_cast<int>(list.size()), look);
        item->status = static_cast<ThemeItem::ItemStatus>(status);
        list.push_back(item);
        present.insert(look);
    }
    const bool hadEntry = !list.empty();
    for (const std::string& id : orders) {
        const int look = CardGame::DataMgr::S().GetIndexOfThemeItemId(T::kCardGameType, id);
        if (look < 0 || present.count(look)) continue;
        auto item = std::make_shared<T>(static_cast<int>(list.size()), look);
        // A first start chooses the first catalogue look.
        item->status = !hadEntry && list.empty() ? ThemeItem::ItemStatus::Selected : ThemeItem::ItemStatus::Locked;
        list.push_back(item);
        present.insert(look);
    }
    return list;
}

template <class T>
void Theme::KeepOneSelected(ItemList<T>& list) {
    if (list.empty()) return;
    bool seen = false;
    for (auto& item : list) {
        if (item->status != ThemeItem::ItemStatus::Selected) continue;
        if (seen) item->status = ThemeItem::ItemStatus::Normal;
        seen = true;
    }
    if (!seen) list.front()->status = ThemeItem::ItemStatus::Selected;
}

template <class T>
void Theme::SaveUserItems(const ItemList<T>& list) {
    std::string text;
    for (const auto& item : list) {
        if (item->status == ThemeItem::ItemStatus::Locked) break;
        if (!text.empty()) text += ";";
        text += std::to_string(item->cardGameThemeIndex) + "-" + std::to_string(static_cast<int>(item->status));
    }
    SetUserItemsInfo(T::kType, text);
}

const Theme::ItemList<ThemeItemBackground>& Theme::GetAllBackgrounds() {
    if (!m_backgrounds) {
        m_backgrounds = LoadUserItems<ThemeItemBackground>(Catalogue().themeBackgroundInfo.orders);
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
        for (auto& item : *m_winAnimations) item->price = Clamped(info.prices, item->index);
    }
    return *m_winAnimations;
}

const Theme::ItemList<ThemeItemCardFace>& Theme::GetAllCardFaces() {
    if (!m_cardFaces) {
        LoadCurrentCardFaceUnlockedInfo();
        m_cardFaces = LoadUserItems<ThemeItemCardFace>(Catalogue().themeCardFaceInfo.orders);
        KeepOneSelected(*m_cardFaces);
        for (auto& item : *m_cardFaces) {
            if (item->index == m_unlockingCardFaceIndex) {
                item->price = CardFacePrice(item->index, m_unlockingCardFaceUnlockedNums);
                item->unlockedNums = m_unlockingCardFaceUnlockedNums;
                item->innerUnlockedDetails = m_unlockingCardFaceUnlockedDetails;
            } else {
                item->price = 0;
                item->unlockedNums = kCards;
                item->innerUnlockedDetails = nullptr;
            }
        }
    }
    return *m_cardFaces;
}

int Theme::CardFacePrice(int position, int unlockedNums) const {
    const auto& rows = Catalogue().themeCardFaceInfo.prices;
    if (rows.empty() || position < 1) return 0;
    const auto& row = rows[static_cast<size_t>(std::min(position - 1, static_cast<int>(rows.size()) - 1))];
    return Clamped(row.prices, unlockedNums);
}

template <class T>
T* Theme::FirstSelected(const ItemList<T>& list) {
    for (const auto& item : list)
        if (item->status == ThemeItem::ItemStatus::Selected) return item.get();
    return nullptr;
}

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
    Tessel::EventSystem::S().Send(DatasChangedMessage::RefreshTheme, Tessel::Args{kind});
}

template <class T>
void Theme::SelectSingle(const ItemList<T>& list, T* item) {
    if (T* current = FirstSelected(list)) current->status = ThemeItem::ItemStatus::Normal;
    item->status = ThemeItem::ItemStatus::Selected;
    SaveUserItems(list);
}

void Theme::SetSelectedBackground(ThemeItemBackground* item) {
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
    if (item->status == ThemeItem::ItemStatus::Locked && !forceUnlock) return;
    SelectSingle(GetAllCardFaces(), item);
    SyncCardFaceData();
    SendRefresh(static_cast<int>(ThemeItem::ItemType::CardFace));
}

bool Theme::SetSelectedWinAnimation(ThemeItemWinAnimation* item) {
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
            if (player.coins() < item->price) return false;
            player.set_coins(player.coins() - item->price);
            UIMgr::S().AddCoins(-item->price, engine::Vector3{}, nullptr, true);
            set_forcedWinAnimation(item->index);
            break;
        }
        case ThemeItem::ItemStatus::Selected:
            if (GetSelectedWinAnimations().size() <= 1) return true;
            item->status = ThemeItem::ItemStatus::Normal;
            if (forcedWinAnimation() == item->index) set_forcedWinAnimation(-1);
            SaveUserItems(list);
            SyncWinAnimationData();
            SendRefresh(static_cast<int>(ThemeItem::ItemType::WinAnimation));
            return true;
        case ThemeItem::ItemStatus::Normal:
        case ThemeItem::ItemStatus::NewAvailable:
            break;
    }
    item->status = ThemeItem::ItemStatus::Selected;
    SaveUserItems(list);
    SyncWinAnimationData();
    SendRefresh(static_cast<int>(ThemeItem::ItemType::WinAnimation));
    return true;
}

ThemeItemWinAnimation* Theme::GetSpecifiedWinAnimation() {
    const int forced = forcedWinAnimation();
    const auto& list = GetAllWinAnimations();
    if (forced < 0 || forced >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(forced)].get();
}

// ---- card faces ----

std::string Theme::EncodeUnlockedDetails(const Details& details) {
    int first = 0, second = 0;
    for (int i = 0; i < kCards; ++i) {
        if (!details[static_cast<size_t>(i)]) continue;
        if (i < kFirstGroupCards)
            first |= 1 << i;
        else
            second |= 1 << (i - kFirstGroupCards);
    }
    return Utils::Int30Encode(first) + Utils::Int30Encode(second);
}

Theme::Details Theme::DecodeUnlockedDetails(const std::string& text) {
    Details details{};
    if (text.size() != 10 || !std::all_of(text.begin(), text.end(), IsDigit64)) return details;
    const int first = Utils::Int30Decode(std::string_view(text).substr(0, 5));
    const int second = Utils::Int30Decode(std::string_view(text).substr(5, 5));
    for (int i = 0; i < kCards; ++i)
        details[static_cast<size_t>(i)] =
            i < kFirstGroupCards ? ((first >> i) & 1) != 0 : ((second >> (i - kFirstGroupCards)) & 1) != 0;
    return details;
}

void Theme::LoadCurrentCardFaceUnlockedInfo() {
    *m_unlockingCardFaceUnlockedDetails = DecodeUnlockedDetails(PlayerPrefsMgr::GetString(Key("UnlockingCardFaceDetails"), ""));
    m_unlockingCardFaceUnlockedNums = static_cast<int>(
        std::count(m_unlockingCardFaceUnlockedDetails->begin(), m_unlockingCardFaceUnlockedDetails->end(), true));
    // Position 0 is the free default face, never in progress.
    m_unlockingCardFaceIndex = std::max(1, PlayerPrefsMgr::GetInt(Key("UnlockingCardFaceIndex"), 1));
}

void Theme::SaveCurrentCardFaceUnlockedInfo() {
    PlayerPrefsMgr::SetString(Key("UnlockingCardFaceDetails"), EncodeUnlockedDetails(*m_unlockingCardFaceUnlockedDetails), true);
    PlayerPrefsMgr::SetInt(Key("UnlockingCardFaceIndex"), m_unlockingCardFaceIndex, true);
    PlayerPrefsMgr::Save(false);
}

bool Theme::UnlockCardFace(ThemeItemCardFace* item, int& usingCardIndex) {
    usingCardIndex = -1;
    const auto& list = GetAllCardFaces();
    if (!item || item->index != m_unlockingCardFaceIndex || m_unlockingCardFaceUnlockedNums >= kCards) return true;
    Player& player = DataMgr::S().player();
    if (player.coins() < item->price) return false;
    player.set_coins(player.coins() - item->price);
    UIMgr::S().AddCoins(-item->price, engine::Vector3{}, nullptr, true);

    int card = randomIndex();
    if (card < 0) {
        std::vector<int> locked;
        for (int i = 0; i < kCards; ++i)
            if (!(*m_unlockingCardFaceUnlockedDetails)[static_cast<size_t>(i)]) locked.push_back(i);
        card = locked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
    }
    usingCardIndex = card;
    (*m_unlockingCardFaceUnlockedDetails)[static_cast<size_t>(card)] = true;
    ++m_unlockingCardFaceUnlockedNums;
    item->unlockedNums = m_unlockingCardFaceUnlockedNums;
    item->innerUnlockedDetails = m_unlockingCardFaceUnlockedDetails;

    if (m_unlockingCardFaceUnlockedNums == 1) SetSelectedCardFace(item, true);

    if (m_unlockingCardFaceUnlockedNums == kCards) {
        // The completed face keeps its full array; the next face starts from nothing.
        item->price = 0;
        m_unlockingCardFaceUnlockedDetails = std::make_shared<Details>();
        m_unlockingCardFaceUnlockedNums = 0;
        ++m_unlockingCardFaceIndex;
        if (m_unlockingCardFaceIndex < static_cast<int>(list.size())) {
            ThemeItemCardFace& next = *list[static_cast<size_t>(m_unlockingCardFaceIndex)];
            next.price = CardFacePrice(m_unlockingCardFaceIndex, 0);
            next.unlockedNums = 0;
            next.innerUnlockedDetails = m_unlockingCardFaceUnlockedDetails;
        }
    } else {
        item->price = CardFacePrice(m_unlockingCardFaceIndex, m_unlockingCardFaceUnlockedNums);
    }

    SaveCurrentCardFaceUnlockedInfo();
    SaveUserItems(list);
    SyncCardFaceData();
    SendRefresh(static_cast<int>(ThemeItem::ItemType::CardFace));
    return true;
}

void Theme::AddUnlockCard(const std::list<CardGame::Card*>& cards, bool isLast, bool isFaceUp, int len) {
    int taken = 0;
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        if (isLast && taken == 1) break;
        if (len > 0 && taken == len) break;
        ++taken;
        const CardGame::Card* card = *it;
        if (!card || card->faceUp != isFaceUp) continue;
        const int index = card->index();
        if (index < 0 || index >= kCards || (*m_unlockingCardFaceUnlockedDetails)[static_cast<size_t>(index)]) continue;
        if (std::find(m_listCardsIndex.begin(), m_listCardsIndex.end(), index) == m_listCardsIndex.end())
            m_listCardsIndex.push_back(index);
    }
}

bool Theme::TryRandomIndex(int& index) {
    index = -1;
    if (m_listCardsIndex.empty()) return false;
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_listCardsIndex.size())));
    index = m_listCardsIndex[pick];
    m_listCardsIndex.erase(m_listCardsIndex.begin() + static_cast<std::ptrdiff_t>(pick));
    return true;
}

int Theme::randomIndex() {
    const CardGame::Spider::Round* round = CardGame::Spider::RoundHost::PlayingRound();
    const CardGame::Spider::Table* table = round ? round->table() : nullptr;
    if (!table) return -1;
    int index = -1;
    m_listCardsIndex.clear();
    for (const auto& pile : table->collection.piles) AddUnlockCard(pile->cards, true, true, 0);
    if (TryRandomIndex(index)) return index;
    for (const auto& pile : table->tableau.piles) AddUnlockCard(pile->cards, true, true, 0);
    if (TryRandomIndex(index)) return index;
    for (const auto& pile : table->tableau.piles) AddUnlockCard(pile->cards, false, false, 0);
    for (const auto& pile : table->hand.piles) AddUnlockCard(pile->cards, false, false, 0);
    TryRandomIndex(index);
    return index;
}

// ---- bag items ----

ThemeItem* Theme::GeneratorNewBagItem() {
    std::vector<int> kinds;
    if (!GetAllLockedBackgrounds().empty()) kinds.push_back(0);
    if (!GetAllLockedEffects().empty()) kinds.push_back(1);
    if (!GetAllLockedCardBacks().empty()) kinds.push_back(2);
    if (kinds.empty()) return nullptr;

    const int n = randomBagItemIndex();
    auto randomKind = [&] { return kinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))]; };
    int kind = n >= 0 && n < static_cast<int>(bagItemIndex.size()) ? bagItemIndex[static_cast<size_t>(n)] : randomKind();
    if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kind = randomKind();
    set_randomBagItemIndex(n + 1);

    ThemeItem* item = nullptr;
    switch (kind) {
        case 0:
            item = GetAllLockedBackgrounds().front();
            item->status = ThemeItem::ItemStatus::NewAvailable;
            SaveUserItems(GetAllBackgrounds());
            break;
        case 1:
            item = GetAllLockedEffects().front();
            item->status = ThemeItem::ItemStatus::NewAvailable;
            SaveUserItems(GetAllEffects());
            break;
        default:
            item = GetAllLockedCardBacks().front();
            item->status = ThemeItem::ItemStatus::NewAvailable;
            SaveUserItems(GetAllCardBacks());
            break;
    }
    SendRefresh(-1);
    return item;
}

// ---- badges ----

namespace {
template <class T>
bool AnyNew(const Theme::ItemList<T>& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const auto& i) { return i->status == ThemeItem::ItemStatus::NewAvailable; });
}
}  // namespace

bool Theme::GetBackgroundsHasNew() { return AnyNew(GetAllBackgrounds()); }
bool Theme::GetEffectHasNew() { return AnyNew(GetAllEffects()); }
bool Theme::GetCardBackHasNew() { return AnyNew(GetAllCardBacks()); }

bool Theme::GetWinAnimationsHasNew() {
    const int coins = DataMgr::S().player().coins();
    const auto& list = GetAllWinAnimations();
    return std::any_of(list.begin(), list.end(), [&](const auto& i) {
        return i->status == ThemeItem::ItemStatus::Locked && i->price <= coins;
    });
}

bool Theme::GetCardFaceHasNew() {
    const int coins = DataMgr::S().player().coins();
    const auto& list = GetAllCardFaces();
    return std::any_of(list.begin(), list.end(), [&](const auto& i) { return i->price > 0 && i->price <= coins; });
}

bool Theme::GetThemeHasNewV() { return GetBackgroundsHasNew() || GetEffectHasNew() || GetCardBackHasNew(); }

// ---- push into the card model ----

void Theme::SyncBackgroundData() {
    if (const ThemeItemBackground* item = GetSelectedBackground())
        CardGame::DataMgr::S().SetUsingTableThemeIndex(item->cardGameThemeIndex);
}

void Theme::SyncEffectData() {
    if (const ThemeItemEffect* item = GetSelectedEffect())
        CardGame::DataMgr::S().SetUsingEffectThemeIndex(item->cardGameThemeIndex);
}

void Theme::SyncCardBackData() {
    if (const ThemeItemCardBack* item = GetSelectedCardBack())
        CardGame::DataMgr::S().SetUsingCardBackThemeIndex(item->cardGameThemeIndex);
}

void Theme::SyncCardFaceData() {
    const auto& list = GetAllCardFaces();
    const ThemeItemCardFace* selected = GetSelectedCardFace();
    if (!selected || list.empty()) return;
    const Details details = selected->unlockedDetails();
    const int fallback = list.front()->cardGameThemeIndex;
    for (int card = 0; card < kCards; ++card)
        CardGame::DataMgr::S().SetUsingCardFaceThemeIndex(
            card, details[static_cast<size_t>(card)] ? selected->cardGameThemeIndex : fallback);
}

void Theme::SyncWinAnimationData() {
    const ThemeItemWinAnimation* forced = GetSpecifiedWinAnimation();
    CardGame::DataMgr::S().SetSpecifiedAnimationIndex(forced ? forced->cardGameThemeIndex : -1);
    std::vector<int> indexes;
    for (const ThemeItemWinAnimation* item : GetSelectedWinAnimations()) indexes.push_back(item->cardGameThemeIndex);
    if (indexes.empty())
        CardGame::DataMgr::S().SetUsingAnimationThemeIndexes(std::nullopt);
    else
        CardGame::DataMgr::S().SetUsingAnimationThemeIndexes(std::move(indexes));
}

void Theme::SyncAllData() {
    SyncBackgroundData();
    SyncEffectData();
    SyncCardBackData();
    SyncCardFaceData();
    SyncWinAnimationData();
}

const UITheme::ThemeInfo* Theme::GetUIThemeInfo() {
    const ThemeItemBackground* item = GetSelectedBackground();
    const auto& infos = Catalogue().themeUiInfo;
    if (!item || item->cardGameThemeIndex < 0 || item->cardGameThemeIndex >= static_cast<int>(infos.size()))
        return nullptr;
    return &infos[static_cast<size_t>(item->cardGameThemeIndex)];
}
