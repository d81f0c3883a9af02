/*
 * Checks how a table is dealt, how its cards and regions are numbered, and how its snapshot text
 * is written and read back. Most tests start from a deal in index order, which makes a card's
 * expected place a matter of counting. The snapshot tests compare the text and also each card's
 * own pile pointer, because the piles' lists and those pointers are two records of the same layout
 * that must agree.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "cardgame/DataFormatError.h"
#include "cardgame/solitaire/SolitaireTestUtil.h"
#include "cardgame/solitaire/Table.h"

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;

namespace {

// Card k is dealt at position k, so expected layouts can be computed from the index alone.
std::vector<uint8_t> InOrder()
{
    std::vector<uint8_t> deal(52);
    std::iota(deal.begin(), deal.end(), 0);
    return deal;
}

// Every card's pile, by name ("-" for none), in index order.
std::vector<std::string> CardPiles(Table& t)
{
    std::vector<std::string> piles;
    for (Card& c : t.cards)
        piles.push_back(c.pile ? Name(c.pile) : "-");
    return piles;
}

} // namespace

TEST(SolitaireTable, DealLaysTheTableauThenTheStock)
{
    Table t(InOrder());
    // Runs through the whole deal: column p takes p + 1 cards, 28 in all, and the stock then takes
    // indexes 28 to 51.
    int next = 0;
    for (int p = 0; p < 7; ++p) {
        const Pile& pile = *t.tableau.piles[p];
        ASSERT_EQ(pile.cards.size(), static_cast<std::size_t>(p + 1));
        for (const Card* c : pile.cards) {
            EXPECT_EQ(c->index(), next);
            EXPECT_EQ(c->cardID, next);
            EXPECT_EQ(c->faceUp, c == pile.cards.back()) << next;
            EXPECT_EQ(c->pile, &pile);
            ++next;
        }
    }
    // Columns 0 and 1 use up indexes 0 to 2, so column 2 holds 3, 4 and 5, of which only the last
    // is face up.
    EXPECT_EQ(Cards(*t.tableau.piles[2]), "#4S #5S 6S");
    const Pile& stock = *t.hand.pile;
    ASSERT_EQ(stock.cards.size(), 24u);
    for (const Card* c : stock.cards) {
        EXPECT_EQ(c->index(), next++);
        EXPECT_FALSE(c->faceUp);
        EXPECT_EQ(c->pile, &stock);
    }
    EXPECT_EQ(stock.cards.back()->index(), 51);
    for (auto& p : t.foundation.piles)
        EXPECT_TRUE(p->cards.empty());
    EXPECT_TRUE(t.waste.pile->cards.empty());
    EXPECT_TRUE(t.shuffleArea.pile->cards.empty());
    EXPECT_TRUE(t.animationArea.pile->cards.empty());
}

TEST(SolitaireTable, RegionsCarryTheirIndexesAndTypes)
{
    Table t;
    EXPECT_EQ(t.tableau.index(), 0);
    EXPECT_EQ(t.hand.index(), 1);
    EXPECT_EQ(t.foundation.index(), 2);
    EXPECT_EQ(t.waste.index(), 3);
    EXPECT_EQ(t.shuffleArea.index(), 4);
    EXPECT_EQ(t.animationArea.index(), 5);
    EXPECT_EQ(t.hand.type(), SolitaireRegion::Type::Hand);
    EXPECT_EQ(t.foundation.type(), SolitaireRegion::Type::Foundation);
    EXPECT_EQ(t.animationArea.type(), SolitaireRegion::Type::Animation);
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(t.tableau.piles[p]->index(), p);
    EXPECT_EQ(t.foundation.piles[3]->parent(), &t.foundation);
}

TEST(SolitaireTable, WithoutADealEveryPileIsEmptyAndNoCardLiesAnywhere)
{
    Table t;
    for (auto& p : t.tableau.piles)
        EXPECT_TRUE(p->cards.empty());
    EXPECT_TRUE(t.hand.pile->cards.empty());
    for (int k = 0; k < 52; ++k) {
        EXPECT_EQ(t.GetCard(k)->pile, nullptr);
        EXPECT_EQ(t.GetCard(k)->cardID, k);
    }
    // Thirteen slashes separate 14 fields, one for each pile that a snapshot records; an empty
    // pile leaves its field empty but keeps its slash.
    EXPECT_EQ(t.Serialize(), "/////////////");
}

TEST(SolitaireTable, GetCardByIndexAndBySuitAndValue)
{
    Table t;
    // Suit 2 and rank 6 give 2 * 13 + 6 = 32. An index or suit outside the deck gives null instead
    // of throwing.
    EXPECT_EQ(t.GetCard(Card::Suit::Club, Card::Value::V7), t.GetCard(32));
    EXPECT_EQ(t.GetCard(32)->suit, Card::Suit::Club);
    EXPECT_EQ(t.GetCard(32)->value, Card::Value::V7);
    EXPECT_EQ(t.GetCard(-1), nullptr);
    EXPECT_EQ(t.GetCard(52), nullptr);
    EXPECT_EQ(t.GetCard(static_cast<Card::Suit>(4), Card::Value::VA), nullptr);
}

TEST(SolitaireTable, BadDealsAreRefused)
{
    std::vector<uint8_t> short51 = InOrder();
    short51.pop_back();
    std::vector<uint8_t> twice = InOrder();
    // The list still has 52 entries, but 11 now appears twice and 10 not at all, so a check of the
    // length alone would let it pass.
    twice[10] = 11;
    std::vector<uint8_t> outside = InOrder();
    outside[0] = 52;
    std::vector<uint8_t> longer = InOrder();
    longer.push_back(0);
    for (const auto& deal : {short51, twice, outside, longer, std::vector<uint8_t>{}})
        EXPECT_THROW(Table{deal}, DataFormatError) << deal.size();
}

TEST(SolitaireTable, SnapshotTextOfTheDeal)
{
    Table t(InOrder());
    const std::string s = t.Serialize();
    // An entry is face-up flag, touch flag and index. Ten entries of 5 characters and 42 of 6 make
    // 302; 8 filled piles need 52 - 8 = 44 commas, and with 13 slashes the sum is 359.
    EXPECT_EQ(s.size(), 359u);
    // rfind with position 0 can match only at the start, so this is a prefix test: five empty
    // fields, then the stock from its bottom card.
    EXPECT_EQ(s.rfind("/////0-0-28,0-0-29", 0), 0u);
    EXPECT_NE(s.find("/1-0-0/0-0-1,1-0-2/"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 14), "0-0-26,1-0-27/");
}

TEST(SolitaireTable, SnapshotReadsBackIntoAnEmptyTable)
{
    Table dealt(InOrder());
    // Touch every field and flag kind: a foundation card, waste cards, a touchable card, the shuffle pile.
    Pile::Transfer(*dealt.tableau.piles[0], *dealt.foundation.piles[2], 1, -1, -1);
    Pile::Transfer(*dealt.hand.pile, *dealt.waste.pile, 2, -1, -1);
    Pile::Transfer(*dealt.hand.pile, *dealt.shuffleArea.pile, 1, -1, -1);
    dealt.waste.pile->cards.back()->faceUp = true;
    dealt.GetCard(27)->set_CanTouch(true);
    const std::string text = dealt.Serialize();

    Table copy;
    copy.Deserialize(text);
    EXPECT_EQ(copy.Serialize(), text);
    const auto a = dealt.SnapshotPiles();
    const auto b = copy.SnapshotPiles();
    for (std::size_t k = 0; k < a.size(); ++k) {
        // Must stop the test on a difference, because the loop below advances the copy's iterator
        // without checking for its end.
        ASSERT_EQ(a[k]->cards.size(), b[k]->cards.size()) << k;
        auto ib = b[k]->cards.begin();
        for (const Card* ca : a[k]->cards) {
            const Card* cb = *ib++;
            EXPECT_EQ(ca->index(), cb->index());
            EXPECT_EQ(ca->faceUp, cb->faceUp);
            EXPECT_EQ(ca->CanTouch(), cb->CanTouch());
            // The pointer must lead to the copy's own pile, not to the pile of the table that
            // wrote the text.
            EXPECT_EQ(cb->pile, b[k]);
        }
    }
    // Compared by name, since pile addresses differ between two tables.
    EXPECT_EQ(CardPiles(copy), CardPiles(dealt));
}

TEST(SolitaireTable, DamagedSnapshotsAreRefusedAndChangeNothing)
{
    const std::string good = Table(InOrder()).Serialize();
    // Changes the first match only. The searched text has to occur in the good snapshot: otherwise
    // find gives npos and replace throws std::out_of_range.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"13 fields", good.substr(1)},
        {"15 fields", good + "/"},
        {"an id twice", replace("0-0-29", "0-0-28")},
        {"a card left out", replace("0-0-28,", "")},
        {"id 52", replace("0-0-29", "0-0-52")},
        {"a flag 2", replace("0-0-29", "2-0-29")},
        {"a touch flag 2", replace("0-0-29", "0-2-29")},
        {"a sign", replace("0-0-29", "0-0-+29")},
        {"an empty entry", replace("0-0-29,", "0-0-29,,")},
        {"a missing id", replace("0-0-29", "0-0-")},
        {"a trailing comma", replace("1-0-27", "1-0-27,")},
        {"x", "x"},
        {"nothing", ""},
    };
    Table t(InOrder());
    // One drawn card makes this layout differ from the good snapshot, so a damaged text that was
    // partly loaded before being refused would show up.
    Pile::Transfer(*t.hand.pile, *t.waste.pile, 1, -1, -1);
    const std::string before = t.Serialize();
    const auto piles = CardPiles(t);
    for (const auto& [name, text] : cases) {
        EXPECT_THROW(t.Deserialize(text), DataFormatError) << name;
        EXPECT_EQ(t.Serialize(), before) << name;
        // The text is built from the piles, so changed pile pointers on the cards need this
        // separate check.
        EXPECT_EQ(CardPiles(t), piles) << name;
    }
}

TEST(SolitaireTable, ReadingASnapshotEmptiesTheAnimationPile)
{
    Position pos;
    pos.FullFoundations();
    Table& t = pos.table();
    const std::string won = t.Serialize();
    // The animation pile has no field in the snapshot, so the 13 cards moved there must be taken
    // off it by the reading itself; otherwise they would lie in two piles at once.
    Pile::Transfer(*t.foundation.piles[0], *t.animationArea.pile, 13, -1, -1);
    t.Deserialize(won);
    EXPECT_TRUE(t.animationArea.pile->cards.empty());
    EXPECT_EQ(t.GetCard(0)->pile, t.foundation.piles[0].get());
}
