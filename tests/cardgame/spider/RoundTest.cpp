/*
 * Drives whole rounds from hand-built positions and seeded deals, then checks the table, score,
 * move count, status and save that result. A tap, a drop or a stock deal changes the table first;
 * CheckCollect must follow, because it takes completed runs off and then settles whether the game
 * is won or lost. The wand also works in two calls: CanMagic lifts thirteen cards into the
 * animation area and UseMagicTest lands them. Undo is checked by comparing the serialized table
 * from before a step with the one after the undo. The save slot belongs to the fixture, so tests
 * call ForgetSave just before the action whose saving they want to see.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "cardgame/DataMgr.h"
#include "cardgame/spider/OperationPileTrans.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "engine/core/PlayerLoop.h"
#include "foundation/core/Timer.h"
#include "shell/GameMgr.h"

using namespace CardGame;
using namespace CardGame::Spider;
using SpiderTest::Describe;
using SpiderTest::Position;
using Status = Round::Status;

namespace {

Pile& Col(Round& r, int k)
{
    return *r.table()->tableau.piles[k];
}

Pile& Collected(Round& r, int k)
{
    return *r.table()->collection.piles[k];
}

// The last card in the vector is the one on top. The pile must not be empty, since back() on an
// empty vector is undefined; loops over columns that may have been emptied have to test for that
// first.
Card* Top(Pile& p)
{
    return p.cards.back();
}

// A move of 6S..AS from column 1 onto column 0's K..7 that uncovers a card and completes a run.
Position CompletingMove()
{
    Position pos;
    // A # marks a card that lies face down. Tapping index 1 of column 1 therefore picks up 6S with
    // the five cards on it, and both columns keep one hidden card, 4S and 5S, for the uncover
    // checks.
    pos.Column(0, "#5S KS QS JS TS 9S 8S 7S").Column(1, "#4S 6S 5S 4S 3S 2S AS").RestFaceDownInStock();
    return pos;
}

// Seven runs collected; 6S..AS onto K..7 completes the eighth.
Position LastRun()
{
    Position pos;
    // Thirteen cards stay on the columns and 91 are collected, so the stock is empty and nothing
    // lies face down. The round built from this is Autocompletable from the start.
    pos.Column(0, "KS QS JS TS 9S 8S 7S").Column(1, "6S 5S 4S 3S 2S AS").CollectRest();
    return pos;
}

// The first stock pile deals an Ace onto each of two K..2 runs; the rest of the stock waits behind it.
Position DoubleCompletingDeal()
{
    Position pos;
    pos.Column(0, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S").Column(1, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S");
    // A deal gives one card to each column in order: the two Aces land on columns 0 and 1, and the
    // other eight cards go to columns 2 to 9, which are empty here.
    pos.Stock(0, "#AS #AS #3S #3S #4S #4S #5S #5S #6S #6S").RestFaceDownInStock();
    return pos;
}

// No move at all: every column's movable card is a King or has no card one rank higher on a top; the stock
// is empty. Under the first King lies the 6 of Spades, which the 5 of Clubs can go onto once it is free.
Position Stuck()
{
    Position pos(GameMode::FourSuit);
    // All eight Kings are on top of a column, so none of them can go onto another card. The 5 and
    // the 9 would need a 6 or a 10 on a top, and neither is there.
    const char* columns[] = {"#6S KD", "KD", "KH", "KH", "KS", "KS", "KC", "KC", "5C", "9H"};
    for (int k = 0; k < 10; ++k)
        pos.Column(k, columns[k]);
    pos.RestFaceDownUnderColumns();
    return pos;
}

// Every column is face down; the one stock pile left deals ten cards none of which fits on another.
Position DealIntoNoMove()
{
    Position pos(GameMode::FourSuit);
    // The ten ranks are 1, 3, 5, 7, 9, 11, 13, 1, 3 and 5. All are odd, so no two differ by one
    // and no card can go onto another. This is also the whole stock, so the deal leaves nothing to
    // draw.
    pos.Stock(0, "#AH #3H #5H #7H #9H #JH #KH #AC #3C #5C").RestFaceDownUnderColumns();
    return pos;
}

} // namespace

class RoundTest : public SpiderTest::RoundFixture {};

TEST_F(RoundTest, ANewDealStartsPlayingWithNothingCounted)
{
    for (auto mode : {GameMode::OneSuit, GameMode::TwoSuit, GameMode::ThreeSuit, GameMode::FourSuit}) {
        for (int seed : {1, 2, 3}) {
            auto r = Deal(seed, mode);
            EXPECT_EQ(r->status(), Status::Playing);
            EXPECT_EQ(r->score(), 0);
            EXPECT_EQ(r->moves(), 0);
            EXPECT_EQ(r->timePassed(), 0);
            EXPECT_FALSE(r->isDirty());
            EXPECT_TRUE(r->userSteps().empty());
            EXPECT_EQ(r->defaultDatas(), DataMgr::DealFromSeed(seed));
        }
    }
    Round random;
    random.InitByRandom(GameMode::TwoSuit);
    EXPECT_TRUE(IsDealPermutation(random.defaultDatas()));
    EXPECT_EQ(random.status(), Status::Playing);
}

TEST_F(RoundTest, UncoverScoresTenAndUndoTakesItBackCountingAMove)
{
    Position pos(GameMode::FourSuit);
    pos.Column(0, "#KD 6H").Column(1, "#QC 6S").Column(2, "7H").RestFaceDownInStock();
    auto r = pos.MakeRound();
    const std::string before = r->table()->Serialize();
    ASSERT_NE(r->OnCardClick(Top(Col(*r, 1))), nullptr);  // 6S onto 7H uncovers QC
    EXPECT_EQ(r->score(), 10);
    EXPECT_EQ(r->moves(), 1);
    EXPECT_TRUE(r->isDirty());
    ASSERT_TRUE(r->Undo());
    EXPECT_EQ(r->score(), 0);
    // Undo gives the points back but counts as a move itself: one for the tap and one for the undo
    // make 2.
    EXPECT_EQ(r->moves(), 2);
    EXPECT_EQ(r->table()->Serialize(), before);
}

TEST_F(RoundTest, AMoveThatCompletesARunScoresBothAndOneUndoTakesBothBack)
{
    auto r = CompletingMove().MakeRound();
    const std::string before = r->table()->Serialize();
    const std::size_t steps = r->userSteps().size();
    auto move = r->OnCardClick(SpiderTest::At(Col(*r, 1), 1));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(r->score(), 10);
    auto collect = r->CheckCollect();
    ASSERT_NE(collect, nullptr);
    // The move paid 10 for turning 4S and the run pays 120. Taking the run off also turns 5S in
    // column 0, but that adds no further 10.
    EXPECT_EQ(r->score(), 130);
    // The run arrives in reverse, with the Ace at the bottom and the King on top.
    EXPECT_EQ(Describe(Collected(*r, 0)), "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS");
    EXPECT_EQ(Describe(Col(*r, 0)), "5S");
    // The step returned by the tap is read again here on purpose. CheckCollect adds the run to
    // that same step, changing its type and score hints, instead of pushing a second one. That is
    // why a single undo takes back both.
    EXPECT_EQ(move->solutionType, UserSolutionType::Collect);
    EXPECT_EQ(move->scoreHints, ScoreRule::TableauUncover | ScoreRule::TableauToFoundation);
    EXPECT_EQ(r->userSteps().size(), steps + 1) << "the collect is part of the move's step";
    EXPECT_EQ(r->CheckCollect(), nullptr) << "a second check collects nothing more";

    ASSERT_TRUE(r->Undo());
    EXPECT_EQ(r->score(), 0);
    EXPECT_EQ(r->table()->Serialize(), before);
}

TEST_F(RoundTest, CollectingTheLastRunWinsWithATimeBonus)
{
    struct Case {
        double seconds;
        int bonus;
    };
    // The expected values fit 2,000,000 divided by whole seconds with a ceiling of 80000. At 100
    // seconds that is 20000. 601.9 is first cut to 601, and 2,000,000 / 601 = 3327.8 is cut to
    // 3327; dividing by 601.9 would give 3322. The zero row covers a game with no time on the
    // clock.
    const Case cases[] = {{0, 80000}, {20, 80000}, {100, 20000}, {601.9, 3327}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        auto r = LastRun().MakeRound(true, c.seconds);
        ASSERT_NE(r->OnCardClick(SpiderTest::At(Col(*r, 1), 0)), nullptr);
        // The tap has already saved, so its save is dropped here; what Saved() finds below can
        // only come from the collect check.
        ForgetSave();
        ASSERT_NE(r->CheckCollect(), nullptr);
        EXPECT_EQ(r->status(), Status::Win);
        EXPECT_EQ(r->score(), 120 + c.bonus);
        ASSERT_TRUE(Saved());
        EXPECT_EQ(Round::FromJson(SavedText())->status(), Status::Win)
            << "the save comes after the status change";
        // Nothing more is taken at Win.
        EXPECT_EQ(r->OnCardClick(Top(Collected(*r, 7))), nullptr);
        EXPECT_FALSE(r->Undo());
        EXPECT_EQ(r->OnPileClick(), nullptr);
        EXPECT_EQ(r->CanMagic(), nullptr);
    }
}

TEST_F(RoundTest, AStockDealThatCompletesTwoRunsIsOneStepAndResumesBeforeIt)
{
    auto r = DoubleCompletingDeal().MakeRound();
    const std::string before = r->table()->Serialize();
    const std::size_t steps = r->userSteps().size();
    ASSERT_NE(r->OnPileClick(), nullptr);
    auto collect = r->CheckCollect();
    ASSERT_NE(collect, nullptr);
    // One operation stands for one whole run, so two runs completed by the same deal give two
    // operations in one step and 2 * 120 = 240 points.
    EXPECT_EQ(collect->operations.size(), 2u);
    EXPECT_EQ(r->score(), 240);
    EXPECT_EQ(Collected(*r, 0).cards.size(), 13u);
    EXPECT_EQ(Collected(*r, 1).cards.size(), 13u);
    EXPECT_EQ(r->userSteps().size(), steps + 1);

    // The save holds the deal with both collects; a new round from it undoes them in one step.
    ASSERT_TRUE(Saved());
    Round resumed;
    resumed.InitDataBySavedObj(*Round::FromJson(SavedText()));
    EXPECT_EQ(resumed.table()->Serialize(), r->table()->Serialize());
    EXPECT_EQ(resumed.score(), 240);
    // The resumed round has made no step of its own, so this works only if the step stack, with
    // both collects in its last step, came back from the save.
    ASSERT_TRUE(resumed.Undo());
    EXPECT_EQ(resumed.table()->Serialize(), before);
    EXPECT_EQ(resumed.score(), 0);

    ASSERT_TRUE(r->Undo());
    EXPECT_EQ(r->table()->Serialize(), before);
    EXPECT_EQ(r->score(), 0);
}

TEST_F(RoundTest, AStockDealGoesOntoEmptyColumnsAndLeavesTheLostTestToTheCollectCheck)
{
    {
        auto r = DoubleCompletingDeal().MakeRound();
        ASSERT_NE(r->OnPileClick(), nullptr);
        for (int k = 2; k < 10; ++k) {
            // An empty column does not block the deal. Columns 2 to 9 had no card, so each must
            // now hold exactly one, turned face up and movable.
            ASSERT_EQ(Col(*r, k).cards.size(), 1u);
            EXPECT_TRUE(Top(Col(*r, k))->faceUp);
            EXPECT_TRUE(Top(Col(*r, k))->CanTouch());
        }
    }
    auto r = DealIntoNoMove().MakeRound();
    EXPECT_EQ(r->status(), Status::Playing);
    ForgetSave();
    ASSERT_NE(r->OnPileClick(), nullptr);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(r->status(), Status::Playing) << "the deal itself does not run the status test";
    // A null result means only that no run was taken. The check still goes on to the status test,
    // and with no stock and no fitting card it sets Failed. Whoever deals must call it even when
    // no run can be complete.
    EXPECT_EQ(r->CheckCollect(), nullptr);
    EXPECT_EQ(r->status(), Status::Failed);
    EXPECT_TRUE(r->isDie());
    // Failed stays until an undo; a tap is still taken and finds nothing.
    auto tap = r->OnCardClick(Top(Col(*r, 0)));
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->solutionType, UserSolutionType::NoSolution);
    EXPECT_EQ(r->status(), Status::Failed);
    ASSERT_TRUE(r->Undo());
    EXPECT_EQ(r->status(), Status::Playing);
    EXPECT_TRUE(r->isDie()) << "never cleared";
}

TEST_F(RoundTest, TapsAndUndoAreRefusedWhileAutoCompletingAndTheLastStepWins)
{
    auto r = LastRun().MakeRound();
    ASSERT_EQ(r->status(), Status::Autocompletable);
    ASSERT_TRUE(r->AutoComplete());
    EXPECT_EQ(r->status(), Status::Autocompleting);
    EXPECT_FALSE(r->AutoComplete());
    EXPECT_EQ(r->OnCardClick(Top(Col(*r, 1))), nullptr);
    EXPECT_FALSE(r->Undo());
    EXPECT_EQ(r->OnPileClick(), nullptr);
    ForgetSave();
    // One step is enough to bring 6S..AS onto 7S, but the status stays Autocompleting until
    // CheckCollect takes the run. Unlike taps, deals and undo, the collect check is accepted in
    // this state, and it is what wins and saves.
    ASSERT_TRUE(r->DoAutoCompleteStep());
    EXPECT_FALSE(Saved()) << "an auto-complete step saves nothing";
    EXPECT_EQ(r->status(), Status::Autocompleting);
    ASSERT_NE(r->CheckCollect(), nullptr);
    EXPECT_EQ(r->status(), Status::Win);
    EXPECT_TRUE(Saved());
}

TEST_F(RoundTest, AutoCompleteNeedsEverythingOpenAndAnEmptyStock)
{
    // This position has hidden cards and a stock, so it is never Autocompletable, and both the
    // start and a single step must be refused.
    auto r = CompletingMove().MakeRound();
    EXPECT_EQ(r->status(), Status::Playing);
    EXPECT_FALSE(r->AutoComplete());
    EXPECT_FALSE(r->DoAutoCompleteStep());
}

TEST_F(RoundTest, TheWandRevivesAFailedGameAndUndoReturnsCardsAndPoints)
{
    auto r = Stuck().MakeRound();
    ASSERT_EQ(r->status(), Status::Failed);
    const std::string before = r->table()->Serialize();
    const int moves = r->moves();
    ForgetSave();
    // CanMagic only begins the wand: it counts the move, lifts the King and the twelve cards below
    // it in rank into the animation area, and returns the King. The run is neither collected nor
    // scored until UseMagicTest.
    Card* king = r->CanMagic();
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->value, Card::Value::VK);
    EXPECT_EQ(king->suit, Card::Suit::Diamond);
    EXPECT_EQ(r->table()->animationArea.pile->cards.size(), 13u);
    EXPECT_EQ(r->moves(), moves + 1);
    EXPECT_FALSE(Saved()) << "the wand saves when it ends, not when it starts";

    auto step = r->UseMagicTest();
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(r->table()->animationArea.pile->cards.empty());
    EXPECT_EQ(Describe(Collected(*r, 0)), "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD");
    // Column 0 still has many hidden cards under the 6, so only the last two characters, the top
    // card, are compared. A marker in front of it would be cut off, which is why CanTouch is
    // checked separately.
    EXPECT_EQ(Describe(Col(*r, 0)).substr(Describe(Col(*r, 0)).size() - 2), "6S");
    EXPECT_TRUE(Top(Col(*r, 0))->CanTouch());
    // With KD gone from column 0 the 6S is open, and 5C from column 8 can go onto it. That one
    // move is what brings the round back from Failed.
    EXPECT_EQ(r->status(), Status::Playing);
    EXPECT_EQ(r->score(), 120);
    EXPECT_EQ(step->scoreHints & ScoreRule::TableauToFoundation, ScoreRule::TableauToFoundation);
    // The wand may pull cards from anywhere in a column, hidden ones included, so every column is
    // checked and not just the one that lost its King.
    for (int k = 0; k < 10; ++k)
        EXPECT_TRUE(Top(Col(*r, k))->faceUp && Top(Col(*r, k))->CanTouch()) << "column " << k << " repaired";

    EXPECT_EQ(r->UseMagicTest(), nullptr) << "a landed wand does not land twice";
    ASSERT_TRUE(r->Undo());
    EXPECT_EQ(r->table()->Serialize(), before);
    EXPECT_EQ(r->score(), 0);
}

TEST_F(RoundTest, UseMagicTestActsOnlyOnTheWandStepInFlight)
{
    auto r = Deal(5);
    EXPECT_EQ(r->UseMagicTest(), nullptr) << "empty stack";
    auto hints = r->HintMoves();
    // Nothing is assumed about what this deal offers first. Either branch leaves one ordinary step
    // on the stack, and UseMagicTest must not mistake that for a wand step.
    if (hints.at(0)->solutionType == UserSolutionType::MoveCards)
        r->OnDragEnd(hints[0]);
    else
        r->OnPileClick();
    const std::size_t steps = r->userSteps().size();
    ASSERT_EQ(steps, 1u);
    const std::string table = r->table()->Serialize();
    const int score = r->score();
    EXPECT_EQ(r->UseMagicTest(), nullptr);
    EXPECT_EQ(r->userSteps().size(), steps);
    EXPECT_EQ(r->table()->Serialize(), table);
    EXPECT_EQ(r->score(), score);

    // A wand in flight refuses a second one, and a tap on one of its cards is refused.
    Card* king = r->CanMagic();
    ASSERT_NE(king, nullptr);
    const int moves = r->moves();
    EXPECT_EQ(r->CanMagic(), nullptr);
    EXPECT_EQ(r->moves(), moves);
    EXPECT_EQ(r->OnCardClick(king), nullptr);
    ASSERT_NE(r->UseMagicTest(), nullptr);
}

TEST_F(RoundTest, WhileTheWandsCardsFlyTheRoundTakesNoOtherAction)
{
    auto r = Deal(5);
    // A drop worked out before the wand, handed in while it flies.
    std::shared_ptr<UserStep> drop;
    for (const auto& hint : r->HintMoves()) {
        if (hint->solutionType == UserSolutionType::MoveCards)
            drop = hint;
    }
    ASSERT_NE(drop, nullptr);
    ASSERT_NE(r->CanMagic(), nullptr);
    ForgetSave();
    const std::string table = r->table()->Serialize();
    const std::size_t steps = r->userSteps().size();
    const int moves = r->moves();
    const int score = r->score();
    const Status status = r->status();

    for (int k = 0; k < 10; ++k) {
        // The wand may have taken the last card of a column, and Top needs one.
        if (Col(*r, k).cards.empty())
            continue;
        Card* top = Top(Col(*r, k));
        EXPECT_EQ(r->OnCardClick(top), nullptr) << "tap on column " << k;
        EXPECT_TRUE(r->OnDrag(top).empty()) << "drag from column " << k;
    }
    EXPECT_EQ(r->OnDragEnd(drop), nullptr);
    EXPECT_EQ(r->OnPileClick(), nullptr);
    EXPECT_FALSE(r->Undo());
    EXPECT_EQ(r->CheckCollect(), nullptr);
    EXPECT_FALSE(r->AutoComplete());
    EXPECT_FALSE(r->DoAutoCompleteStep());
    EXPECT_EQ(r->table()->Serialize(), table);
    EXPECT_EQ(r->table()->animationArea.pile->cards.size(), 13u);
    EXPECT_EQ(r->userSteps().size(), steps);
    EXPECT_EQ(r->moves(), moves);
    EXPECT_EQ(r->score(), score);
    EXPECT_EQ(r->status(), status);
    EXPECT_FALSE(Saved());

    // The wand lands, saves, and the table takes actions again.
    ASSERT_NE(r->UseMagicTest(), nullptr);
    EXPECT_TRUE(r->table()->animationArea.pile->cards.empty());
    EXPECT_TRUE(Saved());
    EXPECT_NE(r->OnPileClick(), nullptr);
    // The first undo takes back the stock deal made just above; only the second one reaches the
    // wand step.
    ASSERT_TRUE(r->Undo());
    ASSERT_TRUE(r->Undo()) << "the landed wand undoes";
}

TEST_F(RoundTest, TheWandRepairsEveryColumnItLeaves)
{
    // The wand pulls the Diamonds: K..8 from column 0, then the first face-up card of each rank (7D from the
    // middle of column 3's run, 6D, 5D, 4D from the tops of 1, 2 and 4), and 3..A face down from the stock.
    Position pos(GameMode::FourSuit);
    // A dot marks a card that is face up but cannot move. Columns are searched from the left, so
    // 6D and 5D come from columns 1 and 2, and the second copies in column 3 stay where they are.
    pos.Column(0, "#5C KD QD JD TD 9D 8D")
        .Column(1, "#6C .9S .8S 6D")
        .Column(2, "#7C 5D")
        .Column(3, "#8C .9H 8D 7D 6D 5D")
        .Column(4, "#9C .7H .6S 4D")
        .Column(5, "#TC 9S 8S")
        .RestFaceDownInStock();
    auto r = pos.MakeRound();
    const std::string before = r->table()->Serialize();
    ASSERT_NE(r->CanMagic(), nullptr);
    ASSERT_NE(r->UseMagicTest(), nullptr);
    ASSERT_EQ(Describe(Collected(*r, 0)), "AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD");
    struct Case {
        int column;
        const char* after;
    };
    // Column 3 shows the repair: without 7D it reads 9H 8D 6D 5D. Going down from the top, 5D and
    // 6D form a run, but 8D is two ranks above 6D, so it loses its freedom to move and 9H stays
    // frozen. In the other direction, 9S 8S in column 1 become movable once 6D no longer covers
    // them.
    const Case cases[] = {
        {0, "5C"},                  // a face-down top is turned and made movable
        {1, "#6C 9S 8S"},           // the frozen run now on top moves again
        {2, "7C"},
        {3, "#8C .9H .8D 6D 5D"},   // the run on top ends at the gap; the card below it freezes
        {4, "#9C .7H 6S"},          // one rank higher but another suit: not part of the run
        {5, "#TC 9S 8S"},           // untouched
        {6, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(Col(*r, c.column)), c.after) << "column " << c.column;
    ASSERT_TRUE(r->Undo());
    EXPECT_EQ(r->table()->Serialize(), before);
}

TEST_F(RoundTest, EightWandsWinAndANinthGivesNothing)
{
    for (auto mode : {GameMode::OneSuit, GameMode::FourSuit}) {
        SCOPED_TRACE(static_cast<int>(mode));
        auto r = Deal(12, mode);
        // Eight wands of thirteen cards use up all 104. In the one-suit game each wand has to find
        // another copy of every rank, as there are eight of each.
        for (int i = 0; i < 8; ++i) {
            ASSERT_NE(r->CanMagic(), nullptr) << "wand " << i;
            ASSERT_NE(r->UseMagicTest(), nullptr) << "wand " << i;
            r->CheckCollect();
        }
        EXPECT_EQ(r->status(), Status::Win);
        // 8 * 120 = 960, so cards turned by the wand pay nothing either. The clock has not run in
        // this test, and a win by play at zero seconds would have added 80000.
        EXPECT_EQ(r->score(), 8 * 120) << "no time bonus for a wand win";
        const int moves = r->moves();
        EXPECT_EQ(r->CanMagic(), nullptr);
        EXPECT_EQ(r->moves(), moves);
        EXPECT_EQ(r->userSteps().size(), 8u);
    }
}

TEST_F(RoundTest, TapsAreRefusedForCardsThatCannotMove)
{
    auto r = LastRun().MakeRound();
    Round dealt;
    dealt.InitByDatas(DataMgr::DealFromSeed(7), GameMode::OneSuit);
    Round other;
    other.InitByDatas(DataMgr::DealFromSeed(7), GameMode::OneSuit);
    // The card is fetched through a function when its case runs, so it is looked up in the table
    // as it stands then. The card from the other round shows that a card must belong to the
    // round's own table, not merely look movable.
    struct Case {
        const char* name;
        Round* round;
        std::function<Card*()> card;
    };
    const Case cases[] = {
        {"none", r.get(), [] { return static_cast<Card*>(nullptr); }},
        {"collected", r.get(), [&] { return Top(Collected(*r, 0)); }},
        {"another round's card", r.get(), [&] { return Top(Col(other, 0)); }},
        {"face down", &dealt, [&] { return Col(dealt, 0).cards.front(); }},
        {"in the stock", &dealt, [&] { return dealt.table()->hand.piles[0]->cards.front(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetSave();
        const std::string before = c.round->table()->Serialize();
        EXPECT_EQ(c.round->OnCardClick(c.card()), nullptr);
        EXPECT_FALSE(Saved()) << "a refused tap changes nothing";
        EXPECT_EQ(c.round->table()->Serialize(), before);
        // Several cases share a round, so zero also shows that no earlier refused tap was counted.
        EXPECT_EQ(c.round->moves(), 0);
    }
}

TEST_F(RoundTest, SavesHappenExactlyAtTheSavePoints)
{
    struct Case {
        const char* name;
        std::function<Position()> position;
        std::function<void(Round&)> before;  // not checked
        std::function<void(Round&)> action;
        bool saves;
    };
    auto none = [](Round&) {};
    // Some rows go against what one might expect: a tap that is accepted but finds no move still
    // saves, while an undo does not. After an undo the slot therefore keeps the game from before
    // it until the next save point.
    const Case cases[] = {
        {"a tap that moves", CompletingMove, none, [](Round& r) { r.OnCardClick(SpiderTest::At(Col(r, 1), 1)); }, true},
        {"a tap that moves nothing", DealIntoNoMove, [](Round& r) { r.OnPileClick(); },
         [](Round& r) { r.OnCardClick(Top(Col(r, 0))); }, true},
        {"a refused tap", CompletingMove, none, [](Round& r) { r.OnCardClick(Col(r, 0).cards.front()); }, false},
        {"a landed drop", CompletingMove, none,
         [](Round& r) { r.OnDragEnd(r.OnDrag(SpiderTest::At(Col(r, 1), 1)).at(0)); }, true},
        {"a drag that is not dropped", CompletingMove, none, [](Round& r) { r.OnDrag(SpiderTest::At(Col(r, 1), 1)); },
         false},
        {"a stock deal", DoubleCompletingDeal, none, [](Round& r) { r.OnPileClick(); }, true},
        {"a collect", CompletingMove, [](Round& r) { r.OnCardClick(SpiderTest::At(Col(r, 1), 1)); },
         [](Round& r) { r.CheckCollect(); }, true},
        {"a collect check that collects nothing", CompletingMove, [](Round& r) { r.OnCardClick(Top(Col(r, 1))); },
         [](Round& r) { r.CheckCollect(); }, false},
        {"the wand starting", Stuck, none, [](Round& r) { r.CanMagic(); }, false},
        {"the wand ending", Stuck, [](Round& r) { r.CanMagic(); }, [](Round& r) { r.UseMagicTest(); }, true},
        {"an undo", CompletingMove, [](Round& r) { r.OnCardClick(SpiderTest::At(Col(r, 1), 1)); },
         [](Round& r) { r.Undo(); }, false},
        {"auto-complete", LastRun, none, [](Round& r) { r.AutoComplete(); }, false},
        {"an auto-complete step", LastRun, [](Round& r) { r.AutoComplete(); },
         [](Round& r) { r.DoAutoCompleteStep(); }, false},
        {"a hint", CompletingMove, none, [](Round& r) { r.HintMoves(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = c.position().MakeRound();
        c.before(*r);
        // The preparation may save as well, for example when it taps or deals; without this line
        // that save would be credited to the action.
        ForgetSave();
        c.action(*r);
        EXPECT_EQ(Saved(), c.saves);
    }
}

TEST_F(RoundTest, UndoAfterEveryKindOfStepRestoresTableAndScore)
{
    struct Case {
        const char* name;
        std::function<Position()> position;
        std::function<void(Round&)> step;
    };
    const Case cases[] = {
        {"a move that uncovers", CompletingMove, [](Round& r) { r.OnCardClick(SpiderTest::At(Col(r, 1), 1)); }},
        {"a move that completes a run",
         CompletingMove, [](Round& r) { r.OnCardClick(SpiderTest::At(Col(r, 1), 1)), r.CheckCollect(); }},
        {"a drop onto an empty column", DoubleCompletingDeal,
         [](Round& r) {
             // The top card is 2S and no column shows a 3, so the only places for it are the empty
             // columns, and the last drop offered is one of them.
             auto drops = r.OnDrag(Top(Col(r, 0)));
             r.OnDragEnd(drops.back());
         }},
        {"a stock deal", DealIntoNoMove, [](Round& r) { r.OnPileClick(), r.CheckCollect(); }},
        {"a stock deal that completes runs", DoubleCompletingDeal,
         [](Round& r) { r.OnPileClick(), r.CheckCollect(); }},
        {"the wand", Stuck, [](Round& r) { r.CanMagic(), r.UseMagicTest(), r.CheckCollect(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = c.position().MakeRound();
        const std::string table = r->table()->Serialize();
        const int score = r->score();
        const std::size_t steps = r->userSteps().size();
        c.step(*r);
        ASSERT_EQ(r->userSteps().size(), steps + 1);
        // The step must really change the table; otherwise the comparison after the undo would
        // pass without proving anything.
        EXPECT_NE(r->table()->Serialize(), table);
        ASSERT_TRUE(r->Undo());
        EXPECT_EQ(r->table()->Serialize(), table);
        EXPECT_EQ(r->score(), score);
        EXPECT_TRUE(r->table()->animationArea.pile->cards.empty());
    }
}

TEST_F(RoundTest, AdviceWhenNoMoveIsLeft)
{
    struct Case {
        const char* name;
        std::function<Position()> position;
        UserSolutionType advice;
    };
    const Case cases[] = {
        {"no empty column, cards in the stock", DealIntoNoMove, UserSolutionType::Draw},
        {"an empty column and a frozen card", [] {
             Position pos(GameMode::FourSuit);
             pos.Column(0, "#KD").Column(1, "KD").RestFaceDownInStock();
             return pos;
         },
         UserSolutionType::EmptyPile},
        {"an empty column and everything movable", [] {
             Position pos;
             // The finished run in column 0 and the 91 collected cards make up the deck, so the
             // stock is empty. Draw is still the advice here: it is what remains when no column
             // holds a frozen card, not a promise that there is a card to draw.
             pos.Column(0, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS").CollectRest();
             return pos;
         },
         UserSolutionType::Draw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = c.position().MakeRound();
        auto hints = r->HintMoves();
        ASSERT_EQ(hints.size(), 1u);
        EXPECT_EQ(hints[0]->solutionType, c.advice);
        // Advice carries no operations, so a caller must look at the type and act on it, not hand
        // it in as a drop.
        EXPECT_TRUE(hints[0]->operations.empty());
    }
}

TEST_F(RoundTest, WinShowOnlyAtWinThenStandby)
{
    auto r = Deal(3);
    EXPECT_FALSE(r->ShowWinAnimation());
    EXPECT_FALSE(r->EndWinAnimation());
    const int score = r->score();
    // Victory forces the win from any table: it fills all eight collection piles without adding
    // points. The show then has a fixed order, first all 104 cards into the animation area and
    // then on to the dealing area.
    r->Victory();
    EXPECT_EQ(r->status(), Status::Win);
    EXPECT_EQ(r->score(), score);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(Collected(*r, k).cards.size(), 13u);
    ASSERT_TRUE(r->ShowWinAnimation());
    EXPECT_EQ(r->table()->animationArea.pile->cards.size(), 104u);
    ASSERT_TRUE(r->EndWinAnimation());
    EXPECT_EQ(r->table()->dealCardsArea.pile->cards.size(), 104u);
    r->Stop();
    EXPECT_EQ(r->status(), Status::Standby);
    EXPECT_EQ(r->OnCardClick(r->table()->GetCard(0)), nullptr);
}

TEST_F(RoundTest, ClockCountsPlayTimeOnlyWhileRunning)
{
    auto r = Deal(4);
    // Eight frames of 0.25 seconds make 2 seconds. The same eight frames while paused must add
    // nothing, and four more after Resume bring the count to 3.
    engine::PlayerLoop::Run(8, 0.25);
    EXPECT_EQ(r->timePassed(), 2);
    r->Pause();
    engine::PlayerLoop::Run(8, 0.25);
    EXPECT_EQ(r->timePassed(), 2);
    r->Resume();
    engine::PlayerLoop::Run(4, 0.25);
    EXPECT_EQ(r->timePassed(), 3);

    // Started again: one clock entry, from zero.
    r->InitByDatas(DataMgr::DealFromSeed(4), GameMode::OneSuit);
    // Four frames should give 1 second. If the entry of the first start were still running beside
    // the new one, the count would come out as 2.
    r->InitByDatas(DataMgr::DealFromSeed(4), GameMode::OneSuit);
    engine::PlayerLoop::Run(4, 0.25);
    EXPECT_EQ(r->timePassed(), 1);

    r->Victory();
    engine::PlayerLoop::Run(8, 0.25);
    EXPECT_EQ(r->timePassed(), 1);
    r->Stop();
    engine::PlayerLoop::Run(8, 0.25);
    EXPECT_EQ(r->timePassed(), 1);
}

TEST_F(RoundTest, ARoundLeavesNoTimerEntryBehind)
{
    // Timer ids are handed out in order and never reused: the round's clock takes the id after a probe's.
    using Tessel::Timer;
    // The probe is posted and cancelled only to learn the current id. The result is right only if
    // start() posts the clock as its first timer, which the live check after the first start
    // confirms.
    auto clockAfter = [](auto start) {
        const int probe = Timer::S()->Post2Update([](float) {});
        Timer::S()->Cancel(probe);
        start();
        return probe + 1;
    };
    // A cancelled entry may still be found by its id until the loop next runs, so finding it is
    // not enough and it must also be enabled.
    auto live = [](int id) {
        const Timer::TimeItem* item = Timer::TimeItem::GetTimeItemByID(id);
        return item != nullptr && item->isEnable();
    };
    int clock = 0;
    {
        Round r;
        clock = clockAfter([&] { r.InitByDatas(DataMgr::DealFromSeed(4), GameMode::OneSuit); });
        engine::PlayerLoop::Run(2, 0.25);
        ASSERT_TRUE(live(clock)) << "the probe found the round's clock";

        // Started again, the round replaces its entry.
        const int second = clockAfter([&] { r.InitByDatas(DataMgr::DealFromSeed(5), GameMode::OneSuit); });
        EXPECT_FALSE(live(clock));
        EXPECT_TRUE(live(second));
        clock = second;
    }
    // The round went out of scope at the brace above, so its destructor must have cancelled the
    // clock. Otherwise the timer would go on calling into a destroyed round.
    EXPECT_FALSE(live(clock));
    engine::PlayerLoop::Run(2, 0.25);
    EXPECT_EQ(Timer::TimeItem::GetTimeItemByID(clock), nullptr) << "the entry is gone";
}

TEST_F(RoundTest, MovesAndScoreReadFromASaveWrapAsThirtyTwoBitIntegers)
{
    // Writing the counters into a saved game is a quick way to start next to the integer limits,
    // which normal play would not reach.
    auto withCounters = [](const Position& pos, int moves, int scores) {
        auto saved = nlohmann::ordered_json::parse(pos.SavedGame());
        saved["m_moves"] = moves;
        saved["m_scores"] = scores;
        auto r = std::make_shared<Round>();
        r->InitDataBySavedObj(*Round::FromJson(saved.dump()));
        return r;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();

    auto r = withCounters(CompletingMove(), kMax, kMax - 100);
    ASSERT_NE(r->OnCardClick(SpiderTest::At(Col(*r, 1), 1)), nullptr);
    EXPECT_EQ(r->moves(), kMin);
    EXPECT_EQ(r->score(), kMax - 90);
    ASSERT_NE(r->CheckCollect(), nullptr);
    // The limits join end to end: kMax - 90 + 120 is kMax + 30, and as kMax + 1 becomes kMin this
    // is kMin + 29. Plain signed overflow is undefined in C++, so the round has to wrap on purpose
    // to give these values.
    EXPECT_EQ(r->score(), kMin + 29);
    ASSERT_TRUE(r->Undo());
    EXPECT_EQ(r->moves(), kMin + 1);
    // Undo wraps back in the other direction: kMin + 29 less the 130 points of the step is kMax -
    // 100 again.
    EXPECT_EQ(r->score(), kMax - 100);

    auto won = withCounters(LastRun(), 0, kMax);
    ASSERT_NE(won->OnCardClick(SpiderTest::At(Col(*won, 1), 0)), nullptr);
    ASSERT_NE(won->CheckCollect(), nullptr);
    EXPECT_EQ(won->status(), Status::Win);
    EXPECT_EQ(won->score(), kMin + 119 + 80000) << "the collect and the time bonus both wrap";

    auto wand = withCounters(Stuck(), kMax, kMax - 50);
    ASSERT_NE(wand->CanMagic(), nullptr);
    EXPECT_EQ(wand->moves(), kMin);
    ASSERT_NE(wand->UseMagicTest(), nullptr);
    // kMax - 50 + 120 is kMax + 70, which wraps to kMin + 69.
    EXPECT_EQ(wand->score(), kMin + 69);
}

TEST_F(RoundTest, ExtraInfoKeepsStringsByKey)
{
    auto r = Deal(2);
    EXPECT_EQ(r->GetUserExtraInfo("game_id"), std::nullopt);
    r->SetUserExtraInfo("game_id", "12");
    r->SetUserExtraInfo("game_id", "13");
    // A key set to nullopt reads back the same as one that was never set.
    r->SetUserExtraInfo("RoundInfo", std::nullopt);
    EXPECT_EQ(r->GetUserExtraInfo("game_id"), "13");
    EXPECT_EQ(r->GetUserExtraInfo("RoundInfo"), std::nullopt);

    Round resumed;
    resumed.InitDataBySavedObj(*Round::FromJson(r->jsonString()));
    EXPECT_EQ(resumed.GetUserExtraInfo("game_id"), "13");

    // A text that is not a JSON object starts an empty one.
    auto saved = nlohmann::ordered_json::parse(r->jsonString());
    saved["m_userExtraData"] = "not json";
    Round odd;
    odd.InitDataBySavedObj(*Round::FromJson(saved.dump()));
    EXPECT_EQ(odd.GetUserExtraInfo("game_id"), std::nullopt);
    odd.SetUserExtraInfo("stage_id", "3");
    // The extra data is kept in the save as a string that itself holds JSON text, not as a nested
    // object, so it is compared with the raw text. The unreadable text is gone and only the new
    // key remains.
    EXPECT_EQ(nlohmann::ordered_json::parse(odd.jsonString())["m_userExtraData"], R"({"stage_id":"3"})");
}
