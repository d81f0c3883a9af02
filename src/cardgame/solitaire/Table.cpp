/*
 * Builds the 52 cards and six regions of a game, deals them, and turns the whole state into text
 * and back. The cards vector is built first and then keeps its size, because piles hold raw
 * pointers into it. SnapshotPiles fixes one pile order that Serialize writes and Deserialize
 * reads, so the two stay in step. Deserialize parses the full text into plain entries before it
 * touches a pile, which is what lets a bad text leave the game as it was.
 */
#include "cardgame/solitaire/Table.h"

#include <array>
#include <bitset>

#include "cardgame/DataFormatError.h"

namespace CardGame::Solitaire {

// Card 30, for example, gets suit 30 / 13 = 2 and value 30 % 13 = 4.
std::vector<Card> Table::MakeCards()
{
    std::vector<Card> made;
    made.reserve(kCardCount);
    for (int k = 0; k < kCardCount; ++k)
        made.emplace_back(static_cast<Card::Suit>(k / 13), static_cast<Card::Value>(k % 13), k);
    return made;
}

// Hands back the span it was given, so the constructor can check the deal inside the initializer
// list, before DealCards uses an entry as an index.
std::span<const uint8_t> Table::CheckDeal(std::span<const uint8_t> deal)
{
    if (deal.size() != kCardCount)
        throw DataFormatError("deal has " + std::to_string(deal.size()) + " entries, not 52");
    std::bitset<kCardCount> seen;
    for (uint8_t k : deal) {
        // The range test comes first because seen[k] is only valid below 52. With 52 entries in
        // range and none repeated, no card can be missing, so no final check is needed.
        if (k >= kCardCount || seen[k])
            throw DataFormatError("deal is not the 52 card indexes, each once");
        seen[k] = true;
    }
    return deal;
}

// Takes addresses inside cards, so cards must stay declared before the regions in the class:
// members are built in that order.
std::vector<Card*> Table::DealCards(std::span<const uint8_t> deal, std::size_t first, std::size_t count)
{
    std::vector<Card*> picked;
    for (std::size_t k = first; k < first + count; ++k)
        picked.push_back(&cards[deal[k]]);
    return picked;
}

Table::Table()
    : cards(MakeCards()), tableau({}, 0), foundation(2), hand({}, 1), waste(3), shuffleArea(4), animationArea(5)
{
}

// The seven columns take 1 + 2 + ... + 7 = 28 cards, leaving 24 for the stock. The tableau is
// declared before the hand, so the deal is already checked when the stock is picked.
Table::Table(std::span<const uint8_t> deal)
    : cards(MakeCards()),
      tableau(DealCards(CheckDeal(deal), 0, 28), 0),
      foundation(2),
      hand(DealCards(deal, 28, 24), 1),
      waste(3),
      shuffleArea(4),
      animationArea(5)
{
}

Card* Table::GetCard(int index)
{
    return (index >= 0 && index < kCardCount) ? &cards[index] : nullptr;
}

// The inverse of MakeCards: suit 2 and value 4 give 2 * 13 + 4 = 30. Values outside the enums'
// ranges give nullptr.
Card* Table::GetCard(Card::Suit suit, Card::Value value)
{
    const int s = ToInt(suit);
    const int v = ToInt(value);
    if (s < 0 || s > 3 || v < 0 || v > 12)
        return nullptr;
    return &cards[s * 13 + v];
}

// This order is the text format itself; changing it makes texts saved earlier load into the wrong
// piles.
std::vector<Pile*> Table::SnapshotPiles() const
{
    std::vector<Pile*> piles;
    piles.reserve(kSnapshotFields);
    for (auto& p : foundation.piles)
        piles.push_back(p.get());
    piles.push_back(waste.pile.get());
    piles.push_back(hand.pile.get());
    for (auto& p : tableau.piles)
        piles.push_back(p.get());
    piles.push_back(shuffleArea.pile.get());
    return piles;
}

std::string Table::Serialize() const
{
    std::string s;
    s.reserve(420);
    // A flag rather than a test for empty text, since an empty first pile must still be followed
    // by its slash.
    bool first = true;
    for (const Pile* p : SnapshotPiles()) {
        if (!first)
            s += '/';
        first = false;
        s += p->Serialize();
    }
    return s;
}

namespace {

struct Entry {
    bool faceUp;
    bool canTouch;
    int id;
};

[[noreturn]] void Fail(const std::string& why)
{
    throw DataFormatError("table snapshot: " + why);
}

// Digits only, as the writer produces them, no larger than maxValue.
bool ReadNumber(const std::string& s, std::size_t& pos, int maxValue, int& out)
{
    const std::size_t start = pos;
    int v = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        v = v * 10 + (s[pos] - '0');
        // Tested at every digit, so a long run of digits stops here before v can overflow.
        if (v > maxValue)
            return false;
        ++pos;
    }
    out = v;
    return pos > start;
}

// Moves pos only on a match, so a caller can probe for an optional character.
bool Expect(const std::string& s, std::size_t& pos, char c)
{
    if (pos >= s.size() || s[pos] != c)
        return false;
    ++pos;
    return true;
}

} // namespace

void Table::Deserialize(const std::string& text)
{
    std::array<std::vector<Entry>, kSnapshotFields> fields;
    std::bitset<kCardCount> seen;
    std::size_t pos = 0;
    for (int k = 0; k < kSnapshotFields; ++k) {
        if (k > 0 && !Expect(text, pos, '/')) {
            Fail(pos >= text.size() ? "fewer than 14 fields"
                                    : "unexpected character in field " + std::to_string(k - 1));
        }
        // An empty field is an empty pile; the slash is left for the next round to consume.
        const bool fieldEnds = pos >= text.size() || text[pos] == '/';
        if (fieldEnds)
            continue;
        for (;;) {
            int face = 0;
            int touch = 0;
            int id = 0;
            if (!ReadNumber(text, pos, 1, face) || !Expect(text, pos, '-'))
                Fail("bad face flag in field " + std::to_string(k));
            if (!ReadNumber(text, pos, 1, touch) || !Expect(text, pos, '-'))
                Fail("bad touch flag in field " + std::to_string(k));
            if (!ReadNumber(text, pos, kCardCount - 1, id))
                Fail("bad card id in field " + std::to_string(k));
            if (seen[id])
                Fail("card " + std::to_string(id) + " appears twice");
            seen[id] = true;
            fields[k].push_back({face == 1, touch == 1, id});
            // A comma promises another entry, so a trailing one as in "1-1-5," fails on the next
            // face flag.
            if (!Expect(text, pos, ','))
                break;
        }
    }
    if (pos != text.size())
        Fail(text[pos] == '/' ? "more than 14 fields" : "unexpected character in the last field");
    if (!seen.all())
        Fail("not every card is on the table");

    // Nothing is changed above this point; from here on the text is known to be complete.
    animationArea.pile->ClearCards();
    const std::vector<Pile*> piles = SnapshotPiles();
    for (int k = 0; k < kSnapshotFields; ++k) {
        Pile& pile = *piles[k];
        pile.ClearCards();
        for (const Entry& e : fields[k]) {
            Card& c = cards[e.id];
            c.faceUp = e.faceUp;
            c.set_CanTouch(e.canTouch);
            c.pile = &pile;
            pile.AddCard(&c);
        }
    }
}

} // namespace CardGame::Solitaire
