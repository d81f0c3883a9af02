/*
 * Builds the cards and piles of one game, and saves, restores and compares their layout. The card
 * vector owns the cards; piles hold pointers into it, and each card points back to its pile, so
 * both sides must be changed together. SnapshotPiles fixes the pile order that Serialize,
 * Deserialize and SameLayout share. The two transit piles are outside that order.
 */
#include "cardgame/spider/Table.h"

#include <array>
#include <bitset>

#include "cardgame/DataFormatError.h"

namespace CardGame::Spider {

// With exactly 104 entries, all in range and none repeated, every id must occur once, so no
// separate search for missing ids is needed.
bool IsDealPermutation(std::span<const uint8_t> deal)
{
    if (deal.size() != Table::kCardCount)
        return false;
    std::bitset<Table::kCardCount> seen;
    for (uint8_t id : deal) {
        // The range test has to come first, because indexing a bitset beyond its size is
        // undefined.
        if (id >= Table::kCardCount || seen[id])
            return false;
        seen[id] = true;
    }
    return true;
}

// Checks the deal and the mode before creating cards; the mode is checked even for an empty deal.
Table::Table(std::span<const uint8_t> deal, GameMode mode, bool /*easy*/)
{
    if (!deal.empty() && !IsDealPermutation(deal))
        throw DataFormatError("deal is not a permutation of the 104 card ids");
    if (static_cast<int>(mode) < 0 || static_cast<int>(mode) > 3)
        throw DataFormatError("unknown suit mode " + std::to_string(static_cast<int>(mode)));
    const int suits = static_cast<int>(mode) + 1;
    // All cards are created before any pile takes a pointer. Growing this vector later could move
    // the cards and leave those pointers dangling.
    cards.reserve(kCardCount);
    for (int d = 0; d < 2; ++d) {
        for (int i = 0; i < 4; ++i) {
            for (int v = 0; v < 13; ++v) {
                // The id equals the card's index in the vector: d=1, i=2, v=4 gives 52 + 26 + 4 =
                // 82. The suit wraps at the number of suits, so with two suits i = 0, 1, 2, 3
                // becomes 0, 1, 0, 1, while the ids stay distinct.
                cards.emplace_back(static_cast<Card::Suit>(i % suits), static_cast<Card::Value>(v),
                                   d * 52 + i * 13 + v);
            }
        }
    }
    if (deal.empty())
        return;

    // The first 50 entries fill the stock, ten to a pile: pile 2 takes entries 20 to 29.
    for (int p = 0; p < 5; ++p) {
        Pile& stock = *hand.piles[p];
        for (int k = 0; k < 10; ++k) {
            Card& c = cards[deal[10 * p + k]];
            c.faceUp = false;
            c.pile = &stock;
            stock.AddCard(&c);
        }
    }
    for (int k = 0; k < 54; ++k) {
        Card& c = cards[deal[50 + k]];
        // The first 44 of the remaining cards go round the columns face down, giving columns 0 to
        // 3 five each and the others four. The last ten land open, one per column, for totals of
        // six and five.
        Pile& column = *tableau.piles[k < 44 ? k % 10 : k - 44];
        const bool open = k >= 44;
        c.faceUp = open;
        c.set_CanTouch(open);
        c.pile = &column;
        column.AddCard(&c);
    }
}

Card* Table::GetCard(int index)
{
    return (index >= 0 && index < kCardCount) ? &cards[index] : nullptr;
}

// The animation area has a single pile, so its position is ignored. Types without a case, such as
// Hint, give nullptr.
Pile* Table::GetPile(SpiderRegion::Type type, int position)
{
    auto at = [position](std::vector<std::unique_ptr<Pile>>& piles) -> Pile* {
        return (position >= 0 && position < static_cast<int>(piles.size())) ? piles[position].get() : nullptr;
    };
    switch (type) {
    case SpiderRegion::Type::Tableau:
        return at(tableau.piles);
    case SpiderRegion::Type::Hand:
        return at(hand.piles);
    case SpiderRegion::Type::Collection:
        return at(collection.piles);
    case SpiderRegion::Type::Animation:
        return animationArea.pile.get();
    default:
        return nullptr;
    }
}

// The snapshot text carries no pile names, so this order is what tells the piles apart; changing
// it would make saved text load into the wrong piles. The count must match kSnapshotPiles, which
// the loops use as their bound.
std::vector<Pile*> Table::SnapshotPiles() const
{
    std::vector<Pile*> piles;
    piles.reserve(kSnapshotPiles);
    for (auto& p : collection.piles)
        piles.push_back(p.get());
    for (auto& p : hand.piles)
        piles.push_back(p.get());
    for (auto& p : tableau.piles)
        piles.push_back(p.get());
    return piles;
}

std::string Table::Serialize() const
{
    std::string s;
    s.reserve(1200);
    for (const Pile* p : SnapshotPiles()) {
        s += p->Serialize();
        // The slash closes a pile rather than separating two, so the last pile has one as well.
        s += '/';
    }
    return s;
}

namespace {

// One card as read from the text, held here until the whole snapshot has been checked. "1-1-37" is
// card 37, face up and touchable.
struct Item {
    bool faceUp;
    bool canTouch;
    int id;
};

// Digits only, as the writer produces them.
bool ReadNumber(const std::string& s, std::size_t& pos, int maxValue, int& out)
{
    const std::size_t start = pos;
    long v = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        v = v * 10 + (s[pos] - '0');
        // Stopping as soon as the limit is passed keeps v small, so a long run of digits cannot
        // overflow it.
        if (v > maxValue)
            return false;
        ++pos;
    }
    out = static_cast<int>(v);
    // False when there was no digit at all, which catches an empty field.
    return pos > start;
}

[[noreturn]] void Fail(const std::string& why)
{
    throw DataFormatError("table snapshot: " + why);
}

} // namespace

