// The Klondike table's input, headless on the virtual clock with pointer input through the engine: taps,
// drops and their choice of target, the sounds and haptics of moves, the tools, the hint display, the
// magic's block while its effect plays, and a seeded game won through the canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/solitaire/ComStep.h"
#include "cardgame/solitaire/KlondikeTableHost.h"
#include "cardgame/solitaire/OperationGroup.h"
#include "cardgame/solitaire/OperationPileTrans.h"
#include "cardgame/solitaire/PlayDriver.h"
#include "cardgame/solitaire/TableAnimations.h"
#include "foundation/services/HapticMgr.h"

namespace {

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;

float Dist(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Adds to the table fixture a record of what a player would hear and feel: sounds, haptic types
// and refused operations, each collected through a callback.
class KlondikeInput : public KlondikeTableFixture {
protected:
    void SetUp() override
    {
        KlondikeTableFixture::SetUp();
        // The native hooks are shared by the whole process, so they are saved before being
        // replaced and given back in TearDown.
        m_savedNative = HapticMgr::native();
        HapticMgr::S().ResetForTests();
        // The second hook records the haptic type instead of vibrating. It captures this fixture,
        // so it must not outlive the test.
        HapticMgr::native() = {[] { return true; }, [this](int type) { haptics.push_back(type); }};
        HapticMgr::S().set_optionEnable(true);
        HapticMgr::S().Active(true);
        table->soundCallback.Add([this](GameSound s) { sounds.push_back(s); });
        table->invalidOperationCallback.Add([this] { ++invalids; });
    }
    void TearDown() override
    {
        // The haptics are taken down before the base class: the hook still refers to this object,
        // and the base then ends the scene.
        HapticMgr::S().Active(false);
        HapticMgr::native() = m_savedNative;
        HapticMgr::S().ResetForTests();
        KlondikeTableFixture::TearDown();
    }
    // Forgets what opening the round caused, so a test counts its own actions. The clock `now`
    // runs on.
    void ClearCounts()
    {
        sounds.clear();
        haptics.clear();
        moves = invalids = 0;
        finished.clear();
    }
    Pile* Column(int i) const { return round->table()->tableau.piles[static_cast<size_t>(i)].get(); }
    Pile* Found(int i) const { return round->table()->foundation.piles[static_cast<size_t>(i)].get(); }
    Pile* Waste() const { return round->table()->waste.pile.get(); }
    Pile* Stock() const { return round->table()->hand.pile.get(); }
    // Finds the view by a card token such as "QH" in the current round.
    CardUI* V(const char* token) const { return View(C(*round, token)); }
    // Points into the running animation's own string, so compare it at once and do not keep it
    // over a frame. With no animation it is "", which the string checks can take.
    const char* Tag() const { return table->currentAnimation() ? table->currentAnimation()->tag.c_str() : ""; }
    // The whole model as one string, piles in a fixed order and face-down cards marked, so a card
    // that moved or turned makes two snapshots differ.
    std::string Snapshot() const
    {
        std::string s;
        for (int i = 0; i < 7; ++i) s += Cards(*Column(i)) + "|";
        for (int i = 0; i < 4; ++i) s += Cards(*Found(i)) + "|";
        return s + Cards(*Waste()) + "|" + Cards(*Stock());
    }
    // Lifts the view as a drag does, puts its centre at `world` and drops it there.
    void DropAt(CardUI* view, engine::Vector3 world)
    {
        // Calls the canvas's drag handlers directly, without pointer events or frames, so the drop
        // happens exactly at `world`.
        table->OnCardWillDraged(view);
        view->transform()->set_position(world);
        table->OnCardDidDraged(view);
    }

    std::vector<GameSound> sounds;
    std::vector<int> haptics;
    int invalids = 0;

private:
    HapticMgr::Native m_savedNative;
};

// QH goes onto KS by a tap; 5D has no move; the waste's AS and 2S and column 3's 3S go home.
Position Taps()
{
    Position pos;
    // The last card named is the top one: AS covers 2S in the waste, and 2S must be home before 3S
    // can follow from column 3.
    pos.Tableau(0, "#2C KS").Tableau(1, "QH").Tableau(2, "#9D 5D").Tableau(3, "3S").Waste("2S AS").RestToStock();
    return pos;
}

// ------------------------------------------------------------------------------------------------ taps

TEST_F(KlondikeInput, ATapMovesTheCardIn025sWithTheMoveSoundAndATapHaptic)
{
    auto pos = Taps();
    Open(StartRound(pos));
    ClearCounts();
    CardUI* queen = V("QH");
    const engine::Vector3 from = queen->transform()->position();
    // A click takes two frames, press and release, so the move is already running when it returns.
    Click(queen);
    EXPECT_EQ(Cards(*Column(0)), "#2C KS QH");
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(invalids, 0);
    EXPECT_STREQ(Tag(), "UserOperationSucceed");
    EXPECT_EQ(sounds, std::vector<GameSound>{GameSound::Move});
    EXPECT_EQ(haptics, std::vector<int>{static_cast<int>(HapticType::Tap)});
    // Read after the release frame, so it can lie up to a frame behind the true start; the check
    // below allows two.
    const double start = now;
    Run(0.12);
    // The place the view is flying to, while its transform still shows where it is now.
    const engine::Vector3 to = queen->realUIStatus().worldPosition;
    EXPECT_GT(Dist(queen->transform()->position(), from), 1.f) << "on its way";
    EXPECT_GT(Dist(queen->transform()->position(), to), 1.f) << "not there yet";
    ASSERT_TRUE(RunUntilIdle());
    // 0.25 s of flight and the 0.01 s after which the finish is reported.
    EXPECT_NEAR(FinishedAt("UserOperationSucceed") - start, 0.26, 2 * kDt);
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(KlondikeInput, ATapWithoutAMoveShakesFor04sAndRaisesOnlyTheInvalidCallback)
{
    auto pos = Taps();
    Open(StartRound(pos));
    ClearCounts();
    const std::string before = Snapshot();
    Click(V("5D"));
    EXPECT_STREQ(Tag(), "UserOperationWrong");
    EXPECT_EQ(invalids, 1);
    EXPECT_EQ(moves, 0);
    // The refused tap makes the same sound as a move; the haptic is what tells them apart.
    EXPECT_EQ(sounds, std::vector<GameSound>{GameSound::Move});
    EXPECT_EQ(haptics, std::vector<int>{static_cast<int>(HapticType::Error)}) << "the shake's own, no tap haptic";
    const double start = now;
    Run(0.3);
    EXPECT_STREQ(Tag(), "UserOperationWrong") << "still shaking";
    ASSERT_TRUE(RunUntilIdle());
    // The 0.4 s shake, give or take two frames.
    EXPECT_NEAR(FinishedAt("UserOperationWrong") - start, 0.4, 2 * kDt);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(KlondikeInput, TheStockDrawsOnATapAndRecyclesOnceEmpty)
{
    Open(Deal(3));
    ClearCounts();
    // A tap on the stock's top card draws it; a tap on the pile area counts only once the stock is
    // empty, as the next steps show.
    Click(View(Stock()->cards.back()));
    EXPECT_EQ(Waste()->cards.size(), 1u);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(sounds, std::vector<GameSound>{GameSound::Move});
    EXPECT_EQ(haptics.size(), 1u);
    ASSERT_TRUE(RunUntilIdle());
    // A full stock's pile area does nothing.
    table->OnPileDidClicked(table->m_goHandPile.get());
    EXPECT_EQ(table->currentAnimation(), nullptr);
    while (!Stock()->cards.empty()) ASSERT_TRUE(round->CardClicked(Stock()->cards.back()));
    // The draws above went to the round alone, so the views are behind until this reload. Without
    // it the stock's views would still cover the pile base that is clicked next.
    table->Reload(false);
    moves = 0;
    ClickPile(table->m_goHandPile.get());
    // The whole stock of 24 comes back and it counts as one move.
    EXPECT_EQ(Stock()->cards.size(), 24u) << "the recycle";
    EXPECT_TRUE(Waste()->cards.empty());
    EXPECT_EQ(moves, 1);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(KlondikeInput, AnEmptyStockOverAnEmptyWasteDoesNothing)
{
    Position pos;
    // Four foundations of 12 and four kings make 52, so neither stock nor waste has a card and
    // there is nothing to recycle.
    pos.Foundation(0, UpTo('S', 'Q')).Foundation(1, UpTo('H', 'Q')).Foundation(2, UpTo('C', 'Q'))
        .Foundation(3, UpTo('D', 'Q')).Tableau(0, "KS").Tableau(1, "KH").Tableau(2, "KC").Tableau(3, "KD");
    Open(StartRound(pos));
    ClearCounts();
    ClickPile(table->m_goHandPile.get());
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(table->currentAnimation(), nullptr);
}

// ------------------------------------------------------------------------------------------------ drops

// QH can go onto KS (column 0), onto KC (column 1) or home onto JH (foundation 1).
Position Drops()
{
    Position pos;
    // Hearts stand at JH, eleven cards, so the queen can go home; both black kings are face up on
    // top of their columns.
    pos.Foundation(1, UpTo('H', 'J')).Tableau(0, "#2C KS").Tableau(1, "#4C KC").Tableau(2, "#3C QH").RestToStock();
    return pos;
}

TEST_F(KlondikeInput, ADropGoesToTheCandidateWhoseCentreIsNearer)
{
    for (const bool nearFoundation : {true, false}) {
        SCOPED_TRACE(nearFoundation ? "nearer the foundation" : "nearer the column");
        auto pos = Drops();
        Open(StartRound(pos));
        ClearCounts();
        // The two ends of the line the queen is tried along: the top of the heart foundation and
        // the king on column 0.
        const engine::Vector3 home = DropPoint(Found(1)), king = DropPoint(Column(0));
        CardUI* queen = V("QH");
        // Lifted before the search, because the drag start prepares the view for being moved by
        // hand.
        table->OnCardWillDraged(queen);
        engine::RectTransform* base = table->m_goFoundationPiles[1]->pileBaseUI();
        engine::RectTransform* kingRt = V("KS")->rectTransform();
        // Along the line between the two, the first (or last) point where the card overlaps both and the
        // foundation's (or the king's) centre is the nearer.
        bool found = false;
        for (int k = 1; k < 100; ++k) {
            // The walk starts at the end whose candidate should win: for k = 1 the share is 0.01,
            // at the foundation, or 0.99, at the king.
            const float share = (nearFoundation ? k : 100 - k) / 100.f;
            queen->transform()->set_position(home + (king - home) * share);
            const engine::Rect dropped = table->RectTransToScreenPos(queen->rectTransform());
            const engine::Rect a = table->RectTransToScreenPos(base), b = table->RectTransToScreenPos(kingRt);
            // Both candidates must be touched, or the drop would be settled by overlap and not by
            // distance.
            if (!dropped.Overlaps(a) || !dropped.Overlaps(b)) continue;
            const auto c = dropped.center(), ca = a.center(), cb = b.center();
            const float da = std::hypot(ca.x - c.x, ca.y - c.y), db = std::hypot(cb.x - c.x, cb.y - c.y);
            // A lead of more than one pixel keeps rounding from deciding the nearer centre.
            if ((da < db) == nearFoundation && std::fabs(da - db) > 1) {
                found = true;
                break;
            }
        }
        ASSERT_TRUE(found) << "no point overlaps both";
        table->OnCardDidDraged(queen);
        // Eleven hearts, and the queen makes twelve when the foundation is nearer.
        EXPECT_EQ(Found(1)->cards.size(), nearFoundation ? 12u : 11u);
        EXPECT_EQ(Cards(*Column(0)), nearFoundation ? "#2C KS" : "#2C KS QH");
        EXPECT_EQ(moves, 1);
        EXPECT_EQ(invalids, 1) << "the drag start";
        EXPECT_TRUE(haptics.empty()) << "a drop has no haptic";
        EXPECT_EQ(sounds, nearFoundation ? std::vector<GameSound>{GameSound::CollectionComb1}
                                         : std::vector<GameSound>{GameSound::Move});
        ASSERT_TRUE(RunUntilIdle());
        EXPECT_EQ(MismatchWithModel(), "");
        // The next turn's Open frees this round before it binds its own, so the table has to let
        // go of it first.
        table->set_gameRound(nullptr);
    }
}

TEST_F(KlondikeInput, ADropOverNothingFliesBackAndChangesNothing)
{
    auto pos = Drops();
    Open(StartRound(pos));
    ClearCounts();
    const std::string before = Snapshot();
    CardUI* queen = V("QH");
    // 600 units under the empty column 5, a spot that belongs to no pile.
    DragTo(queen, DropPoint(Column(5)) + engine::Vector3{0, -600, 0});
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(moves, 0);
    // The flight back uses the same tag as a successful move, so the tag alone does not tell that
    // a move was made; the move count does.
    EXPECT_STREQ(Tag(), "UserOperationSucceed") << "the views fly back";
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(KlondikeInput, ACardTwoBelowTheTopDragsThreeAndDropsThemAsOneRun)
{
    Position pos;
    pos.Tableau(0, "#2C KS").Tableau(1, "#3C QH JS TD").RestToStock();
    Open(StartRound(pos));
    ClearCounts();
    CardUI* queen = V("QH");
    // Lifted by hand first, to look at how the views hang before any pointer is involved.
    table->OnCardWillDraged(queen);
    EXPECT_EQ(V("JS")->transform()->parent(), queen->transform()) << "the cards on it hang on it";
    // Each card hangs on the one below it in the run, so moving the queen carries JS and TD
    // without placing them one by one.
    EXPECT_EQ(V("TD")->transform()->parent(), V("JS")->transform());
    // Drops the lift begun above and puts the three views back in their pile, so the pointer drag
    // starts from a normal table.
    table->Reload(false);
    DragTo(queen, DropPoint(Column(0)));
    EXPECT_EQ(Cards(*Column(0)), "#2C KS QH JS TD");
    // 3C has lost its # mark: uncovering it turned it face up as part of the same move.
    EXPECT_EQ(Cards(*Column(1)), "3C");
    EXPECT_EQ(moves, 1);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(KlondikeInput, ADropInWinFliesBack)
{
    // The views still stand as the last reload left them, the king draggable; the round is already won.
    Open(Deal(3));
    // Wins on the model alone; the canvas is not told and plays no win show.
    round->TestWinDirectly();
    ASSERT_EQ(round->status(), Round::Status::Win);
    Card* king = Found(0)->cards.back();
    // Shows that the drop is not refused for want of a target: it has to be the won status that
    // stops it.
    ASSERT_FALSE(round->GetCardManualSolutions(king).empty()) << "the finder offers the empty columns";
    CardUI* view = View(king);
    // Forces the drag flag, so the drop handler itself is tested and not the flag that would
    // normally keep the card in place.
    view->set_movable(true);
    ClearCounts();
    DropAt(view, DropPoint(Column(0)));
    EXPECT_EQ(Found(0)->cards.back(), king) << "the king stays home";
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(round->status(), Round::Status::Win);
}

// ------------------------------------------------------------------------------------------------ sounds

TEST_F(KlondikeInput, FoundationMovesClimbTheComboAColumnMoveRestartsItADrawDoesNot)
{
    auto pos = Taps();
    Open(StartRound(pos));
    ClearCounts();
    // The views are picked before the first click. They belong to cards and not to piles, so they
    // stay right while the cards move, and the stock's top card is still on top when its turn
    // comes.
    for (CardUI* view : {V("AS"), V("2S"), View(Stock()->cards.back()), V("3S"), V("QH")}) {
        Click(view);  // the third is a draw, the last a column move
        ASSERT_TRUE(RunUntilIdle());
    }
    // The draw plays Move yet leaves the combo at 2, so 3S continues with the third sound.
    const std::vector<GameSound> expected{GameSound::CollectionComb1, GameSound::CollectionComb2, GameSound::Move,
                                          GameSound::CollectionComb3, GameSound::Move};
    EXPECT_EQ(sounds, expected);
    // Taps that send a card to the foundation give no haptic, which leaves two out of five.
    EXPECT_EQ(haptics.size(), 2u) << "the draw and the column move";
    // The queen's column move came last and set the count back to zero.
    EXPECT_EQ(table->collectionSoundCombo(), 0);
    EXPECT_EQ(Found(0)->cards.size(), 3u);
}

TEST_F(KlondikeInput, TheEleventhFoundationMoveInARowPlaysTheFirstComboSoundAgain)
{
    Position pos;
    // AS is on top and each tap uncovers the next spade, so eleven taps on the waste are eleven
    // foundation moves with nothing in between.
    pos.Waste("JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS").RestToStock();
    Open(StartRound(pos));
    ClearCounts();
    for (int k = 0; k < 11; ++k) {
        Click(View(Waste()->cards.back()));
        ASSERT_TRUE(RunUntilIdle());
    }
    ASSERT_EQ(Found(0)->cards.size(), 11u);
    ASSERT_EQ(sounds.size(), 11u);
    // The ten combo sounds are consecutive enumerators, so the k-th move plays CollectionComb1 + k
    // for k from 0 to 9.
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(sounds[static_cast<size_t>(k)], static_cast<GameSound>(static_cast<int>(GameSound::CollectionComb1) + k));
    // The eleventh move, k = 10, is past the last sound and starts over at the first.
    EXPECT_EQ(sounds[10], GameSound::CollectionComb1);
    EXPECT_TRUE(haptics.empty());
}

TEST_F(KlondikeInput, DropsPlayTheSameSoundsWithoutHaptics)
{
    auto pos = Taps();
    Open(StartRound(pos));
    ClearCounts();
    // The drags follow each other without waiting. One takes 12 frames, 0.2 s, and the next begins
    // right on its release, while the card before it may still be flying.
    DragTo(V("AS"), DropPoint(Found(0)));
    DragTo(V("2S"), DropPoint(Found(0)));
    DragTo(V("QH"), DropPoint(Column(0)));
    DragTo(V("3S"), DropPoint(Found(0)));
    RunUntilIdle();
    // 3S goes home after the queen's column move, so it starts the combo again at the first sound.
    const std::vector<GameSound> expected{GameSound::CollectionComb1, GameSound::CollectionComb2, GameSound::Move,
                                          GameSound::CollectionComb1};
    EXPECT_EQ(sounds, expected);
    EXPECT_TRUE(haptics.empty());
    EXPECT_EQ(MismatchWithModel(), "");
}

// ------------------------------------------------------------------------------------------------ tools

TEST_F(KlondikeInput, ToolsRunThroughTheRoundAndDoNothingWhenItRefuses)
{
    auto pos = Taps();
    Open(StartRound(pos));
    // Gives Undo a move to take back.
    Click(V("QH"));
    ASSERT_TRUE(RunUntilIdle());
    ClearCounts();
    table->Undo();
    EXPECT_STREQ(Tag(), "Undo");
    EXPECT_EQ(moves, 1);
    // The model is back as soon as the call returns; the animation only brings the views after it.
    EXPECT_EQ(Cards(*Column(1)), "QH");
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Finished("Undo"), 1);
    EXPECT_EQ(MismatchWithModel(), "");
    ClearCounts();
    table->Shuffle();
    EXPECT_STREQ(Tag(), "Shuffle");
    EXPECT_EQ(moves, 1);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");

    // A won round refuses every tool.
    round->TestWinDirectly();
    // The earlier tools left sounds, moves and finishes behind, and the win was made on the model,
    // so the counts start afresh here.
    ClearCounts();
    const std::string before = Snapshot();
    table->Undo();
    table->Shuffle();
    table->Magic();
    table->AutoComplete();
    table->Hint();
    // A refused tool must not start an animation, since one would be seen as a move that took
    // place.
    EXPECT_EQ(table->currentAnimation(), nullptr);
    EXPECT_EQ(moves, 0);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(KlondikeInput, AutoCompletePlaysItsFirstStep)
{
    Position pos;
    // 12 + 12 + 11 + 12 = 47 cards are home, and the five left lie face up on the columns with the
    // stock empty.
    pos.Foundation(0, UpTo('S', 'Q')).Foundation(1, UpTo('H', 'Q')).Foundation(2, UpTo('C', 'J'))
        .Foundation(3, UpTo('D', 'Q')).Tableau(0, "KS").Tableau(1, "KH").Tableau(2, "KC QC").Tableau(3, "KD");
    Open(StartRound(pos));
    ClearCounts();
    table->AutoComplete();
    // One step is applied inside the call. The following steps each wait for the animation before
    // them, which is why the counts here are 1 and not 5.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(round->moves(), 1);
    EXPECT_EQ(sounds, std::vector<GameSound>{GameSound::CollectionComb1});
    EXPECT_STREQ(Tag(), "UserOperationSucceed");
    // A longer limit than usual: the remaining steps, the win show and its end run one after
    // another.
    ASSERT_TRUE(RunUntilIdle(20));
    EXPECT_EQ(table->gameRound(), nullptr) << "the steps chain to the win show and its end";
}

// ------------------------------------------------------------------------------------------------ hints

TEST_F(KlondikeInput, ThreeHintsDimAtTheFirstAndLightAfterTheThirdWithoutMovingARealView)
{
    // Three hints: QH onto KS, 7D onto 8S, and the draw.
    Position pos;
    pos.Tableau(0, "#2C KS").Tableau(1, "#3C QH").Tableau(2, "#4C 8S").Tableau(3, "#5C 7D").RestToStock();
    Open(StartRound(pos));
    const ComSolution::Steps* hints = round->nextHintSteps();
    ASSERT_NE(hints, nullptr);
    // Checks the layout itself: the dimming depends on which hint is first and which is last, so
    // the test needs exactly three.
    ASSERT_EQ(hints->size(), 3u);
    const std::string before = Snapshot();
    std::vector<engine::Vector3> reals;
    // The real views' places before the hint. The hint shows a copy, so these must hold on each
    // frame.
    for (int id = 0; id < 52; ++id) reals.push_back(table->GetCardUI(id)->transform()->position());
    ClearCounts();
    table->Hint();
    // Long enough for the fade to have reached its end while the first hint is still on.
    Run(0.5);
    const float mask = table->m_imageNLFakeMaskLight->color().a;
    EXPECT_NEAR(mask, 0.45f, 0.01f) << "dimmed at the first";
    int hintsDone = 0;
    float lowest = 1;
    for (double t = 0; t < 15 && hintsDone < 3; t += kDt) {
        Frame();
        hintsDone = Finished("Hint");
        // Read only while exactly one hint is done, which is the stretch of the second hint.
        if (hintsDone == 1) lowest = std::min(lowest, table->m_imageNLFakeMaskLight->color().a);
        // Asserted inside the loop, so a view that leaves its place for a moment and returns is
        // caught too.
        for (int id = 0; id < 52; ++id) ASSERT_LT(Dist(table->GetCardUI(id)->transform()->position(), reals[id]), 0.01f);
    }
    EXPECT_EQ(hintsDone, 3);
    EXPECT_NEAR(lowest, 0.45f, 0.01f) << "dim between the hints";
    EXPECT_FLOAT_EQ(table->m_imageNLFakeMaskLight->color().a, 0.f) << "lit after the third";
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(moves, 0);
}

TEST_F(KlondikeInput, ADrawHintBlinksTheStockForThreeSeconds)
{
    Position pos;
    // 5H is the one face-up column card and has no place to go, so drawing is the only thing to
    // suggest.
    pos.Tableau(0, "#2C 5H").RestToStock();
    Open(StartRound(pos));
    const ComSolution::Steps* hints = round->nextHintSteps();
    ASSERT_TRUE(hints && hints->size() == 1u);
    ASSERT_EQ(hints->front()->solutionType, ComSolutionType::Draw);
    ClearCounts();
    table->Hint();
    const double start = now;
    EXPECT_STREQ(Tag(), "Hint");
    while (Finished("Hint") == 0 && now - start < 5) Frame();
    // With no card to carry, the hint lasts as long as the blinking, and its finish is reported at
    // 3 s.
    EXPECT_NEAR(FinishedAt("Hint") - start, 3.0, 2 * kDt);
}

TEST_F(KlondikeInput, ACompositeHintShowsOnlyItsFirstTransfer)
{
    // One composite suggestion: how to lay the cards, which type the finder should give it, and
    // what the first of its transfers looks like on the table.
    struct Case {
        const char* what;
        std::function<void(Position&)> lay;
        ComSolutionType type;
        const char* moved;  // the card the fake copies
        int toColumn;       // where the fake lands
    };
    // In the first layout 7C steps aside onto 8D, which frees 8H for a heart foundation standing
    // at 7H. In the second 5H comes back from the foundation onto 6C, so that 4S from the waste
    // can go on it.
    const Case cases[] = {
        {"TableauSwapComplex",
         [](Position& p) { p.Foundation(1, UpTo('H', '7')).Tableau(0, "#QD 9S 8H 7C").Tableau(2, "8D"); },
         ComSolutionType::TableauSwapComplex, "7C", 2},
        {"FoundationBackflow",
         [](Position& p) { p.Foundation(2, UpTo('H', '5')).Waste("4S").Tableau(1, "#KD 3D").Tableau(5, "6C"); },
         ComSolutionType::FoundationBackflow, "5H", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Position pos;
        c.lay(pos);
        pos.RestToStock();
        Open(StartRound(pos));
        const ComSolution::Steps* hints = round->nextHintSteps();
        ASSERT_NE(hints, nullptr);
        int index = -1;
        // The finder may offer other hints for the same layout, so the wanted one is looked up by
        // type and its index is played directly.
        for (size_t k = 0; k < hints->size(); ++k)
            if ((*hints)[k]->solutionType == c.type) index = static_cast<int>(k);
        ASSERT_GE(index, 0);
        const std::string before = Snapshot();
        table->DoHintAnimation(index);
        PileUI* hintView = table->GetPileUI(SolitaireRegion::Type::Hint, 0);
        // One fake view, although the suggestion has more than one transfer: the later ones are
        // not shown.
        ASSERT_EQ(hintView->cardUIs().size(), 1u);
        CardUI* fake = hintView->cardUIs().front().get();
        EXPECT_EQ(fake->cardInfo, C(*round, c.moved));
        // The target is known as soon as the hint starts, so no frame has to run before it is
        // compared.
        const engine::Vector3 land = fake->realUIStatus().worldPosition;
        const engine::Vector3 column = DropPoint(Column(c.toColumn));
        EXPECT_NEAR(land.x, column.x, 0.5f) << "it lands on the column of the first transfer";
        // Columns fan downwards, so the next place in the column has a lower y than its top card.
        EXPECT_LT(land.y, column.y) << "over that column's top card";
        EXPECT_EQ(Snapshot(), before);
        // The hint is stopped and the round unbound before the next case frees it in Open.
        table->CancelCurrentAnimation();
        table->set_gameRound(nullptr);
    }
}

TEST_F(KlondikeInput, AHintCutShortByATapLightsAtOnceAndLeavesNoFake)
{
    Position pos;
    pos.Tableau(0, "#2C KS").Tableau(1, "#3C QH").Tableau(2, "#4C 8S").Tableau(3, "#5C 7D").RestToStock();
    Open(StartRound(pos));
    table->Hint();
    // In the middle of the first hint, with the screen dimmed and the fake on the table.
    Run(0.4);
    PileUI* hintView = table->GetPileUI(SolitaireRegion::Type::Hint, 0);
    ASSERT_FALSE(hintView->cardUIs().empty());
    // A tap on the real card, at its real place: the fake must neither catch it nor delay the
    // move.
    Click(V("QH"));
    EXPECT_FLOAT_EQ(table->m_imageNLFakeMaskLight->color().a, 0.f);
    EXPECT_TRUE(hintView->cardUIs().empty());
    EXPECT_EQ(Cards(*Column(0)), "#2C KS QH");
    ASSERT_TRUE(RunUntilIdle());
    // A hint that is cut short reports no finish, so the chain to the next hint does not start
    // either.
    EXPECT_EQ(Finished("Hint"), 0);
    EXPECT_EQ(MismatchWithModel(), "");
}

// ------------------------------------------------------------------------------------------------ magic

class KlondikeMagic : public KlondikeInput {
protected:
    // A host effect that ends after `hold` seconds of frames, unless the canvas cancels it.
    void HoldEffects(double hold)
    {
        // Stands in for the host's effect player. Returning true takes the effect on, and from
        // then the canvas waits for `done` or for its own cancel.
        table->playExternalAnimationDelegate.Add([this, hold](std::string tag, std::function<void()> done, Tessel::Args) {
            ++effects;
            effectTag = tag;
            endEffect = std::move(done);
            effectEndsAt = now + hold;
            return true;
        });
        table->stopExternalAnimationDelegate = [this](std::string) {
            ++stops;
            // A cancelled effect must not report its end later, so the stored callback is dropped.
            endEffect = nullptr;
        };
    }
    void RunEffect(double seconds)
    {
        // Counts frames as Run does, but also ends the effect once its time has come; plain Frame
        // and Run never end it.
        for (double t = kDt / 2; t < seconds; t += kDt) {
            Frame();
            // The member is emptied before the call, so the callback runs once, and an effect
            // started from inside it can store its own callback without losing it.
            if (endEffect && now >= effectEndsAt) std::exchange(endEffect, nullptr)();
        }
    }
    int effects = 0, stops = 0;
    std::string effectTag;
    std::function<void()> endEffect;
    // On the same clock as `now`.
    double effectEndsAt = 0;
};

TEST_F(KlondikeMagic, WhileTheHostHoldsTheEffectNothingChangesTheTable)
{
    Position pos;
    pos.Tableau(0, "#2C KS").Tableau(1, "#3C QH").Tableau(2, "#4C 8S").Tableau(3, "#5C 7D").Waste("AH").RestToStock();
    Open(StartRound(pos));
    HoldEffects(1.0);
    // A hint runs; the magic starts over it without cancelling it.
    table->Hint();
    Run(0.1);
    CardUI* queen = V("QH");
    // The lift leaves the queen in the player's hand when the magic starts, so its drop arrives
    // while the table is blocked.
    table->OnCardWillDraged(queen);  // a drag begun before the magic
    // After the lift and not before, since a drag start raises the invalid callback.
    ClearCounts();
    table->Magic();
    ASSERT_EQ(effects, 1);
    EXPECT_EQ(effectTag, "Magic");
    EXPECT_TRUE(table->isMagicRunning());
    // Taken after the call, because the magic changes the model at once; what waits for the effect
    // is the views and the follow-up.
    const std::string afterMagic = Snapshot();
    const int modelMoves = round->moves();
    // The block reaches the views too: with the drag flag off, the pointer cannot start a new
    // drag.
    for (int id = 0; id < 52; ++id) EXPECT_FALSE(table->GetCardUI(id)->movable()) << id;
    // The drag ends over the king: it goes back, the table unchanged.
    queen->transform()->set_position(DropPoint(Column(0)));
    table->OnCardDidDraged(queen);
    // From here each way in is tried: taps, a drag, the pile area and the tools. Their frames do
    // not end the effect, as RunEffect is not used until afterwards.
    Click(V("QH"));
    Click(V("7D"));
    DragTo(V("7D"), DropPoint(Column(2)));
    ClickPile(table->m_goHandPile.get());
    table->OnPileDidClicked(table->m_goHandPile.get());
    Click(View(Stock()->cards.back()));
    table->Undo();
    table->AutoComplete();
    table->Magic();
    table->Shuffle();
    table->Hint();
    EXPECT_EQ(Snapshot(), afterMagic);
    EXPECT_EQ(round->moves(), modelMoves);
    EXPECT_EQ(moves, 0);
    // Still one: the second Magic call did not start another effect.
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(stops, 0) << "nothing cancelled the effect";
    ASSERT_NE(table->currentAnimation(), nullptr);
    EXPECT_STREQ(Tag(), "Magic");
    // Passes the 1 s hold, so the effect reports its end and the follow-up runs.
    RunEffect(1.5);
    EXPECT_EQ(Finished("Magic"), 1);
    EXPECT_EQ(moves, 1) << "the follow-up's move, once";
    // The hint that was already running may finish once; a second finish would mean its chain went
    // on under the magic.
    EXPECT_LE(Finished("Hint"), 1) << "the hint's chain did not go on";
    EXPECT_FALSE(table->isMagicRunning());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
    // At least one foundation has a card, so the magic did send something home; which card is left
    // open.
    EXPECT_EQ(Cards(*Found(0)).empty() && Cards(*Found(1)).empty() && Cards(*Found(2)).empty() && Cards(*Found(3)).empty(),
              false);
    Click(V("QH"));
    EXPECT_EQ(Cards(*Column(0)), "#2C KS QH") << "the table is live again";
}

TEST_F(KlondikeMagic, AWinningMagicPlaysTheWinShowAndEndsUnbound)
{
    Position pos;
    // Three full suits, twelve diamonds and KD on column 0: the magic has a single card left to
    // take, and that wins.
    pos.Foundation(0, UpTo('S', 'K')).Foundation(1, UpTo('H', 'K')).Foundation(2, UpTo('C', 'K'))
        .Foundation(3, UpTo('D', 'Q')).Tableau(0, "KD");
    Open(StartRound(pos));
    HoldEffects(1.0);
    ClearCounts();
    table->Magic();
    // The round is won before the effect has ended, yet the win show has to wait for it.
    ASSERT_EQ(round->status(), Round::Status::Win);
    // Runs past the 1 s hold; the win show then starts from the effect's end.
    RunEffect(1.2);
    ASSERT_TRUE(RunUntilIdle(20));
    EXPECT_EQ(Finished("Win"), 1);
    EXPECT_EQ(Finished("EndWin"), 1);
    EXPECT_EQ(table->gameRound(), nullptr);
    EXPECT_EQ(moves, 2) << "the magic's move and the end of the win show";
}

TEST_F(KlondikeMagic, AMagicTheHostCancelsUnblocksTheTable)
{
    auto pos = Taps();
    Open(StartRound(pos));
    // Far longer than the test runs, so the effect can end by the cancel alone.
    HoldEffects(5.0);
    table->Magic();
    ASSERT_TRUE(table->isMagicRunning());
    EXPECT_TRUE(table->CancelSpecifiedAnimation("Magic"));
    // The host is told to stop exactly once, through the stop delegate.
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(table->isMagicRunning());
    // No frame has passed since the cancel, so the views were placed within it.
    EXPECT_EQ(MismatchWithModel(), "") << "the views take the magic's places at once";
    ClearCounts();
    Click(V("QH"));
    EXPECT_EQ(Cards(*Column(0)), "#2C KS QH");
    EXPECT_EQ(moves, 1);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}

// ------------------------------------------------------------------------------------------------ end to end

TEST_F(KlondikeInput, ASeededDealIsWonThroughTheCanvas)
{
    {
        // The deal the play driver wins.
        auto probe = Deal(3, GameMode::Draw1Card);
        // Shows first that this deal can be won by following the hints, so a failure further down
        // points at the canvas. The driver plays the probe to its end, hence the fresh deal from
        // the same seed below.
        ASSERT_EQ(PlayDriver(*probe).Play(), Round::Status::Win);
    }
    Open(Deal(3, GameMode::Draw1Card));
    // The host's part: a round that can finish by itself is told to.
    table->moveCallback.Add([this] {
        if (table->gameRound() && table->gameRound()->status() == Round::Status::Autocompletable)
            table->AutoComplete();
    });
    int actions = 0, drags = 0;
    // Ends when the round leaves Playing, whether it is won or can finish by itself, or when the
    // table is unbound; 400 actions bound a game that goes round in circles.
    while (table->gameRound() && round->status() == Round::Status::Playing && actions < 400) {
        const ComSolution::Steps* hints = round->nextHintSteps();
        ASSERT_TRUE(hints && !hints->empty()) << "after " << actions << " actions";
        const auto hint = hints->front();
        const int before = round->moves();
        if (hint->solutionType == ComSolutionType::Draw) {
            Click(View(Stock()->cards.back()));
        } else if (hint->solutionType == ComSolutionType::WasteToHand) {
            ClickPile(table->m_goHandPile.get());
        } else if (OperationPileTrans* t = OnlyTransfer(*hint)) {
            Pile* from = t->from();
            // The lowest card of the run, which carries the others: with 6 cards in the pile and 2
            // to move it is index 4.
            Card* card = from->GetCardAtIndex(static_cast<int>(from->cards.size()) - t->moveLength());
            // The round suggests this move, so the view must be draggable; otherwise the drag
            // would do nothing and the failure would show up later.
            ASSERT_TRUE(View(card)->movable()) << card->description2();
            DragTo(View(card), DropPoint(t->to()));
            ++drags;
        } else {
            // A step made of more than one transfer cannot be played by a single drag. It is
            // applied to the round, and then the animation and the move callback, which a drag
            // would bring about, are run by hand.
            ASSERT_TRUE(round->ApplyStep(hint));
            table->DoRealCardUIStatusChangedAnimation(0.25f);
            table->moveCallback();
        }
        // The round is still owned by the fixture, so its move count can be read even if the table
        // has been unbound by now.
        ASSERT_GT(round->moves(), before) << "action " << actions << " did not land";
        // The limit allows for the last action, after which automatic completion and the win show
        // may follow in one go.
        ASSERT_TRUE(RunUntilIdle(30));
        // The end of the win show unbinds the round, and then there is no model to compare the
        // views with.
        if (table->gameRound()) {
            ASSERT_EQ(MismatchWithModel(), "") << "after action " << actions;
        }
        ++actions;
    }
    ASSERT_TRUE(RunUntilIdle(60));
    // Makes sure that the game was really played with the pointer and not mostly by draws and
    // applied steps.
    EXPECT_GT(drags, 5);
    EXPECT_EQ(Finished("Win"), 1);
    EXPECT_EQ(Finished("EndWin"), 1);
    EXPECT_EQ(table->gameRound(), nullptr) << "ends unbound";
}

}  // namespace
