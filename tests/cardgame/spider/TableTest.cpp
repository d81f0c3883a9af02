/*
 * Checks how a list of card ids becomes a table of piles, and how that table is written to text
 * and read back. The tests share one fixed deal and compare the piles with positions in it, so
 * they pin down both the order of dealing and the order of the piles in the text. Reading is tried
 * on an empty table built with the same game mode, and damaged text on a dealt one, where a
 * refusal must leave the layout as it was.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cardgame/DataFormatError.h"
#include "cardgame/DataMgr.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "cardgame/spider/Table.h"

using namespace CardGame;
using namespace CardGame::Spider;

namespace {

// Empty parts are kept, and the last part is added even when nothing follows the separator.
// "a//b/" gives "a", "", "b" and "", so n separators always yield n + 1 parts.
std::vector<std::string> Split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    std::string cur;
    for (char c : s) {
        if (c == sep) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

// The deal is made once and returned by reference, so iterators taken from separate calls, as in
// Deal().begin() and Deal().end(), belong to the same vector.
const std::vector<uint8_t>& Deal()
{
    static const std::vector<uint8_t> deal = DataMgr::DealFromSeed(777);
    return deal;
}

} // namespace

TEST(SpiderTable, DealLaysStockThenColumnsRoundRobin)
{
    Table t(Deal(), GameMode::FourSuit);
    for (int p = 0; p < 5; ++p) {
        Pile& stock = *t.hand.piles[p];
        ASSERT_EQ(stock.cards.size(), 10u);
        int k = 0;
        for (const Card* c : stock.cards) {
            // The first 50 ids are the stock, ten to a pile: pile 2 starts at index 20. The
            // columns take the remaining 54, from index 50 on.
            EXPECT_EQ(c->cardID, Deal()[10 * p + k++]);
            EXPECT_FALSE(c->faceUp);
            EXPECT_FALSE(c->CanTouch());
            EXPECT_EQ(c->pile, &stock);
        }
    }
    for (int col = 0; col < 10; ++col) {
        Pile& column = *t.tableau.piles[col];
        ASSERT_EQ(column.cards.size(), col < 4 ? 6u : 5u) << col;
        int row = 0;
        for (const Card* c : column.cards) {
            const bool top = row == static_cast<int>(column.cards.size()) - 1;
            // The 44 covered cards are laid row by row, then the ten top cards from left to right.
            // In column 2, row 3 is at 50 + 32 = 82, while its top card is at 50 + 46 = 96. Column
            // 3 holds the last covered card, 10 * 4 + 3 = 43.
            const int k = top ? 44 + col : 10 * row + col;
            EXPECT_EQ(c->cardID, Deal()[50 + k]) << col << "/" << row;
            EXPECT_EQ(c->faceUp, top);
            EXPECT_EQ(c->CanTouch(), top);
            EXPECT_EQ(c->pile, &column);
            ++row;
        }
    }
    for (auto& p : t.collection.piles)
        EXPECT_TRUE(p->cards.empty());
    EXPECT_TRUE(t.animationArea.pile->cards.empty());
    EXPECT_TRUE(t.dealCardsArea.pile->cards.empty());
}

TEST(SpiderTable, SuitModesSplitTheTwoDecks)
{
    struct Case {
        GameMode mode;
        std::map<Card::Suit, int> counts;
    };
    const Case cases[] = {
        {GameMode::OneSuit, {{Card::Suit::Spade, 104}}},
        {GameMode::TwoSuit, {{Card::Suit::Spade, 52}, {Card::Suit::Heart, 52}}},
        {GameMode::ThreeSuit, {{Card::Suit::Spade, 52}, {Card::Suit::Heart, 26}, {Card::Suit::Club, 26}}},
        {GameMode::FourSuit,
         {{Card::Suit::Spade, 26}, {Card::Suit::Heart, 26}, {Card::Suit::Club, 26}, {Card::Suit::Diamond, 26}}},
    };
    for (const Case& c : cases) {
        Table t(Deal(), c.mode);
        std::map<Card::Suit, int> counts;
        for (int id = 0; id < 104; ++id) {
            ASSERT_EQ(t.GetCard(id)->cardID, id);
            ++counts[t.GetCard(id)->suit];
        }
        // Comparing whole maps also fails when a suit turns up that the mode should not have,
        // which checking the expected suits one by one would miss.
        EXPECT_EQ(counts, c.counts) << static_cast<int>(c.mode);
    }
}

TEST(SpiderTable, RefusesADealThatIsNotAPermutation)
{
    std::vector<uint8_t> twice = Deal();
    // Copying one id over its neighbour keeps the length right and every id in range, so only a
    // check for repeats can catch it. The other two lists break the range, as ids end at 103, and
    // the length, with 103 entries.
    twice[3] = twice[4];
    std::vector<uint8_t> outside = Deal();
    outside[0] = 104;
    std::vector<uint8_t> shorter(Deal().begin(), Deal().end() - 1);
    for (const auto& bad : {twice, outside, shorter})
        EXPECT_THROW(Table(bad, GameMode::OneSuit), DataFormatError);
}

TEST(SpiderTable, GetPileByRegionType)
{
    // An empty list is accepted and gives a table without dealt cards, unlike a list of the wrong
    // length. The piles exist all the same, so they can be looked up.
    Table t({}, GameMode::OneSuit);
    EXPECT_EQ(t.GetPile(SpiderRegion::Type::Tableau, 9), t.tableau.piles[9].get());
    EXPECT_EQ(t.GetPile(SpiderRegion::Type::Hand, 4), t.hand.piles[4].get());
    EXPECT_EQ(t.GetPile(SpiderRegion::Type::Collection, 7), t.collection.piles[7].get());
    EXPECT_EQ(t.GetPile(SpiderRegion::Type::Animation, 0), t.animationArea.pile.get());
    // The animation area has a single pile and the index is ignored for it. For tableau and hand,
    // an index outside the range gives null.
    EXPECT_EQ(t.GetPile(SpiderRegion::Type::Animation, 5), t.animationArea.pile.get());
    EXPECT_EQ(t.GetPile(SpiderRegion::Type::DealCards, 0), nullptr);
    EXPECT_EQ(t.GetPile(SpiderRegion::Type::Hint, 0), nullptr);
    EXPECT_EQ(t.GetPile(SpiderRegion::Type::Tableau, 10), nullptr);
    EXPECT_EQ(t.GetPile(SpiderRegion::Type::Hand, -1), nullptr);
    EXPECT_EQ(t.GetCard(104), nullptr);
    EXPECT_EQ(t.GetCard(-1), nullptr);
}

TEST(SpiderSnapshot, FreshDealWritesCollectionStockThenColumns)
{
    Table t(Deal(), GameMode::OneSuit);
    const std::string text = t.Serialize();
    const auto parts = Split(text, '/');
    // There are 23 piles, each followed by a slash, so the split gives an empty 24th part. Parts 0
    // to 7 are the collection, 8 to 12 the stock and 13 to 22 the columns.
    ASSERT_EQ(parts.size(), 24u);
    EXPECT_EQ(parts.back(), "");
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(parts[k], "") << k;
    for (int k = 8; k < 13; ++k) {
        const auto items = Split(parts[k], ',');
        ASSERT_EQ(items.size(), 10u);
        for (const auto& item : items)
            EXPECT_EQ(item.substr(0, 4), "0-0-");
    }
    // An item is two flags and the card's id, joined by dashes. Column 0 takes the ids at 50, 60,
    // 70, 80 and 90, then its top card at 94, and no comma follows the last item.
    std::string first;
    for (int r = 0; r < 5; ++r)
        first += "0-0-" + std::to_string(Deal()[50 + 10 * r]) + ",";
    first += "1-1-" + std::to_string(Deal()[50 + 44]);
    EXPECT_EQ(parts[13], first);
    for (int k = 13; k < 23; ++k) {
        const auto items = Split(parts[k], ',');
        EXPECT_EQ(items.back().substr(0, 4), "1-1-");
    }
}

TEST(SpiderSnapshot, AFreshDealReadsBackIntoAnEmptyTable)
{
    for (auto mode : {GameMode::OneSuit, GameMode::FourSuit}) {
        const Table dealt(Deal(), mode);
        // The text carries ids but no suits, so the reading table must be built with the same mode
        // for the suits to come out equal.
        Table copy({}, mode);
        copy.Deserialize(dealt.Serialize());
        EXPECT_TRUE(copy.SameLayout(dealt));
        const auto piles = copy.SnapshotPiles();
        const auto original = dealt.SnapshotPiles();
        for (std::size_t k = 0; k < piles.size(); ++k) {
            // The sizes must agree before the loop, because the iterator a moves along with the
            // other pile's cards and would otherwise run past its end.
            ASSERT_EQ(piles[k]->cards.size(), original[k]->cards.size());
            auto a = piles[k]->cards.begin();
            for (const Card* b : original[k]->cards) {
                EXPECT_EQ((*a)->cardID, b->cardID);
                EXPECT_EQ((*a)->suit, b->suit);
                EXPECT_EQ((*a)->value, b->value);
                EXPECT_EQ((*a)->faceUp, b->faceUp);
                EXPECT_EQ((*a)->CanTouch(), b->CanTouch());
                EXPECT_EQ((*a)->pile, piles[k]);
                ++a;
            }
        }
    }
}

TEST(SpiderSnapshot, ReadsBackIntoAnEmptyTable)
{
    SpiderTest::Position pos(GameMode::TwoSuit);
    pos.Column(0, "#KS #3H .9H 5S 4S").Column(3, "KH").Column(9, "#2S AS").Stock(0, "#7H #7S");
    pos.Collected(0, "AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH");
    // The rest goes face down into stock piles, so every flag combination and pile kind is written.
    for (Card& c : pos.table().cards) {
        if (!c.pile) {
            // Cards without a pile are spread over stock piles 1 to 4 by id: id 7 goes to 1 + 7 %
            // 4 = 4. Pile 0 keeps its two cards, so the reader has to accept stock piles that
            // don't hold ten.
            Pile& stock = *pos.table().hand.piles[1 + c.cardID % 4];
            c.pile = &stock;
            stock.AddCard(&c);
        }
    }
    const std::string text = pos.table().Serialize();

    Table copy({}, GameMode::TwoSuit);
    copy.Deserialize(text);
    EXPECT_TRUE(copy.SameLayout(pos.table()));
    EXPECT_EQ(copy.Serialize(), text);
    for (Pile* p : copy.SnapshotPiles()) {
        for (const Card* c : p->cards)
            EXPECT_EQ(c->pile, p);
    }
}

TEST(SpiderSnapshot, DamagedTextIsRefusedAndChangesNothing)
{
    const Table dealt(Deal(), GameMode::OneSuit);
    const std::string good = dealt.Serialize();
    const std::string firstId = std::to_string(Deal()[0]);
    const std::string secondId = std::to_string(Deal()[1]);
    // Only the first match is replaced. The flags in front and the comma behind belong to the
    // searched text, so id 5 cannot match inside 55. If nothing matched, replace would throw and
    // the test would fail.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() / 2)},
        {"no final separator", good.substr(0, good.size() - 1)},
        {"a 24th pile", good + "/"},
        {"a 24th pile with a card", good + "1-1-5/"},
        {"an id twice", replaced("0-0-" + secondId + ",", "0-0-" + firstId + ",")},
        {"an id missing", replaced("0-0-" + firstId + ",", "")},
        {"id out of range", replaced("0-0-" + firstId + ",", "0-0-104,")},
        {"flag 2", replaced("0-0-" + firstId + ",", "2-0-" + firstId + ",")},
        {"not a number", replaced("0-0-" + firstId + ",", "0-x-" + firstId + ",")},
        {"empty item", replaced("0-0-" + firstId + ",", "0-0-" + firstId + ",,")},
        {"missing field", replaced("0-0-" + firstId + ",", "0-" + firstId + ",")},
        {"space", replaced("0-0-" + firstId + ",", "0-0- " + firstId + ",")},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        // The table starts with the same layout the good text describes. If reading changed cards
        // before it found the damage, the comparison with the untouched deal or the check of each
        // card's pile pointer would show it.
        Table t(Deal(), GameMode::OneSuit);
        EXPECT_THROW(t.Deserialize(text), DataFormatError);
        EXPECT_TRUE(t.SameLayout(dealt));
        for (Pile* p : t.SnapshotPiles()) {
            for (const Card* c : p->cards)
                ASSERT_EQ(c->pile, p);
        }
    }
}
