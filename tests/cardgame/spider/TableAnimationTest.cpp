// Table animations on their own: durations that matter to the player, what a cancel leaves behind, the
// win shows and the curve of a collected run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/Pile.h"
#include "cardgame/PileUI.h"
#include "cardgame/spider/Round.h"
#include "cardgame/spider/TableAnimationCollection.h"
#include "cardgame/spider/TableAnimationDealCards.h"
#include "cardgame/spider/TableAnimationExternal.h"
#include "cardgame/spider/TableAnimationGroup.h"
#include "cardgame/spider/TableAnimationHand.h"
#include "cardgame/spider/TableAnimationHintCard.h"
#include "cardgame/spider/TableAnimationHintEmptyPile.h"
#include "cardgame/spider/TableAnimationHintHandPile.h"
#include "cardgame/spider/TableAnimationMagic.h"
#include "cardgame/spider/TableAnimationRealCardsUIStatusChanged.h"
#include "cardgame/spider/TableAnimationUserOperationWrong.h"
#include "cardgame/spider/TableAnimationWin.h"
#include "cardgame/spider/TableAnimationWinFall.h"
#include "cardgame/spider/TableTestHost.h"
#include "engine/anim/Animator.h"
#include "engine/core/PlayerLoop.h"

using namespace CardGame;
using namespace CardGame::Spider;
using SpiderTest::Position;

