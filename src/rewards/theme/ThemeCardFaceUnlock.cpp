// The card faces' unlock, card by card: its stored progress, the purchase, and the pick of the card
// from the round in play.
#include "rewards/theme/Theme.h"

#include <algorithm>

#include "cardgame/spider/Round.h"
#include "cardgame/spider/RoundHost.h"
#include "engine/core/Random.h"
#include "foundation/data/Player.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/Utils.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/theme/ThemeParts.h"

namespace {

using ThemeParts::kCards;
// A face's 52 flags are split over two ints, cards 0 to 29 in the first and 30 to 51 in the
// second, so neither int reaches its sign bit.
constexpr int kFirstGroupCards = 30;

// Tells whether a character belongs to the encode map, so that stored text is checked before
// Int30Decode sees it.
bool IsDigit64(char c) { return Utils::s_encodeMap.find(c) != std::string_view::npos; }

}  // namespace

// Packs the flags into two bit masks and joins their encodings, the first group in front. Card 3
// sets bit 3 of the first mask, card 31 sets bit 31 - 30 = 1 of the second. DecodeUnlockedDetails
// must keep the same split and order, or saved progress is read back wrongly.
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

// Reverses EncodeUnlockedDetails: five characters for each mask, then one bit for each card. Text
// that is not exactly ten characters long, or holds a character outside the encode map, yields a
// face with no card unlocked instead of an error.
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
    // The count is derived from the flags and not stored, so the two agree after a load.
    // UnlockCardFace relies on that when it assumes a locked card is left.
    m_unlockingCardFaceUnlockedNums = static_cast<int>(
        std::count(m_unlockingCardFaceUnlockedDetails->begin(), m_unlockingCardFaceUnlockedDetails->end(), true));
    // Position 0 is the free default face, never in progress.
    m_unlockingCardFaceIndex = std::max(1, PlayerPrefsMgr::GetInt(Key("UnlockingCardFaceIndex"), 1));
}

// Stores the flags and the face's index as a pair, since the flags mean nothing without the face
// they belong to.
void Theme::SaveCurrentCardFaceUnlockedInfo() {
    PlayerPrefsMgr::SetString(Key("UnlockingCardFaceDetails"), EncodeUnlockedDetails(*m_unlockingCardFaceUnlockedDetails), true);
    PlayerPrefsMgr::SetInt(Key("UnlockingCardFaceIndex"), m_unlockingCardFaceIndex, true);
    PlayerPrefsMgr::Save(false);
}

// Buys one card of the face in progress. False means only that the coins fall short; true with
// usingCardIndex still -1 means there was nothing to buy here, because the item is null, is
// another face, or the count is already full. A real purchase returns true and the index of the
// new card.
bool Theme::UnlockCardFace(ThemeItemCardFace* item, int& usingCardIndex) {
    usingCardIndex = -1;
    const auto& list = GetAllCardFaces();
    if (!item || item->index != m_unlockingCardFaceIndex || m_unlockingCardFaceUnlockedNums >= kCards) return true;
    Player& player = DataMgr::S().player();
    // The price is tested before anything changes, so a refusal leaves coins and progress as they
    // were.
    if (player.coins() < item->price) return false;
    player.set_coins(player.coins() - item->price);
    UIMgr::S().AddCoins(-item->price, engine::Vector3{}, nullptr, true);

    int card = randomIndex();
    // With no candidate from the round, the card comes from all those still locked. The list
    // cannot be empty, as a full count has returned above and the count matches the flags.
    if (card < 0) {
        std::vector<int> locked;
        for (int i = 0; i < kCards; ++i)
            if (!(*m_unlockingCardFaceUnlockedDetails)[static_cast<size_t>(i)]) locked.push_back(i);
        // Indexing straight with the result relies on Range leaving out its upper bound.
        card = locked[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
    }
    usingCardIndex = card;
    (*m_unlockingCardFaceUnlockedDetails)[static_cast<size_t>(card)] = true;
    ++m_unlockingCardFaceUnlockedNums;
    item->unlockedNums = m_unlockingCardFaceUnlockedNums;
    // The item shares the store's array and holds no copy, so later unlocks show through it at
    // once.
    item->innerUnlockedDetails = m_unlockingCardFaceUnlockedDetails;

    // The first card bought selects the face, although its other 51 are still locked.
    if (m_unlockingCardFaceUnlockedNums == 1) SetSelectedCardFace(item, true);

    if (m_unlockingCardFaceUnlockedNums == kCards) {
        // The completed face keeps its full array; the next face starts from nothing.
        item->price = 0;
        // A new array is needed here: clearing the old one in place would also lock the completed
        // face, which still points to it.
        m_unlockingCardFaceUnlockedDetails = std::make_shared<Details>();
        m_unlockingCardFaceUnlockedNums = 0;
        ++m_unlockingCardFaceIndex;
        // After the last face the index equals the list's size, and no further item is prepared.
        if (m_unlockingCardFaceIndex < static_cast<int>(list.size())) {
            ThemeItemCardFace& next = *list[static_cast<size_t>(m_unlockingCardFaceIndex)];
            next.price = CardFacePrice(m_unlockingCardFaceIndex, 0);
            next.unlockedNums = 0;
            next.innerUnlockedDetails = m_unlockingCardFaceUnlockedDetails;
        }
    } else {
        item->price = CardFacePrice(m_unlockingCardFaceIndex, m_unlockingCardFaceUnlockedNums);
    }

    // Saving comes after the switch to the next face, so the stored index and flags already
    // describe that face. The sync then gives the card table the new card's look.
    SaveCurrentCardFaceUnlockedInfo();
    SaveUserItems(list);
    SyncCardFaceData();
    SendRefresh(static_cast<int>(ThemeItem::ItemType::CardFace));
    return true;
}

// Collects locked cards of the wanted facing from the back of a pile. The limits count cards
// looked at, not cards accepted: with isLast set, a last card that is null or faces the other way
// ends the search with nothing added. A len of 0 means no limit.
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
        // Two cards in play can share an index; listing it once keeps the draw even between
        // different cards.
        if (std::find(m_listCardsIndex.begin(), m_listCardsIndex.end(), index) == m_listCardsIndex.end())
            m_listCardsIndex.push_back(index);
    }
}

// Draws one candidate and removes it from the list. On an empty list it returns false and sets the
// index to -1.
bool Theme::TryRandomIndex(int& index) {
    index = -1;
    if (m_listCardsIndex.empty()) return false;
    const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_listCardsIndex.size())));
    index = m_listCardsIndex[pick];
    m_listCardsIndex.erase(m_listCardsIndex.begin() + static_cast<std::ptrdiff_t>(pick));
    return true;
}

// Looks for a locked card in order of preference: the last cards of the collection piles, then the
// last cards of the tableau, then the face-down cards of tableau and hand together. A later group
// is reached only when the earlier ones left the list empty, so one clear at the start is enough.
// Face-up cards deeper in a pile are not considered, so -1 is possible even during a round, as it
// is without one.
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