void Table::Deserialize(const std::string& text)
{
    // Everything is parsed into these lists first, so an error raised on the way leaves cards and
    // piles as they were.
    std::array<std::vector<Item>, kSnapshotPiles> parts;
    std::bitset<kCardCount> seen;
    std::size_t pos = 0;
    for (int k = 0; k < kSnapshotPiles; ++k) {
        if (pos >= text.size())
            Fail("fewer than 23 piles");
        // Reading text[pos] is in range here: the test above covers the first pass, and the checks
        // after each item cover the later ones. A slash straight away means an empty pile.
        while (text[pos] != '/') {
            Item item{};
            int face = 0;
            int touch = 0;
            // The order of the conditions matters: the number moves pos, the bound is tested next,
            // and then the dash is read and passed.
            if (!ReadNumber(text, pos, 1, face) || pos >= text.size() || text[pos++] != '-')
                Fail("bad face flag in pile " + std::to_string(k));
            if (!ReadNumber(text, pos, 1, touch) || pos >= text.size() || text[pos++] != '-')
                Fail("bad touch flag in pile " + std::to_string(k));
            if (!ReadNumber(text, pos, kCardCount - 1, item.id))
                Fail("bad card id in pile " + std::to_string(k));
            if (seen[item.id])
                Fail("card " + std::to_string(item.id) + " appears twice");
            seen[item.id] = true;
            item.faceUp = face == 1;
            item.canTouch = touch == 1;
            parts[k].push_back(item);
            if (pos >= text.size())
                Fail("pile " + std::to_string(k) + " is not closed by \"/\"");
            if (text[pos] == ',') {
                ++pos;
                // A comma promises another item, so "1-1-37,/" is refused.
                if (pos >= text.size() || text[pos] == '/' || text[pos] == ',')
                    Fail("empty item in pile " + std::to_string(k));
            } else if (text[pos] != '/') {
                Fail("unexpected character in pile " + std::to_string(k));
            }
        }
        ++pos;  // the "/"
    }
    if (pos != text.size())
        Fail("more than 23 piles");
    // Duplicates were refused above, so this makes each id occur exactly once. Serialize leaves
    // out a card lying in a transit pile, and such text fails here; a snapshot needs those piles
    // empty.
    if (!seen.all())
        Fail("not every card is on the table");

    const std::vector<Pile*> piles = SnapshotPiles();
    for (int k = 0; k < kSnapshotPiles; ++k) {
        Pile& pile = *piles[k];
        pile.ClearCards();
        for (const Item& item : parts[k]) {
            Card& c = cards[item.id];
            c.cardID = item.id;
            c.set_CanTouch(item.canTouch);
            c.faceUp = item.faceUp;
            // The back pointer is set together with the pile's list, which is what
            // CardsKnowTheirPiles tests.
            c.pile = &pile;
            pile.AddCard(&c);
        }
    }
}

// Also covers the two transit piles, 25 in all. A card listed in two different piles fails, as it
// can name just one of them.
bool Table::CardsKnowTheirPiles() const
{
    std::vector<Pile*> piles = SnapshotPiles();
    piles.push_back(animationArea.pile.get());
    piles.push_back(dealCardsArea.pile.get());
    for (const Pile* pile : piles) {
        for (const Card* c : pile->cards) {
            if (c->pile != pile)
                return false;
        }
    }
    return true;
}

bool Table::SameLayout(const Table& other) const
{
    const std::vector<Pile*> mine = SnapshotPiles();
    const std::vector<Pile*> theirs = other.SnapshotPiles();
    for (int k = 0; k < kSnapshotPiles; ++k) {
        const auto& a = mine[k]->cards;
        const auto& b = theirs[k]->cards;
        // Equal sizes are settled first, so the loop below needs to test just one iterator against
        // its end.
        if (a.size() != b.size())
            return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
            const Card& ca = **ia;
            const Card& cb = **ib;
            // Cards are compared by id and flags, not by address, since each table owns its own
            // Card objects. Order within a pile counts; the transit piles do not.
            if (ca.cardID != cb.cardID || ca.faceUp != cb.faceUp || ca.CanTouch() != cb.CanTouch())
                return false;
        }
    }
    return true;
}

} // namespace CardGame::Spider