namespace {

// Columns count from 0. The index isn't checked, and the reference points into the round's own
// table, so it must not outlive the round.
Pile& Col(Round& r, int k)
{
    return *r.table()->tableau.piles[k];
}

class TableAnimationTest : public SpiderTest::TableFixture {
protected:
    // The speed lives in the DataMgr singleton and would carry over into later tests, so it goes
    // back to Normal here, before the base fixture takes the table down.
    void TearDown() override
    {
        CardGame::DataMgr::S().settings().animationSpeed = Setting::AnimationSpeed::Normal;
        SpiderTest::TableFixture::TearDown();
    }
    // Plays the animation outside the canvas's slot and returns the virtual time its end came, or -1.
    double TimeToFinish(const TableAnimationPtr& a, double limit, int* calls = nullptr)
    {
        // -1 also means "not ended yet". The callback reads t by reference, so an animation that
        // ends inside DoAnimation gives 0 and the loop below never ticks.
        double at = -1, t = 0;
        int n = 0;
        a->DoAnimation(table, [&] {
            ++n;
            if (at < 0)
                at = t;
        });
        // t grows only after the tick, so an end reported during the third tick is recorded as 2 *
        // kDt. Callers therefore allow two frames either way. The loop stops at the first report,
        // so the count covers calls up to the end of that tick.
        for (; t < limit && at < 0; t += kDt)
            engine::PlayerLoop::Tick(kDt);
        if (calls)
            *calls = n;
        return at;
    }
};

// ---- speeds ----

struct Speed {
    Setting::AnimationSpeed speed;
    double seconds;
};

class MoveSpeedTest : public TableAnimationTest, public ::testing::WithParamInterface<Speed> {};

// Two animations run under the same setting. The generic move must scale with it, while the stock
// deal that follows on the same round must take 1.2 s for each parameter.
TEST_P(MoveSpeedTest, OnlyTheGenericMoveFollowsTheAnimationSpeed)
{
    Position pos(GameMode::FourSuit);
    // The ten and nine of column 1 can go onto the jack that ends column 0, so the click on the
    // ten at index 1 returns a result instead of null.
    pos.Column(0, "#5S KS QS JS").Column(1, "#4D TS 9S").RestFaceDownInStock();
    Open(pos.MakeRound(), false);
    CardGame::DataMgr::S().settings().animationSpeed = GetParam().speed;
    ASSERT_NE(round->OnCardClick(SpiderTest::At(Col(*round, 1), 1)), nullptr);
    // The round has already moved its cards. Reload puts the views at the new places first,
    // because the shifted starting states below are taken from where the views stand.
    table->Reload();
    std::vector<CardUI::CardUIStatus> from;
    // Every view starts 50 units to the left of its place.
    for (int id = 0; id < 104; ++id) {
        CardUI* v = table->GetCardUI(id);
        v->SaveCurrentUIStatus();
        // This is a copy, so shifting it leaves the view in place. The copies are pushed in id
        // order, which makes the index in the list the card's id.
        auto s = v->GetCurrentUIStatus();
        s.worldPosition.x -= 50;
        from.push_back(s);
    }
    // The limit of 2 s is far beyond the slowest expected move of 0.35 s, so an animation that
    // never reports comes back as -1 and fails the comparison.
    const double at = TimeToFinish(std::make_shared<TableAnimationRealCardsUIStatusChanged>("", from, 0.25f), 2);
    EXPECT_NEAR(at, GetParam().seconds, 2 * kDt);
    // The stock deal keeps its times at any speed: ten cards, the last starting at 0.6 s, turned by 1.2 s.
    std::vector<CardUI::CardUIStatus> recorded;
    // The states have to be recorded before the click below. After the click and the reload the
    // views already stand at the end of the deal, and the flight would have no start.
    for (int id = 0; id < 104; ++id)
        recorded.push_back(table->GetCardUI(id)->GetCurrentUIStatus());
    auto deal = round->OnPileClick();
    ASSERT_NE(deal, nullptr);
    table->Reload();
    std::vector<engine::Ref<CardUI>> dealt;
    for (int k = 0; k < 10; ++k) {
        CardUI* v = View(Col(*round, k).cards.back());
        // Each dealt view is put face down by hand, so that the turn is still ahead of the
        // animation when it starts.
        v->SetFaceUp(false);
        dealt.emplace_back(v);
    }
    // The save comes after the views were set face down, so the saved states include that change.
    for (int id = 0; id < 104; ++id)
        table->GetCardUI(id)->SaveCurrentUIStatus();
    EXPECT_NEAR(TimeToFinish(std::make_shared<TableAnimationHand>("", dealt, recorded), 3), 1.2, 2 * kDt);
}

// The same 0.25 s move takes 0.7 of its time when fast (0.25 * 0.7 = 0.175) and 1.4 of it when
// slow (0.25 * 1.4 = 0.35).
INSTANTIATE_TEST_SUITE_P(Speeds, MoveSpeedTest,
                         ::testing::Values(Speed{Setting::AnimationSpeed::Normal, 0.25},
                                           Speed{Setting::AnimationSpeed::Fast, 0.175},
                                           Speed{Setting::AnimationSpeed::Slow, 0.35}));

// ---- hints ----

TEST_F(TableAnimationTest, AStockHintWithNoStockLeftBlinksNothingAndEndsAfterItsDuration)
{
    Position pos(GameMode::FourSuit);
    // The two columns name 13 cards, which leaves 91 of the 104. That is exactly seven full runs
    // of 13 to collect, so nothing is left for the stock.
    pos.Column(0, "#KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S").Column(1, "AS").CollectRest();
    Open(pos.MakeRound(), false);
    ASSERT_TRUE(std::all_of(round->table()->hand.piles.begin(), round->table()->hand.piles.end(),
                            [](const auto& p) { return p->cards.empty(); }));
    int calls = 0;
    // Even with no pile to light, the hint has to wait out its 3 s and then report, or whoever
    // waits for its end would be told too early or not at all.
    const double at = TimeToFinish(std::make_shared<TableAnimationHintHandPile>("Hint", 0, true, true, 3.0f), 4, &calls);
    EXPECT_NEAR(at, 3.0, 2 * kDt);
    EXPECT_EQ(calls, 1);
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(table->m_goHandPile[k]->m_imagePileLight->gameObject()->activeSelf()) << k;
}

TEST_F(TableAnimationTest, AStockHintBlinksThePileTheNextDealTakesAndADealStopsEveryBlink)
{
    Position pos(GameMode::FourSuit);
    // Pile 0 gets ten named cards, enough for one row, and is the pile that both the hint and the
    // tap below are expected to use.
    pos.Column(0, "KS QS").Stock(0, "#AH #2H #3H #4H #5H #6H #7H #8H #9H #TH").RestFaceDownInStock();
    Open(pos.MakeRound(), false);
    ASSERT_FALSE(round->table()->hand.piles[0]->cards.empty());
    table->ShowAnimation(std::make_shared<TableAnimationHintHandPile>("Hint", 0, true, true, 3.0f), true);
    Run(0.05);
    // The light is checked while it is on. Without this, the checks after the tap would also pass
    // for a hint that never lit anything.
    EXPECT_TRUE(table->m_goHandPile[0]->m_imagePileLight->gameObject()->activeSelf());
    // The tap goes through the table, as a player's would, so it has to end the running hint
    // before the deal starts. The fixture's counter shows that the stop was announced once.
    table->OnPileDidClicked(table->GetPileUI(SpiderRegion::Type::Hand, 0));
    EXPECT_EQ(hintStops, 1);
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(table->m_goHandPile[k]->m_imagePileLight->gameObject()->activeSelf()) << k;
    // Stopping the hint must not harm the deal that replaces it: the deal runs to its end and the
    // views agree with the round.
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(TableAnimationTest, AnEmptyColumnHintBlinksForItsDurationAndReportsOnce)
{
    Position pos(GameMode::FourSuit);
    pos.Column(0, "KS QS").Column(1, "9H").RestFaceDownUnderColumns();
    Open(pos.MakeRound(), false);
    int calls = 0;
    // Only the time and the number of reports are checked here. A hint that had not called back
    // within 4 virtual seconds would return -1.
    EXPECT_NEAR(TimeToFinish(std::make_shared<TableAnimationHintEmptyPile>("Hint", 0, 3.0f), 4, &calls), 3.0, 2 * kDt);
    EXPECT_EQ(calls, 1);
}

TEST_F(TableAnimationTest, CancellingAFakeCardHintLeavesNoFakeCardAndRestoresTheLight)
{
    Open(Deal(5), false);
    table->Hint();
    // The cancel has to hit while the fake cards are in flight. The assertion after the wait makes
    // sure of that, since an empty pile would make the later checks meaningless.
    Run(0.4);
    ASSERT_FALSE(table->GetPileUI(SpiderRegion::Type::Hint, 0)->cardUIs().empty()) << "fakes fly";
    table->CancelCurrentAnimation();
    EXPECT_TRUE(table->GetPileUI(SpiderRegion::Type::Hint, 0)->cardUIs().empty());
    EXPECT_FLOAT_EQ(table->m_imageNLFakeMaskLight->color().a, 0.f);
    // The fakes are kept for reuse, not destroyed, so each one in the unused list must be inactive
    // or it would stay visible on the table.
    for (const auto& r : table->m_unusedFakeCardUIs)
        EXPECT_FALSE(r->gameObject()->activeSelf());
    // Two more seconds go by so that a delayed callback left over from the hint would have time to
    // brighten the mask again.
    Run(2);
    EXPECT_FLOAT_EQ(table->m_imageNLFakeMaskLight->color().a, 0.f) << "no timer of the hint fires later";
}

// ---- wrong tap ----

TEST_F(TableAnimationTest, AWrongTapShakesTheCardWithTheCardsOnItAsOneBlock)
{
    Position pos(GameMode::FourSuit);
    pos.Column(0, "#KS 9H 8H 7H 6H");
    // Every other column ends in a low card that takes no nine.
    const char* columns[] = {"#5C 2C", "#5D 3C", "#5S 4C", "#6C 2D", "#6D 3D", "#6S 4D", "#7C 2S", "#7D 3S", "#7S 4S"};
    // The array starts with column 1, hence k - 1. Column 4, for example, takes the entry at index
    // 3, "#6C 2D".
    for (int k = 1; k < 10; ++k)
        pos.Column(k, columns[k - 1]);
    pos.RestFaceDownInStock();
    Open(pos.MakeRound(), false);
    // Positions in a column count from 0 at the bottom: the king is 0, the nine 1, the seven 3 and
    // the six 4.
    CardUI* nine = View(SpiderTest::At(Col(*round, 0), 1));
    CardUI* six = View(Col(*round, 0).cards.back());
    table->OnCardDidClicked(nine);
    ASSERT_EQ(startedTags.back(), "UserOperationWrong");
    Run(0.1);
    // During the shake the six hangs on the seven and not on the pile. With the cards chained like
    // this, moving the nine carries the others along without moving each of them.
    EXPECT_EQ(six->transform()->parent(), View(SpiderTest::At(Col(*round, 0), 3))->transform());
    ASSERT_TRUE(RunUntilIdle());
    // The chain must be undone afterwards. A card still parented to another one would follow that
    // card in later moves.
    EXPECT_EQ(six->transform()->parent(), table->m_goTableauPiles[0]->m_rtCardsContainer.get());
    EXPECT_EQ(MismatchWithModel(), "");
}

// ---- win shows ----

TEST_F(TableAnimationTest, AWinClipEndsAfterItsLengthAndASecondShowPlaysItsOwnClip)
{
    Open(Deal(4), false);
    auto* animator = table->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    auto first = std::make_shared<engine::AnimationClip>("First");
    first->set_length(2.0f);
    auto second = std::make_shared<engine::AnimationClip>("Second");
    second->set_length(1.0f);
    int calls = 0;
    auto show = std::make_shared<TableAnimationWin>("Win", first);
    // The end comes 0.31 s after the 2 s clip has run out. The animator must be off by then, so
    // that it no longer drives the table.
    EXPECT_NEAR(TimeToFinish(show, 3, &calls), 2.31, 2 * kDt);
    EXPECT_FALSE(animator->enabled());
    show->Cancel();
    EXPECT_EQ(calls, 1) << "a cancel after the end reports nothing more";

    auto again = std::make_shared<TableAnimationWin>("Win", second);
    again->DoAnimation(table, [&] { ++calls; });
    // One frame has to pass before the animator's state is read. The length of 1.0 then proves
    // that the second clip plays, since the first one would show 2.0.
    engine::PlayerLoop::Tick(kDt);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.0f);
    again->Cancel();
    EXPECT_EQ(calls, 2) << "a cancelled show still reports its end";
    EXPECT_FALSE(animator->enabled());
}

// Cancelled halfway (a new game replacing the table), the clip show leaves no pose behind: the flight
// pile and its cards are back as the show found them, for the wand's flights of later games.
TEST_F(TableAnimationTest, ACancelledClipShowPutsTheFlightPileBackAsItFoundIt)
{
    Open(Deal(4), false);
    // The round has to be won and its win animation prepared before the reload; this is what fills
    // the flight pile, whose front card is read below.
    round->Victory();
    ASSERT_TRUE(round->ShowWinAnimation());
    table->Reload();
    const auto& themes = CardGame::DataMgr::S().cardGameDefines().winAnimationThemes;
    ASSERT_GE(themes.size(), 2u);
    ASSERT_TRUE(themes[1].resource);
    PileUI* flight = table->GetPileUI(SpiderRegion::Type::Animation, 0);
    engine::Transform* container = flight->pileBaseUI();
    CardUI* card = flight->cardUIs().front().get();
    // The position is copied before the show starts, as it is the reference for the check after
    // the cancel.
    const engine::Vector3 where = card->transform()->position();

    int calls = 0;
    auto show = std::make_shared<TableAnimationWin>("Win", themes[1].resource);
    show->DoAnimation(table, [&] { ++calls; });
    Run(1.5);
    // These two assertions prove that the clip has already changed both the container and the
    // card. Without them, a show that did nothing would pass the checks for a restored pose.
    ASSERT_LT(container->localScale().x, 0.9f) << "the clip is under way";
    ASSERT_FALSE(card->transform()->localRotation() == engine::Quaternion::identity());
    show->Cancel();
    EXPECT_EQ(calls, 1);
    // Scale and rotation are compared with their neutral values, while the world position gets a
    // tolerance of 0.01 on each axis.
    EXPECT_TRUE(container->localScale() == (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(container->localRotation() == engine::Quaternion::identity());
    EXPECT_TRUE(card->transform()->localScale() == (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(card->transform()->localRotation() == engine::Quaternion::identity());
    EXPECT_NEAR(card->transform()->position().x, where.x, 0.01f);
    EXPECT_NEAR(card->transform()->position().y, where.y, 0.01f);
    Run(0.5);
    EXPECT_TRUE(container->localScale() == (engine::Vector3{1, 1, 1})) << "the animator stays off";
}

struct FallCase {
    const char* what;
    double cancelAt;  // < 0: let it run
    double endsAt;
};

// Both cases share one body: a negative cancelAt never triggers the cancel, and endsAt is the
// virtual time at which the single report is due.
class WinFallTest : public TableAnimationTest, public ::testing::WithParamInterface<FallCase> {};

TEST_P(WinFallTest, TheFallingShowReportsItsEndOnce)
{
    Open(Deal(4), false);
    round->Victory();
    ASSERT_TRUE(round->ShowWinAnimation());
    table->Reload();
    ASSERT_EQ(table->GetPileUI(SpiderRegion::Type::Animation, 0)->cardUIs().size(), 104u);
    auto show = std::make_shared<TableAnimationWinFall>("Win");
    int calls = 0;
    double at = -1, t = 0;
    show->DoAnimation(table, [&] {
        ++calls;
        at = t;
    });
    // The loop runs the full 5 s even after the show has ended, so a second report would be
    // counted. The test on calls keeps Cancel from being called again once the end has been
    // reported.
    for (; t < 5; t += kDt) {
        if (GetParam().cancelAt >= 0 && t >= GetParam().cancelAt && calls == 0)
            show->Cancel();
        engine::PlayerLoop::Tick(kDt);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(at, GetParam().endsAt, 2 * kDt);
}

// The text of each case becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, WinFallTest,
                         ::testing::Values(FallCase{"runs", -1, 3.40}, FallCase{"cancelled", 1.0, 1.0}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TableAnimationTest, AWinEndsWithEveryCardFaceDownTheRoundUnboundAndAMove)
{
    Open(Deal(4), false);
    // The count is taken before the win because opening the table may already have added to it;
    // only the increase matters.
    const int movesBefore = moves;
    table->TestWinDirectly();
    ASSERT_TRUE(RunUntilIdle(10));
    EXPECT_EQ(table->gameRound(), nullptr);
    auto pos = [&](const char* tag) { return std::find(finishedTags.begin(), finishedTags.end(), tag); };
    ASSERT_NE(pos("Win"), finishedTags.end());
    ASSERT_NE(pos("EndWin"), finishedTags.end());
    // Both tags were found in the same vector, so comparing the iterators compares the order in
    // which the two animations finished.
    EXPECT_LT(pos("Win"), pos("EndWin"));
    EXPECT_GT(moves, movesBefore);
    for (int id = 0; id < 104; ++id)
        EXPECT_FALSE(table->GetCardUI(id)->GetCurrentUIStatus().faceUp) << id;
}

// ---- cancels ----

TEST_F(TableAnimationTest, CancelBeforeTheStartAndASecondCancelChangeNothing)
{
    Open(Deal(4), false);
    // The animations get empty lists, and the win show a null clip. A cancel before the start must
    // therefore cope with having nothing to put back.
    auto views = std::make_shared<std::vector<engine::Ref<CardUI>>>();
    const std::vector<TableAnimationPtr> all{
        std::make_shared<TableAnimationGroup>("Collection", std::vector<TableAnimationPtr>{}),
        std::make_shared<TableAnimationExternal>("Magic", Tessel::Args{}),
        std::make_shared<TableAnimationDealCards>("DealCards", 0.3f, std::vector<CardUI::CardUIStatus>{}),
        std::make_shared<TableAnimationRealCardsUIStatusChanged>("Move", std::vector<CardUI::CardUIStatus>{}),
        std::make_shared<TableAnimationHand>("", std::vector<engine::Ref<CardUI>>{}, std::vector<CardUI::CardUIStatus>{}),
        std::make_shared<TableAnimationCollection>("", views, false),
        std::make_shared<TableAnimationMagic>("", views),
        std::make_shared<TableAnimationHintCard>("Hint", 0, std::vector<CardUI::CardUIStatus>{}, true, true, 0.8f),
        std::make_shared<TableAnimationHintEmptyPile>("Hint", 0, 3.0f),
        std::make_shared<TableAnimationHintHandPile>("Hint", 0, true, true, 3.0f),
        std::make_shared<TableAnimationUserOperationWrong>("UserOperationWrong", table->GetCardUI(0), 0.2f),
        std::make_shared<TableAnimationWin>("Win", nullptr),
        std::make_shared<TableAnimationWinFall>("Win"),
    };
    // The state is compared with what it was before the cancels, so the test asks only whether
    // they changed anything. The half second of running gives a stray timer the chance to show
    // itself.
    const std::string before = MismatchWithModel();
    for (const auto& a : all) {
        a->Cancel();
        a->Cancel();
    }
    Run(0.5);
    EXPECT_EQ(MismatchWithModel(), before);
    EXPECT_FLOAT_EQ(table->m_imageNLFakeMaskLight->color().a, 0.f);
}

TEST_F(TableAnimationTest, AnEmptyGroupAndAnAnimationWithNothingToMoveFinishAtOnce)
{
    Open(Deal(4), false);
    int calls = 0;
    // No tick runs in this test, so the three reports have to come from inside DoAnimation. Each
    // animation is also a temporary whose last local owner is gone at the end of its statement.
    std::make_shared<TableAnimationGroup>("Collection", std::vector<TableAnimationPtr>{})->DoAnimation(table, [&] { ++calls; });
    auto none = std::make_shared<std::vector<engine::Ref<CardUI>>>();
    std::make_shared<TableAnimationCollection>("", none, false)->DoAnimation(table, [&] { ++calls; });
    std::make_shared<TableAnimationMagic>("", none)->DoAnimation(table, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
}

// ---- the collection's curve ----

struct PathCase {
    engine::Vector3 start, end;
};

// GetVectors is static and works on plain points, so these cases need no table and use the bare
// gtest fixture.
class CollectionPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(CollectionPathTest, TwentyFinitePointsEndingAtThePile)
{
    const auto p = TableAnimationCollection::GetVectors(GetParam().start, GetParam().end);
    // A path of zero length is the risky input: dividing by its length would give NaN, which would
    // then spread into the positions of the cards.
    for (const auto& v : p)
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_NEAR(p.back().x, GetParam().end.x, 1e-3);
    EXPECT_NEAR(p.back().y, GetParam().end.y, 1e-3);
    EXPECT_NEAR(p.back().z, GetParam().end.z, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, CollectionPathTest,
                         ::testing::Values(PathCase{{0, 0, 0}, {400, 900, 0}}, PathCase{{400, 0, 0}, {-300, 800, 0}},
                                           PathCase{{100, 100, 0}, {100, 100, 0}},  // already there
                                           PathCase{{0, 0, 0}, {0, 500, 0}}));

// The control point is the middle of the two ends moved by the given distance along the third
// vector: (0,0) and (100,0) give (50,0), and 30 along (0,1) makes it (50,30).
TEST(CollectionControlPos, PushesTheMidpointTowardTheOtherDirection)
{
    const engine::Vector3 c = TableAnimationCollection::CalcControlPos({0, 0, 0}, {100, 0, 0}, {0, 1, 0}, 30);
    EXPECT_NEAR(c.x, 50, 1e-4);
    EXPECT_NEAR(c.y, 30, 1e-4);
    // Turning the direction round has to mirror the bend to the other side of the line, from y =
    // 30 to y = -30.
    const engine::Vector3 d = TableAnimationCollection::CalcControlPos({0, 0, 0}, {100, 0, 0}, {0, -1, 0}, 30);
    EXPECT_NEAR(d.y, -30, 1e-4);
}

} // namespace
