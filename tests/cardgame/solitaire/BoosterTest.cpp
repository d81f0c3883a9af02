/*
 * Builds card positions by hand or from a fixed deal and checks the steps that the magic, shuffle
 * and win animation solutions make. In each test a solution is asked for a step, the step is
 * inspected, and Apply then carries it out on the table. The magic and shuffle tests also call
 * Revert and compare the table's Serialize text, so any pile, order or face that is not restored
 * shows up. In card lists a leading # marks a face-down card, and piles read from bottom to top.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "cardgame/solitaire/MagicSolution.h"
#include "cardgame/solitaire/OperationEndWinAnimation.h"
#include "cardgame/solitaire/OperationShowWinAnimation.h"
#include "cardgame/solitaire/OperationSnapshot.h"
#include "cardgame/solitaire/ScoreRule.h"
#include "cardgame/solitaire/ShuffleSolution.h"
#include "cardgame/solitaire/SolitaireTestUtil.h"
#include "cardgame/solitaire/UserAutomaticSolution.h"
#include "cardgame/solitaire/WinAnimationSolution.h"
#include "engine/core/Random.h"

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;

namespace {

// Starts with one empty field and opens another at each slash, so empty fields keep their place
// and the index of a field stays fixed: "a//b" gives "a", "" and "b".
std::vector<std::string> Fields(const std::string& text)
{
    std::vector<std::string> fields(1);
    for (char c : text) {
        if (c == '/')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

// Counts commas plus one. An empty field needs its own case, since it has no comma either and
// would otherwise count as one card.
int Entries(const std::string& field)
{
    return field.empty() ? 0 : 1 + static_cast<int>(std::count(field.begin(), field.end(), ','));
}

// Face-down cards at the bottom, and the face-up run above them as text.
std::pair<int, std::string> Column(const Pile& pile)
{
    // A face-down card counts as hidden only while no face-up card has been met. One lying higher
    // up goes into the run with a # mark, so it cannot pass for a card of the hidden bottom.
    int hidden = 0;
    std::string run;
    for (const Card* c : pile.cards) {
        if (!c->faceUp && run.empty())
            ++hidden;
        else
            run += std::to_string(c->index()) + (c->faceUp ? " " : "# ");
    }
    return {hidden, run};
}

} // namespace

TEST(SolitaireMagic, TakesTheLowestNeededCardFaceDownFromTheStock)
{
    Position pos;
    // With five spades home, 47 cards go to the stock. The magic wants the lowest rank still
    // missing, so it takes an ace rather than the 6S that would extend pile 0, and 46 cards stay
    // behind.
    pos.Foundation(0, "AS 2S 3S 4S 5S").RestToStock();
    Table& t = pos.table();
    auto step = MagicSolution().Find(t);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->targetCard, pos.C("AH"));
    EXPECT_EQ(step->scoreHints, ScoreRule::UseMagic);
    step->Apply();
    EXPECT_EQ(Cards(*t.foundation.piles[1]), "AH");
    EXPECT_EQ(pos.C("AH")->pile, t.foundation.piles[1].get());
    EXPECT_EQ(t.hand.pile->cards.size(), 46u);
}

TEST(SolitaireMagic, WhereTheCardLiesDecidesTheFlip)
{
    // The uncover bit is expected only when the card taken was the top one and the card beneath it
    // is face down. Taking a card from the middle or the bottom turns nothing over, even with
    // face-down cards around it.
    struct Case {
        const char* name;
        const char* tableau;  // pile 3
        const char* waste;
        const char* card;
        int scoreHints;
        const char* tableauAfter;
    };
    // All aces home, so the two of spades is the card wanted.
    const Case cases[] = {
        {"top card above a face-down card", "#9C 2S", "", "2S", ScoreRule::UseMagic | ScoreRule::TableauUncover, "9C"},
        {"top card above a face-up card", "9C 2S", "", "2S", ScoreRule::UseMagic, "9C"},
        {"face-down card under others", "#2S #9C 8H", "", "2S", ScoreRule::UseMagic, "#9C 8H"},
        {"face-up card in the middle of a run", "#9C 3H 2S 4H", "", "2S", ScoreRule::UseMagic, "#9C 3H 4H"},
        {"waste card below the top", "#9C", "7H 2S 6D", "2S", ScoreRule::UseMagic, "#9C"},
    };
    for (const Case& c : cases) {
        Position pos;
        // Each suit has a fixed pile here, so the 2S must land on pile 0. No case lays out another
        // two.
        pos.Foundation(0, "AS").Foundation(1, "AH").Foundation(2, "AC").Foundation(3, "AD");
        pos.Tableau(3, c.tableau).Waste(c.waste);
        Table& t = pos.table();
        // Taken before Find, so the comparison after Revert would also catch a change made by the
        // search itself.
        const std::string before = t.Serialize();
        auto step = MagicSolution().Find(t);
        ASSERT_NE(step, nullptr) << c.name;
        EXPECT_EQ(step->targetCard, pos.C(c.card)) << c.name;
        EXPECT_EQ(step->scoreHints, c.scoreHints) << c.name;
        step->Apply();
        EXPECT_EQ(Cards(*t.foundation.piles[0]), "AS 2S") << c.name;
        EXPECT_EQ(Cards(*t.tableau.piles[3]), c.tableauAfter) << c.name;
        step->Revert();
        EXPECT_EQ(t.Serialize(), before) << c.name;
    }
}

TEST(SolitaireMagic, AcesGoToTheLowestEmptyPileAndCompleteFoundationsGiveNull)
{
    Position pos;
    // Piles 0 and 3 are empty. Both missing aces are mapped to pile 0, because each entry is
    // worked out from the table as it stands, not as if the other ace had already moved.
    pos.Foundation(1, "AS 2S").Foundation(2, "AD").Tableau(0, "AC").Tableau(1, "AH");
    const auto needs = MagicSolution::GetFoundationNextCardsConditions(pos.table());
    EXPECT_EQ(Name(needs[Position::Index("AH")]), "F0");
    EXPECT_EQ(Name(needs[Position::Index("AC")]), "F0");
    EXPECT_EQ(needs[Position::Index("AS")], nullptr) << "already home";
    EXPECT_EQ(Name(needs[Position::Index("3S")]), "F1");
    // The AC lies in the column further left, yet the AH is chosen, so column order does not
    // decide between two aces.
    EXPECT_EQ(MagicSolution().Find(pos.table())->targetCard, pos.C("AH"));

    Position won;
    won.FullFoundations();
    EXPECT_EQ(MagicSolution().Find(won.table()), nullptr);
}

TEST(SolitaireShuffle, NothingToShuffle)
{
    Position noHidden;
    // A shuffle needs face-down cards in the columns as well as cards in the stock or waste to mix
    // them with. Face-down stock cards alone do not count; the second position has hidden column
    // cards but an empty stock and waste.
    noHidden.Tableau(0, "KS QH").Stock("#2C #3C").Waste("4C");
    EXPECT_EQ(ShuffleSolution().Find(noHidden.table()), nullptr);

    Position noPool;
    noPool.Tableau(0, "#KS QH").Tableau(4, "#2C #3C 9D");
    EXPECT_EQ(ShuffleSolution().Find(noPool.table()), nullptr);
}

TEST(SolitaireShuffle, DealsTheHiddenCardsAnewAndKeepsEveryArea)
{
    std::vector<uint8_t> deal(52);
    std::iota(deal.begin(), deal.end(), 0);
    for (uint32_t seed : {1u, 2u, 99u}) {
        Table t(deal);
        // Each tap on the top stock card draws three, so two taps leave 6 cards in the waste and
        // 18 of the 24 in the stock.
        UserAutomaticSolution tap(GameMode::Draw3Cards);
        tap.Find(t.hand.pile->cards.back(), t)->Apply();
        tap.Find(t.hand.pile->cards.back(), t)->Apply();
        const std::string oldText = t.Serialize();
        std::vector<std::pair<int, std::string>> columns;
        for (auto& p : t.tableau.piles)
            columns.push_back(Column(*p));

        // Seeding before the search makes each pass repeatable. Without it the check that the
        // table changed could fail on a run where chance dealt the old order again.
        engine::Random::InitState(seed);
        auto step = ShuffleSolution().Find(t);
        ASSERT_NE(step, nullptr);
        EXPECT_EQ(step->scoreHints, ScoreRule::UseShuffle);
        ASSERT_EQ(step->operations.size(), 2u);
        auto* first = dynamic_cast<OperationSnapshot*>(step->operations[0].get());
        auto* second = dynamic_cast<OperationSnapshot*>(step->operations[1].get());
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->oldSnapshot(), oldText);
        // The two snapshots form a chain: the first gathers the pool, and the second starts from
        // exactly that text to deal it out again.
        EXPECT_EQ(first->newSnapshot(), second->oldSnapshot());
        EXPECT_EQ(t.Serialize(), oldText) << "finding changes nothing";

        // The middle text: the whole pool (6 waste, 18 stock, 21 hidden) face down in the shuffle pile.
        const auto middle = Fields(first->newSnapshot());
        ASSERT_EQ(middle.size(), 14u);
        EXPECT_EQ(middle[4], "");
        EXPECT_EQ(middle[5], "");
        // The pool is 45 cards. The other 7 of the 52 are the face-up column cards, which stay out
        // of the shuffle.
        EXPECT_EQ(Entries(middle[13]), 6 + 18 + 21);
        EXPECT_EQ(middle[13].find("1-"), std::string::npos);

        step->Apply();
        EXPECT_NE(t.Serialize(), oldText) << seed;
        EXPECT_EQ(t.waste.pile->cards.size(), 6u);
        EXPECT_EQ(t.hand.pile->cards.size(), 18u);
        EXPECT_TRUE(t.shuffleArea.pile->cards.empty());
        for (const Card* c : t.waste.pile->cards)
            EXPECT_TRUE(c->faceUp);
        for (const Card* c : t.hand.pile->cards)
            EXPECT_FALSE(c->faceUp);
        // Hidden cards are compared by number only, since the shuffle may swap which cards they
        // are, while the face-up run must match card for card.
        for (int p = 0; p < 7; ++p)
            EXPECT_EQ(Column(*t.tableau.piles[p]), columns[p]) << p;

        step->Revert();
        EXPECT_EQ(t.Serialize(), oldText);
    }
}

TEST(SolitaireWinShow, LaysTheFoundationsRoundByRoundThenGathersTheStock)
{
    Position pos;
    pos.FullFoundations();
    Table& t = pos.table();
    pos.C("9H")->faceUp = false;  // the end keeps faces as they are
    WinAnimationSolution win;

    auto show = win.ShowAnimation(t);
    ASSERT_EQ(show->operations.size(), 1u);
    EXPECT_NE(dynamic_cast<OperationShowWinAnimation*>(show->operations[0].get()), nullptr);
    show->Apply();
    const Pile& shown = *t.animationArea.pile;
    ASSERT_EQ(shown.cards.size(), 52u);
    int k = 0;
    for (const Card* c : shown.cards) {
        // The show takes one card from each foundation in turn: k = 0 to 3 gives indexes 0, 13, 26
        // and 39, and k = 5 gives 13 + 1 = 14, the second card of the second pile.
        EXPECT_EQ(c->index(), (k % 4) * 13 + k / 4) << k;
        EXPECT_EQ(c->pile, &shown);
        ++k;
    }
    for (auto& p : t.foundation.piles)
        EXPECT_TRUE(p->cards.empty());

    // Asked for only after the show has been applied, when all 52 cards lie in the animation area.
    auto end = win.EndAnimation(t);
    ASSERT_EQ(end->operations.size(), 1u);
    EXPECT_NE(dynamic_cast<OperationEndWinAnimation*>(end->operations[0].get()), nullptr);
    end->Apply();
    const Pile& stock = *t.hand.pile;
    ASSERT_EQ(stock.cards.size(), 52u);
    k = 0;
    for (const Card* c : stock.cards) {
        // The stock comes back in index order, 0, 1, 2 and so on, not in the order 0, 13, 26, 39
        // in which the show laid the cards.
        EXPECT_EQ(c->index(), k++);
        EXPECT_EQ(c->pile, &stock);
        EXPECT_EQ(c->faceUp, c != pos.C("9H"));
    }
    EXPECT_TRUE(t.animationArea.pile->cards.empty());
}
