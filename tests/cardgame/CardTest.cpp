/*
 * Checks the basic card pieces without a table or scene. A card's index from 0 to 51 encodes suit
 * and rank, and the rule lookups lead from one index to related ones. Piles write their cards as
 * text, and steps group operations that are applied and reverted together.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/Step.h"

using CardGame::Card;
using CardGame::Pile;
using CardGame::Step;

TEST(Card, IndexConstructorSplitsSuitAndRank)
{
    struct Case {
        int index;
        Card::Suit suit;
        Card::Value value;
        const char* name;
    };
    // The index is thirteen times the suit's place plus the rank's place, both from 0. So 23 is 13
    // + 10, the Jack of Hearts, and 51 is 39 + 12, the King of Diamonds.
    const Case cases[] = {
        {0, Card::Suit::Spade, Card::Value::VA, "C_1_A"},
        {9, Card::Suit::Spade, Card::Value::V10, "C_1_X"},
        {23, Card::Suit::Heart, Card::Value::VJ, "C_2_J"},
        {38, Card::Suit::Club, Card::Value::VK, "C_3_K"},
        {51, Card::Suit::Diamond, Card::Value::VK, "C_4_K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const Card byIndex(c.index);
        EXPECT_EQ(byIndex.suit, c.suit);
        EXPECT_EQ(byIndex.value, c.value);
        EXPECT_EQ(byIndex.description2(), c.name);
        // The card id is independent of the index: two cards of equal suit and rank can carry
        // different ids. It is -1 when not given.
        const Card bySuit(c.suit, c.value, 77);
        EXPECT_EQ(bySuit.index(), c.index);
        EXPECT_EQ(bySuit.cardID, 77);
        EXPECT_FALSE(bySuit.faceUp);
        EXPECT_FALSE(bySuit.CanTouch());
        EXPECT_EQ(bySuit.pile, nullptr);
    }
    EXPECT_EQ(Card(Card::Suit::Heart, Card::Value::V2).cardID, -1);
}

TEST(CardRules, SameSuitNeighboursStopAtAceAndKing)
{
    using R = Card::Rules;
    // 12 is the King of Spades and 13 the Ace of Hearts. They are neighbours as numbers but not in
    // a suit, so the lookups must stop there.
    EXPECT_EQ(R::GetNextSameSuitCardIndex(12), R::kNone);
    EXPECT_EQ(R::GetPreSameSuitCardIndex(13), R::kNone);
    EXPECT_EQ(R::GetNextSameSuitCardIndex(13), 14);
    EXPECT_EQ(R::GetPreSameSuitCardIndex(51), 50);
}

TEST(CardRules, OtherColourSameRankInFixedOrder)
{
    using R = Card::Rules;
    // Spade gives Heart then Diamond; Heart: Club, Spade; Club: Diamond, Heart; Diamond: Spade, Club.
    const std::vector<std::array<int, 3>> cases = {
        {4, 17, 43}, {17, 30, 4}, {30, 43, 17}, {43, 4, 30}};
    for (const auto& [index, first, second] : cases) {
        // The order inside the pair matters, not just its members. The result is a pointer because
        // an index without an answer gives null.
        const auto* pair = R::GetSameValueDifferentColorCardIndex(index);
        ASSERT_NE(pair, nullptr);
        EXPECT_EQ((*pair)[0], first) << index;
        EXPECT_EQ((*pair)[1], second) << index;
    }
    EXPECT_EQ(R::GetSameValueDifferentColorCardIndex(R::kNone), nullptr);
    // One rank lower in the other colour: the 5 of Spades gives the 4 of Hearts and of Diamonds.
    const auto* lower = R::GetPreDifferentColorCardIndex(4);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ((*lower)[0], 16);
    EXPECT_EQ((*lower)[1], 42);
    for (int ace : {0, 13, 26, 39})
        EXPECT_EQ(R::GetPreDifferentColorCardIndex(ace), nullptr) << ace;
}

TEST(Pile, SerializeWritesFaceTouchIdBottomToTop)
{
    Pile pile(nullptr, 0);
    EXPECT_EQ(pile.Serialize(), "");
    Card down(Card::Suit::Spade, Card::Value::V5, 17);
    Card up(Card::Suit::Heart, Card::Value::V4, 40);
    up.faceUp = true;
    up.set_CanTouch(true);
    pile.AddCard(&down);
    pile.AddCard(&up);
    // Each card is written as face up, touchable, card id, and the cards are joined with commas.
    // The number is the id given at construction (17, 40), not the index.
    EXPECT_EQ(pile.Serialize(), "0-0-17,1-1-40");
    EXPECT_EQ(pile.GetCardAtIndex(0), &down);
    EXPECT_EQ(pile.GetCardAtIndex(1), &up);
    EXPECT_EQ(pile.GetCardAtIndex(2), nullptr);
    // Appending does not claim the card for the pile; only a real change of pile does.
    EXPECT_EQ(down.pile, nullptr);
    pile.ClearCards();
    EXPECT_EQ(pile.Serialize(), "");
}

namespace {

// Logs each call with a sign and its name. It keeps a reference to the log, so the string must
// outlive the recorder.
class Recorder : public CardGame::Operation {
public:
    Recorder(std::string name, std::string& log) : m_name(std::move(name)), m_log(log) {}
    void Apply() override { m_log += "+" + m_name; }
    void Revert() override { m_log += "-" + m_name; }

private:
    std::string m_name;
    std::string& m_log;
};

} // namespace

TEST(Step, AppliesInOrderAndRevertsLastFirst)
{
    std::string log;
    Step step;
    // A step without operations is valid and does nothing either way.
    step.Apply();
    step.Revert();
    EXPECT_EQ(log, "");
    for (const char* name : {"A", "B", "C"})
        step.operations.push_back(std::make_shared<Recorder>(name, log));
    step.Apply();
    // Later operations may build on earlier ones, so undoing has to run backwards.
    step.Revert();
    EXPECT_EQ(log, "+A+B+C-C-B-A");
}
