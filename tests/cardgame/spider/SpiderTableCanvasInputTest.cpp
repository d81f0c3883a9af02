// The table on screen, headless on the virtual clock: every animation ends with each card view where the
// model says, whatever cut it short; taps, drags, the deal, a rotation and the wand.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/PileUI.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/TableTestHost.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/ui/UISystem.h"
#include "shell/GameMgr.h"

using namespace CardGame;
using namespace CardGame::Spider;
using SpiderTest::Describe;
using SpiderTest::Position;

namespace {

// The index is not range checked here, so callers keep k within the ten columns.
Pile& Col(Round& r, int k)
{
    return *r.table()->tableau.piles[k];
}

int CountTag(const std::vector<std::string>& tags, const std::string& tag)
{
    return static_cast<int>(std::count(tags.begin(), tags.end(), tag));
}

// TS 9S on column 1 go onto JS of column 0 by a tap; 3H on column 2 takes nothing of them.
Position TwoMoves()
{
    // FourSuit lets one position mix suits. TS is one rank below JS and 9S one below TS, so the
    // pair can go onto column 0. 8D is one below 9S, which gives a second move on whichever column
    // then ends in 9S.
    Position pos(GameMode::FourSuit);
    pos.Column(0, "#5S KS QS JS").Column(1, "#4D TS 9S").Column(2, "#6C 3H").Column(3, "#7D 8D");
    // The four columns hold 11 cards, so 93 go to the stock: 19 in each of piles 0 to 2 and 18 in
    // piles 3 and 4. Columns 4 to 9 stay empty.
    pos.RestFaceDownInStock();
    return pos;
}

class TableInputTest : public SpiderTest::TableFixture {};

TEST_F(TableInputTest, TheOpeningDealAnimatesAndEndsWithEveryViewAtItsModelPlace)
{
    // The fixture's shared pointer keeps the round alive, because the canvas is handed only a raw
    // pointer.
    round = Deal(7);
    table->set_gameRound(round.get());
    table->ShowGame(true);
    Run(0.2 + 0.6);
    ASSERT_EQ(CountTag(startedTags, "DealCards"), 1);
    EXPECT_FALSE(Idle()) << "the deal still runs 0.6 s in";
    // Midway a card dealt late has not reached its column yet.
    CardUI* late = View(Col(*round, 9).cards.back());
    // The position is copied, so it can be compared with the resting place once the deal has
    // ended. A gap of more than 1 unit proves that the card was still on its way.
    const engine::Vector3 midway = late->transform()->position();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_GT(std::hypot(midway.x - late->transform()->position().x, midway.y - late->transform()->position().y), 1.f);
    EXPECT_EQ(CountTag(finishedTags, "DealCards"), 1);
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(TableInputTest, ARotationDuringTheDealLandsEveryCardAtOnceAndReportsTheDealOnce)
{
    round = Deal(7);
    table->set_gameRound(round.get());
    table->ShowGame(true);
    Run(0.2 + 0.5);
    // This guards the premise: if the deal had already reported, the rotation would interrupt
    // nothing and the counts below would prove nothing.
    ASSERT_EQ(CountTag(finishedTags, "DealCards"), 0);
    engine::Screen::SetSize(1920, 1080);
    // The loop allows at most three frames and stops at the first report, so the idle check below
    // runs on the very frame in which the deal ended.
    for (int k = 0; k < 3 && CountTag(finishedTags, "DealCards") == 0; ++k)
        engine::PlayerLoop::Tick(kDt);
    EXPECT_EQ(CountTag(finishedTags, "DealCards"), 1);
    EXPECT_TRUE(Idle()) << "nothing flies after the rotation";
    // The columns take their new sizes on the next frame and re-lay themselves without animation.
    engine::PlayerLoop::Run(2, kDt);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(MismatchWithModel(), "");
    // Another 2.5 s of virtual time lets any callback left over from the cancelled deal fire,
    // which would raise the count to 2.
    Run(2.5);
    EXPECT_EQ(CountTag(finishedTags, "DealCards"), 1) << "the cancelled deal never reports again";
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(TableInputTest, ATapMovesTheRunAndTheViewsEndWhereTheModelSays)
{
    Open(TwoMoves().MakeRound(), false);
    const int movesBefore = moves;
    // Position 0 is the face-down 4D, so position 1 is TS, the bottom card of the run. Tapping it
    // has to take 9S along.
    Card* ten = SpiderTest::At(Col(*round, 1), 1);
    Click(View(ten));
    // The model is read before the animations are run out: it already holds the finished move
    // while the views may still be catching up.
    EXPECT_EQ(Describe(Col(*round, 0)), "#5S KS QS JS TS 9S");
    EXPECT_EQ(invalids, 0);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
    EXPECT_GT(moves, movesBefore) << "the after-move check reports the move";
}

// One way to interrupt a flying move. The second action runs while TS 9S is on its way from column
// 1 to column 0, and the test then checks the views against whatever model results.
struct CutShort {
    const char* what;
    std::function<void(SpiderTableCanvas&, Round&)> second;
};

class TableCutShortTest : public SpiderTest::TableFixture, public ::testing::WithParamInterface<CutShort> {};

TEST_P(TableCutShortTest, ViewsEndAtTheirModelPlacesWhenTheNewAnimationEnds)
{
    Open(TwoMoves().MakeRound(), false);
    table->OnCardDidClicked(View(SpiderTest::At(Col(*round, 1), 1)));
    // The pause has to be shorter than the move's flight. The assertion below stops the test if
    // the move has already landed, since there would be nothing to cut short.
    Run(0.08);
    ASSERT_FALSE(Idle()) << "the first move still flies";
    GetParam().second(*table, *round);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableCutShortTest,
    ::testing::Values(
        CutShort{"a new tap",
                 [](SpiderTableCanvas& t, Round& r) {
                     // The first move is already in the model, so column 0 ends in 9S and the
                     // tapped 8D has a card to go onto. The view is looked up by card id because
                     // the lambda has only the canvas and the round.
                     t.OnCardDidClicked(t.GetCardUI(Col(r, 3).cards.back()->cardID));
                 }},
        CutShort{"an undo", [](SpiderTableCanvas& t, Round&) { t.Undo(); }},
        CutShort{"a tap that has no move",
                 [](SpiderTableCanvas& t, Round& r) {
                     // This taps 3H. Even an action that moves nothing must leave the cards of the
                     // first move at their places.
                     t.OnCardDidClicked(t.GetCardUI(Col(r, 2).cards.back()->cardID));
                 }},
        CutShort{"a stock deal",
                 [](SpiderTableCanvas& t, Round&) { t.OnPileDidClicked(t.GetPileUI(SpiderRegion::Type::Hand, 0)); }}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "a new
        // tap" becomes "a_new_tap".
        std::string n = info.param.what;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

// A drop target with the expected texts of columns 0 and 1, in the token form that Describe
// writes. The column must hold at least one card, as its last card is the one aimed at.
struct Drop {
    const char* what;
    int column;         // where the run is dropped
    const char* col0;   // column 0 afterwards
    const char* col1;   // column 1 afterwards
};

class TableDropTest : public SpiderTest::TableFixture, public ::testing::WithParamInterface<Drop> {};

TEST_P(TableDropTest, ARunDroppedOnAColumnMovesOrSpringsBack)
{
    const Drop& c = GetParam();
    Open(TwoMoves().MakeRound(), false);
    CardUI* ten = View(SpiderTest::At(Col(*round, 1), 1));
    CardUI* target = View(Col(*round, c.column).cards.back());
    // The drop point lies 40 units below the position of the target column's last card, and the
    // whole run travels with the dragged TS.
    DragTo(ten, target->transform()->position() + engine::Vector3{0, -40, 0});
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Describe(Col(*round, 0)), c.col0);
    EXPECT_EQ(Describe(Col(*round, 1)), c.col1);
    EXPECT_EQ(MismatchWithModel(), "");
}

// In the legal case the run leaves column 1, and "#4D" becomes "4D": the uncovered card has turned
// face up and touchable. In the illegal case TS does not follow 3H, so both texts equal the
// starting position.
INSTANTIATE_TEST_SUITE_P(Cases, TableDropTest,
                         ::testing::Values(Drop{"legal", 0, "#5S KS QS JS TS 9S", "4D"},
                                           Drop{"illegal", 2, "#5S KS QS JS", "#4D TS 9S"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TableInputTest, DuringTheWandNothingActsAndAfterItTheSaveReadsBackWith104Cards)
{
    Open(Deal(12), false);
    std::function<void()> hostFinish;
    std::vector<std::string> stopped;
    // Returning true tells the canvas that the host has taken on the effect. The finish callback
    // is kept instead of called, which holds the wand open for as long as the test needs.
    table->playExternalAnimationDelegate = [&](std::string tag, std::function<void()> finished, Tessel::Args info) {
        EXPECT_EQ(tag, "Magic");
        EXPECT_EQ(info.size(), 1u);
        hostFinish = std::move(finished);
        return true;
    };
    table->stopExternalAnimationDelegate = [&](std::string tag) { stopped.push_back(tag); };
    EXPECT_TRUE(table->Magic()) << "it says it started the wand";
    ASSERT_TRUE(hostFinish) << "the host plays the wand";
    ASSERT_TRUE(table->isMagicRunning());
    // Any save written up to here is dropped, so a save found later can only come from the actions
    // tried during the wand or from its end.
    ForgetSave();
    // The snapshot is taken after the wand has started, so its own change to the table is included
    // and any later difference comes from the player's actions.
    const std::string model = round->table()->Serialize();
    const size_t steps = round->userSteps().size();
    const int invalidsBefore = invalids, movesBefore = moves;

    // The host holds its effect while the player pokes everything.
    for (int k = 0; k < 10; ++k)
        if (!Col(*round, k).cards.empty())
            table->OnCardDidClicked(View(Col(*round, k).cards.back()));
    CardUI* dragged = View(Col(*round, 0).cards.back());
    const engine::Vector3 place = dragged->transform()->position();
    DragTo(dragged, View(Col(*round, 5).cards.back())->transform()->position());
    EXPECT_EQ(dragged->transform()->position(), place) << "a drag moves no card during the wand";
    table->OnPileDidClicked(table->GetPileUI(SpiderRegion::Type::Hand, 0));
    table->Undo();
    table->Hint();
    table->AutoHint();
    table->AutoComplete();
    EXPECT_FALSE(table->Magic()) << "a second wand while one runs starts nothing, so nobody pays for it";
    // A second of virtual time gives delayed effects of those actions a chance to show before the
    // model, the log and the counters are compared.
    Run(1.0);
    EXPECT_EQ(round->table()->Serialize(), model);
    EXPECT_EQ(round->userSteps().size(), steps);
    EXPECT_FALSE(Saved()) << "no save while the wand's cards are in flight";
    EXPECT_EQ(invalids, invalidsBefore);
    EXPECT_EQ(moves, movesBefore);
    EXPECT_TRUE(stopped.empty());

    // The block ends inside this call, before any further frame runs; the cards may still need
    // time to land, hence the wait below.
    hostFinish();
    EXPECT_FALSE(table->isMagicRunning());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
    ASSERT_TRUE(Saved());
    auto saved = Round::FromJson(SavedText());
    // The save is loaded into a separate round, so the counts come from the stored text and not
    // from the round still in memory.
    Round resumed;
    resumed.InitDataBySavedObj(*saved);
    // The total over all piles shows whether cards were dropped or written twice: 104 in the whole
    // table, 13 of them in the first collection pile.
    size_t cards = 0;
    for (Pile* p : resumed.table()->SnapshotPiles())
        cards += p->cards.size();
    EXPECT_EQ(cards, 104u);
    EXPECT_EQ(resumed.table()->collection.piles[0]->cards.size(), 13u);
}

// One way to end the wand without the host. The round is passed as a reference to the shared
// pointer, so a case can replace the fixture's round as well as act on the canvas.
struct WandEnd {
    const char* what;
    std::function<void(SpiderTableCanvas&, std::shared_ptr<Round>&)> end;
    bool lands;  // the cast-on round keeps its cards, landed in a collection pile
};

class TableWandEndTest : public SpiderTest::TableFixture, public ::testing::WithParamInterface<WandEnd> {};

// A host that never calls back must not leave the table blocked: a cancel or a stop of the effect, or
// another round, ends the block; the wand's cards land rather than stay in flight.
TEST_P(TableWandEndTest, EndsTheBlockWithoutTheHost)
{
    Open(Deal(12), false);
    std::function<void()> hostFinish;
    table->playExternalAnimationDelegate = [&](std::string, std::function<void()> finished, Tessel::Args) {
        hostFinish = std::move(finished);
        return true;
    };
    table->Magic();
    ASSERT_TRUE(table->isMagicRunning());
    // This second owner is needed by the case that swaps rounds. Deal replaces the round in play
    // and the assignment replaces the fixture's pointer, so without it the old round would be
    // destroyed while the canvas still pointed at it.
    std::shared_ptr<Round> cast = round;
    GetParam().end(*table, round);
    EXPECT_FALSE(table->isMagicRunning());
    // With another round bound, the views no longer belong to the cast-on round, so its piles are
    // examined only in the cases that keep it.
    if (GetParam().lands) {
        EXPECT_TRUE(cast->table()->animationArea.pile->cards.empty()) << "no card stays in flight";
        EXPECT_EQ(cast->table()->collection.piles[0]->cards.size(), 13u);
        EXPECT_EQ(MismatchWithModel(), "");
    }
    // A host that reports after all changes nothing.
    const size_t started = startedTags.size();
    // The wand has been ended by other means, so this late call must start no animation; the
    // number of started tags shows it.
    hostFinish();
    EXPECT_EQ(startedTags.size(), started);
    // The table takes actions again.
    table->set_gameRound(round.get());
    table->Reload();
    const int movesBefore = moves;
    table->Hint();
    // A hint raises the move counter, which makes it a simple probe that the table is no longer
    // blocked.
    EXPECT_GT(moves, movesBefore);
    ASSERT_TRUE(RunUntilIdle());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, TableWandEndTest,
    ::testing::Values(WandEnd{"cancel", [](SpiderTableCanvas& t, std::shared_ptr<Round>&) { t.CancelCurrentAnimation(); }, true},
                      WandEnd{"stop", [](SpiderTableCanvas& t, std::shared_ptr<Round>&) { EXPECT_TRUE(t.CancelSpecifiedAnimation("Magic")); }, true},
                      WandEnd{"another_round",
                              [](SpiderTableCanvas& t, std::shared_ptr<Round>& r) {
                                  // The old round stays bound to the canvas until set_gameRound
                                  // runs, so the order is deal first, then bind.
                                  r = SpiderTest::RoundFixture::Deal(7);
                                  t.set_gameRound(r.get());
                              },
                              false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TableInputTest, TheWandsFollowUpCopesWithNothingToLand)
{
    Open(Deal(12), false);
    std::function<void()> hostFinish;
    table->playExternalAnimationDelegate = [&](std::string, std::function<void()> finished, Tessel::Args) {
        hostFinish = std::move(finished);
        return true;
    };
    table->Magic();
    // Calling an empty std::function throws, so the test stops here if the host was never asked to
    // play.
    ASSERT_TRUE(hostFinish);
    // The model lands the wand behind the canvas's back, so nothing is left to land.
    ASSERT_NE(round->UseMagicTest(), nullptr);
    // The first call finds the animation area already emptied by the model and must cope with
    // that; the second arrives after the wand has been closed.
    hostFinish();
    hostFinish();  // a host that reports twice changes nothing
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
    EXPECT_TRUE(round->table()->animationArea.pile->cards.empty());
}

TEST_F(TableInputTest, AHostThatDeclinesTheWandLetsItsCollectionFollowAtOnce)
{
    Open(Deal(12), false);
    table->Magic();  // no delegate
    // Without a host there is no block at all: the flag is already down when Magic returns, and
    // the usual collection animation brings the 13 cards home.
    EXPECT_FALSE(table->isMagicRunning());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(round->table()->collection.piles[0]->cards.size(), 13u);
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(TableInputTest, UndoWithAnEmptyLogDoesNothing)
{
    // A fresh deal is used because its log is empty. A round made from a Position starts with one
    // logged step, so Undo would have something to take back.
    Open(Deal(3), false);
    const int before = moves;
    const size_t started = startedTags.size();
    table->Undo();
    EXPECT_EQ(moves, before);
    EXPECT_EQ(startedTags.size(), started);
}

TEST_F(TableInputTest, ATapOnAFaceDownCardAnimatesNothingAndCountsAsInvalid)
{
    Open(TwoMoves().MakeRound(), false);
    const size_t started = startedTags.size();
    // Position 0 is the face-down 5S. The tap is counted as invalid, but not even a refusal
    // animation may start.
    table->OnCardDidClicked(View(SpiderTest::At(Col(*round, 0), 0)));
    EXPECT_EQ(invalids, 1);
    EXPECT_EQ(startedTags.size(), started);
}

TEST_F(TableInputTest, AStockDealReportsInvalidAtItsStartAndAMoveAfterIt)
{
    Open(TwoMoves().MakeRound(), false);
    const int movesBefore = moves;
    table->OnPileDidClicked(table->GetPileUI(SpiderRegion::Type::Hand, 0));
    // The two counters move at different times: invalids rises as soon as the pile is tapped,
    // moves only when the dealt cards have landed.
    EXPECT_EQ(invalids, 1);
    EXPECT_EQ(moves, movesBefore);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(moves, movesBefore + 1);
    EXPECT_EQ(CountTag(finishedTags, "Hand"), 1);
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(TableInputTest, AHintChainShowsEveryStepAndATouchStopsItOnce)
{
    Open(Deal(5), false);
    // The expected chain is computed beforehand. At least two hints are required, otherwise the
    // test could not show that the chain goes on past its first step.
    const auto hints = round->HintMoves();
    ASSERT_GE(hints.size(), 2u);
    std::vector<int> shown;
    table->hintStepCallback.Add([&](int i, int count, UserSolutionType) {
        shown.push_back(i);
        EXPECT_EQ(count, static_cast<int>(hints.size()));
    });
    const std::string model = round->table()->Serialize();
    table->Hint();
    EXPECT_EQ(round->table()->Serialize(), model) << "a hint leaves the model as it was";
    Run(1.5);
    ASSERT_GE(shown.size(), 2u);
    // The first stop finds the chain running, returns true and reports one hint stop. The second
    // finds nothing to stop, returns false and must not report again.
    EXPECT_TRUE(table->CancelSpecifiedAnimation("Hint"));
    EXPECT_EQ(hintStops, 1);
    EXPECT_FALSE(table->CancelSpecifiedAnimation("Hint"));
    EXPECT_TRUE(table->GetPileUI(SpiderRegion::Type::Hint, 0)->cardUIs().empty()) << "no fake card stays";
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(hintStops, 1);
    EXPECT_EQ(MismatchWithModel(), "");
}


TEST_F(TableInputTest, AMoveThatCompletesARunPlaysOneGroupAndReportsAfterTheTidyUp)
{
    Position pos;
    // Tapping 6S carries six cards, 6S to AS, onto the seven cards KS to 7S. That makes 13 in
    // sequence, so the single tap also triggers a collection.
    pos.Column(0, "#5S KS QS JS TS 9S 8S 7S").Column(1, "#4S 6S 5S 4S 3S 2S AS").RestFaceDownInStock();
    Open(pos.MakeRound(), false);
    const int movesBefore = moves;
    // Earlier tags are cleared so that the list can be compared as a whole: a separate tag for the
    // move would make the comparison fail.
    startedTags.clear();
    table->OnCardDidClicked(View(SpiderTest::At(Col(*round, 1), 1)));
    ASSERT_EQ(startedTags, std::vector<std::string>{"Collection"}) << "move and collection in one group";
    Run(0.3);
    // At 0.3 s the group is still under way, so the counter must not have changed; it rises by
    // exactly one when everything has landed.
    EXPECT_EQ(moves, movesBefore) << "no report before the collection has landed";
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(moves, movesBefore + 1);
    EXPECT_EQ(round->table()->collection.piles[0]->cards.size(), 13u);
    EXPECT_EQ(table->GetPileUI(SpiderRegion::Type::Collection, 0)->cardUIs().size(), 13u);
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(TableInputTest, TwoRunsCompletedByOneDealEachLandInTheirOwnPile)
{
    Position pos;
    // Both columns run from King to 2 and lack only an Ace.
    pos.Column(0, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S").Column(1, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S");
    // The two Aces are laid first, at the bottom of the stock pile, and have to reach columns 0
    // and 1. The 70 leftover cards add 14 to each stock pile, so this one holds 24.
    pos.Stock(0, "#AS #AS #3S #3S #4S #4S #5S #5S #6S #6S").RestFaceDownInStock();
    Open(pos.MakeRound(), false);
    table->OnPileDidClicked(table->GetPileUI(SpiderRegion::Type::Hand, 0));
    ASSERT_TRUE(RunUntilIdle());
    for (int k = 0; k < 2; ++k) {
        // Model and views are counted separately for each pile, so two runs stacked in one pile,
        // 26 and 0, would fail.
        EXPECT_EQ(round->table()->collection.piles[k]->cards.size(), 13u) << k;
        EXPECT_EQ(table->GetPileUI(SpiderRegion::Type::Collection, k)->cardUIs().size(), 13u) << k;
    }
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(TableInputTest, AutoCompletionRunsStepByStepToTheWinAndTheFold)
{
    Position pos;
    // The columns hold 7, 6, 11 and 2 cards, 26 in all. The other 78 form six collected runs, so
    // two runs remain and both can be finished from face-up cards.
    pos.Column(0, "KS QS JS TS 9S 8S 7S").Column(1, "6S 5S 4S 3S 2S AS").Column(2, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S")
        .Column(3, "2S AS").CollectRest();
    Open(pos.MakeRound(), false);
    ASSERT_EQ(round->status(), Round::Status::Autocompletable);
    table->AutoComplete();
    EXPECT_EQ(round->status(), Round::Status::Autocompleting);
    // No card can be dragged while the table completes itself.
    for (int id = 0; id < 104; ++id)
        EXPECT_FALSE(table->GetCardUI(id)->movable()) << id;
    ASSERT_TRUE(RunUntilIdle(30));
    EXPECT_EQ(table->gameRound(), nullptr) << "the fold after the win unbinds the round";
    // The search returns the first place of a tag in the list of finished animations, so comparing
    // two results compares the order in which they finished.
    const auto at = [&](const char* tag) { return std::find(finishedTags.begin(), finishedTags.end(), tag); };
    ASSERT_NE(at("Win"), finishedTags.end());
    EXPECT_LT(at("Win"), at("EndWin"));
}

TEST_F(TableInputTest, TheIdleHintFramesTheRunOfTheFirstHint)
{
    Open(TwoMoves().MakeRound(), false);
    const auto hints = round->HintMoves();
    ASSERT_FALSE(hints.empty());
    ASSERT_EQ(hints.front()->solutionType, UserSolutionType::MoveCards);
    const int movesBefore = moves;
    table->AutoHint();
    EXPECT_EQ(moves, movesBefore + 1);
    engine::GameObject* highlight = table->m_goAutoHint.get();
    ASSERT_TRUE(highlight->activeSelf());
    // The run TS 9S: the frame is one card plus one face spacing, 10 units wider and taller, and it hangs
    // from the last card over the whole run with 5 units to spare on every side.
    CardUI* top = View(Col(*round, 1).cards.back());
    CardUI* first = View(SpiderTest::At(Col(*round, 1), 1));
    const engine::Vector2 card = top->cardSize();
    const float spacing = table->m_goTableauPiles[1]->faceInterval();
    // The frame is the highlight's first child; the highlight object itself is only switched on
    // and off.
    auto* frame = dynamic_cast<engine::RectTransform*>(highlight->transform()->GetChild(0));
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->sizeDelta().x, card.x + 10);
    EXPECT_FLOAT_EQ(frame->sizeDelta().y, card.y + spacing + 10);
    // Corners 0 and 2 are diagonal opposites and give the minimum and maximum of the box, so frame
    // and cards are compared in the same world space.
    auto box = [](engine::RectTransform* rt) {
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        return engine::Rect::MinMax(c[0].x, c[0].y, c[2].x, c[2].y);
    };
    // Both cards of the run share their left and right edges, while the top edge comes from TS and
    // the bottom edge from 9S.
    const engine::Rect f = box(frame), run = box(first->rectTransform()), last = box(top->rectTransform());
    for (const engine::Rect& r : {run, last}) {
        EXPECT_NEAR(f.xMin(), r.xMin() - 5, 0.5f);
        EXPECT_NEAR(f.xMax(), r.xMax() + 5, 0.5f);
    }
    EXPECT_NEAR(f.yMax(), run.yMax() + 5, 0.5f) << "the frame reaches over the run's first card";
    EXPECT_NEAR(f.yMin(), last.yMin() - 5, 0.5f) << "the frame hangs from the run's last card";
    // Any new action hides it.
    table->OnCardDidClicked(View(SpiderTest::At(Col(*round, 1), 1)));
    EXPECT_FALSE(highlight->activeSelf());
}

// The next deal takes the first stock pile that holds cards: that pile lies on top of the others, so the
// deal takes the card the player sees and the stock hint's light is not hidden beneath the other piles.
TEST_F(TableInputTest, TheStockPileTheNextDealTakesLiesOnTop)
{
    Open(Deal(7), false);
    // Each pass deals once, so the first filled pile should be 0, then 1, then 2. Stopping after
    // three deals keeps filled piles in the stock, which the search below needs in order to end.
    for (int k = 0; k < 3; ++k) {
        const auto& piles = round->table()->hand.piles;
        int next = 0;
        while (piles[next]->cards.empty())
            ++next;
        ASSERT_EQ(next, k);
        CardUI* top = View(piles[next]->cards.back());
        // The ray goes through the centre of the card that should be visible; its first hit is the
        // topmost object there, and the pile above that object tells which stock pile covers the
        // spot.
        const engine::Vector2 centre = top->rectTransform()->WorldToScreenPoint(top->transform()->position());
        const auto hits = engine::UISystem::S().RaycastAll(centre);
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().gameObject->GetComponentInParent<SpiderHandPile>(), table->m_goHandPile[next].get())
            << "deal " << k << ": another stock pile covers the next one";
        table->OnPileDidClicked(table->GetPileUI(SpiderRegion::Type::Hand, next));
        ASSERT_TRUE(RunUntilIdle());
    }
}

TEST_F(TableInputTest, ATapOnACoveredCardTogglesItsColumnsSqueezeAndReLaysTheTable)
{
    Position pos(GameMode::FourSuit);
    // The ranks run down from King to 7, but the suits differ, so only 7D is touchable. Position 2
    // is QS: face up, covered and not movable.
    pos.Column(0, "#5S .KH .QS .JD .TC .9H .8S 7D").RestFaceDownInStock();
    Open(pos.MakeRound(), false);
    ASSERT_FALSE(table->m_goTableauPiles[0]->forceRelayout());
    table->OnCardDidClicked(View(SpiderTest::At(Col(*round, 0), 2)));
    // The flag was false before the tap, so the tap has switched it. The same tap still counts as
    // invalid because no card moves.
    EXPECT_TRUE(table->m_goTableauPiles[0]->forceRelayout());
    EXPECT_EQ(invalids, 1);
    EXPECT_EQ(startedTags.back(), "UserOperationSucceed");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}

} // namespace

// The hint copies must not keep pointing at a replaced round's cards (read after free otherwise).
TEST_F(TableInputTest, AHintAfterTheRoundIsReplacedUsesOnlyTheNewRoundsCards)
{
    Open(Deal(7), false);
    // The first hint is played to its end so that the hint copies have really been used with cards
    // of the first round.
    table->Hint();
    ASSERT_TRUE(RunUntilIdle());
    Open(Deal(12), false);  // the first round is gone now
    table->Hint();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}
