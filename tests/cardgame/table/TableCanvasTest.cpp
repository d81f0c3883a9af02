// The table canvas keeping its views in step with the model: binding, draggability, the stock views,
// the landscape insets per hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/Pile.h"
#include "cardgame/spider/SpiderTestUtil.h"
#include "cardgame/table/TableFixture.h"
#include "engine/input/Input.h"

namespace {

using namespace tabletest;
using CardGame::Spider::GameMode;
using CardGame::Spider::SpiderRegion;

// Opens a portrait table for each test but binds no round. The tests bind their own, and those
// that look at placement or draggability call Reload afterwards to bring the views in step with
// it.
class TableCanvas : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        Open(1080, 1920);
    }
};

// Card ids run from 0 to 103, so the loop takes both ends and one in between, while 104 and -1
// must give null. The same holds for piles: the stock has five, with indices 0 to 4, so index 5
// gives null.
TEST_F(TableCanvas, BindingNamesEveryRealViewAfterItsCardAndGivesItThatCard)
{
    Bind(SpiderTest::RoundFixture::Deal(5));
    for (int id : {0, 37, 103}) {
        CardUI* view = table->GetCardUI(id);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->gameObject()->name(), "C_" + std::to_string(id));
        EXPECT_EQ(view->cardInfo, round->table()->GetCard(id));
    }
    EXPECT_EQ(table->GetCardUI(104), nullptr);
    EXPECT_EQ(table->GetCardUI(-1), nullptr);
    EXPECT_EQ(table->GetPileUI(SpiderRegion::Type::Tableau, 3)->pileInfo, round->table()->tableau.piles[3].get());
    EXPECT_EQ(table->GetPileUI(SpiderRegion::Type::Hand, 5), nullptr);
}

// The first Reload places the views while a round is bound. After unbinding, the second must leave
// the parent and card as they were, and the collection plan reads 0 without a round.
TEST_F(TableCanvas, UnbindingKeepsTheViewsCardsAndMakesReloadDoNothing)
{
    Bind(SpiderTest::RoundFixture::Deal(5));
    table->Reload();
    CardUI* view = table->GetCardUI(37);
    engine::Transform* parent = view->transform()->parent();
    const CardGame::Card* card = view->cardInfo;
    table->set_gameRound(nullptr);
    table->Reload();
    EXPECT_EQ(view->cardInfo, card);
    EXPECT_EQ(view->transform()->parent(), parent);
    EXPECT_EQ(table->collectionPlan(), 0);
}

TEST_F(TableCanvas, InPlayExactlyTheTakeableColumnCardsCanBeDragged)
{
    Bind(SpiderTest::RoundFixture::Deal(9));
    table->Reload();
    int movable = 0;
    for (int id = 0; id < 104; ++id) {
        CardUI* view = table->GetCardUI(id);
        const CardGame::Card* c = view->cardInfo;
        // A card counts as being in a column when its pile pointer is one of the tableau piles. A
        // stock card is therefore expected to be fixed whatever CanTouch says.
        const bool inColumn = std::any_of(round->table()->tableau.piles.begin(), round->table()->tableau.piles.end(),
                                          [&](const auto& p) { return p.get() == c->pile; });
        EXPECT_EQ(view->movable(), inColumn && c->CanTouch()) << "card " << id;
        movable += view->movable() ? 1 : 0;
    }
    // One card per column on a fresh deal. The total matters because the comparison in the loop
    // would also hold if nothing at all could be taken.
    EXPECT_EQ(movable, 10);
}

TEST_F(TableCanvas, DuringAutoCompletionNoCardCanBeDragged)
{
    // Leaves one run split over two columns, seven cards from the king and six from the six. The
    // other 91 cards make seven full runs, which are collected, so the round can complete itself.
    SpiderTest::Position position;
    position.Column(0, "KS QS JS TS 9S 8S 7S").Column(1, "6S 5S 4S 3S 2S AS").CollectRest();
    Bind(position.MakeRound());
    round->RefreshStatus(false);
    ASSERT_TRUE(round->AutoComplete());
    // Makes sure the loop below really looks at the auto-completing state and not at a round that
    // is already over or still in play.
    ASSERT_EQ(round->status(), Round::Status::Autocompleting);
    table->Reload();
    for (int id = 0; id < 104; ++id) EXPECT_FALSE(table->GetCardUI(id)->movable()) << "card " << id;
}

TEST_F(TableCanvas, AStockViewShowsOnlyWhileItsPileHoldsCardsAndTheAreaStays)
{
    Bind(SpiderTest::RoundFixture::Deal(9));
    table->Reload();
    for (auto& hand : table->m_goHandPile) EXPECT_TRUE(hand->gameObject()->activeInHierarchy());
    for (int deal = 0; deal < 5; ++deal) {
        // Each click has to deal, which empties one stock pile, so five deals use up all five. A
        // null result stops the test, since the later checks count on the deal having happened.
        ASSERT_NE(round->OnPileClick(), nullptr) << "deal " << deal;
        table->Reload();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(table->m_goHandPile[i]->gameObject()->activeSelf(), !round->table()->hand.piles[i]->cards.empty())
                << "deal " << deal << " pile " << i;
    }
    for (auto& hand : table->m_goHandPile) EXPECT_FALSE(hand->gameObject()->activeSelf());
    // The empty stock still shows where it stands.
    EXPECT_TRUE(table->m_goHandPile[0]->m_imageAreaBg->gameObject()->activeInHierarchy());
}

TEST_F(TableCanvas, EveryCardViewEndsInThePileViewOfItsModelPile)
{
    // Covers all three regions. The hearts are spread over the stock (A 2 3), column 4 (J Q 8) and
    // column 5 (the other seven), and a whole spade run stays in column 0. The remaining 78 cards
    // make six collected runs. A # marks a face-down card.
    SpiderTest::Position position(GameMode::FourSuit);
    position.Stock(0, "#AH #2H #3H").Column(0, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS").Column(4, "#JH .QH 8H")
        .Column(5, "4H 5H 6H 7H 9H TH KH")
        .CollectRest();
    Bind(position.MakeRound());
    table->Reload();
    for (int id = 0; id < 104; ++id) {
        const CardGame::Card* c = round->table()->GetCard(id);
        CardUI* view = table->GetCardUI(id);
        bool found = false;
        // Ten is the largest pile count of the three regions. For a shorter one GetPileUI gives
        // null past the end, and the condition skips it.
        for (SpiderRegion::Type type : {SpiderRegion::Type::Tableau, SpiderRegion::Type::Hand, SpiderRegion::Type::Collection})
            for (int i = 0; i < 10; ++i)
                if (CardGame::PileUI* pile = table->GetPileUI(type, i); pile && pile->pileInfo == c->pile) {
                    // The view must be both in the pile view's list and below it in the transform
                    // tree, as either could go stale without the other. If no pile view shows the
                    // card's pile, found stays false and the check after the loops fails.
                    found = std::find(pile->cardUIs().begin(), pile->cardUIs().end(), engine::Ref<CardUI>(view)) !=
                            pile->cardUIs().end();
                    bool under = false;
                    // Walks up through all ancestors, so a view may sit in a container nested
                    // inside the pile view.
                    for (engine::Transform* t = view->transform(); t; t = t->parent())
                        under = under || t == pile->transform();
                    EXPECT_TRUE(under) << "card " << id;
                }
        EXPECT_TRUE(found) << "card " << id;
        EXPECT_EQ(view->GetCurrentUIStatus().faceUp, c->faceUp) << "card " << id;
    }
}

TEST_F(TableCanvas, TheCollectionPlanCountsFullPilesAndIsWholeAtAWin)
{
    SpiderTest::Position position;
    const std::string run = "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS";
    position.Collected(0, run).Collected(1, run).Collected(2, run).RestFaceDownUnderColumns();
    Bind(position.MakeRound());
    // Three of the eight runs are collected: 3 / 8 = 0.375. There is no Reload before the check,
    // so the value must not depend on one.
    EXPECT_FLOAT_EQ(table->collectionPlan(), 0.375f);
    // Declares the win from this position without playing the remaining cards, and the plan must
    // still read 1.
    round->Victory();
    ASSERT_EQ(round->status(), Round::Status::Win);
    EXPECT_FLOAT_EQ(table->collectionPlan(), 1);
}

// ------------------------------------------------------------------------------------------------ insets

struct InsetCase {
    // The insets before and after, as distances from the container's left and right edges. The
    // right one is negated when it goes into offsetMax.x, so 120 is stored as -120.
    float left, right;
    Setting::Hand hand;
    float wantLeft, wantRight;
};

// Pairs an inset case with a flag that is true for portrait.
class LandscapeInsets : public TableFixture, public ::testing::WithParamInterface<std::tuple<InsetCase, bool>> {};

TEST_P(LandscapeInsets, GoTheLargerOneToTheHandsSideInBothOrientations)
{
    // The landscape container is checked in portrait too, so its insets must follow the hand
    // setting whichever way the table is open.
    const auto [c, portrait] = GetParam();
    Open(portrait ? 1080 : 1920, portrait ? 1920 : 1080);
    DataMgr::S().settings().hand = c.hand;
    engine::RectTransform* land = table->m_landscapeTableContainer.get();
    // The vertical offsets 20 and -120 are there to show that the layout changes x alone.
    land->set_offsetMin({c.left, 20});
    land->set_offsetMax({-c.right, -120});
    table->ReloadSetting(Setting::Type::Hand);
    EXPECT_FLOAT_EQ(land->offsetMin().x, c.wantLeft);
    EXPECT_FLOAT_EQ(land->offsetMax().x, -c.wantRight);
    EXPECT_FLOAT_EQ(land->offsetMin().y, 20);
    EXPECT_FLOAT_EQ(land->offsetMax().y, -120);
    // Applying it again changes nothing.
    table->RefreshHandLayout();
    // A plain swap would fail here: for the left hand, 40 and 120 would become 120 and 40, then
    // turn back on the second call.
    EXPECT_FLOAT_EQ(land->offsetMin().x, c.wantLeft);
    EXPECT_FLOAT_EQ(land->offsetMax().x, -c.wantRight);
}

// Five cases in two orientations give ten tests. The larger inset ends on the hand's side
// whichever side it started on. In the last case the signs are dropped too: -40 and -120 become
// 120 on the left and 40 on the right.
INSTANTIATE_TEST_SUITE_P(Hands, LandscapeInsets,
                         ::testing::Combine(::testing::Values(InsetCase{40, 120, Setting::Hand::Right, 40, 120},
                                                              InsetCase{120, 40, Setting::Hand::Right, 40, 120},
                                                              InsetCase{40, 120, Setting::Hand::Left, 120, 40},
                                                              InsetCase{120, 40, Setting::Hand::Left, 120, 40},
                                                              InsetCase{-40, -120, Setting::Hand::Left, 120, 40}),
                                            ::testing::Bool()));


// ------------------------------------------------------------------------------------------------ taps

class TableTaps : public TableFixture, public ::testing::WithParamInterface<bool> {
protected:
    // Taps the centre of the object's screen box, moved by an offset in canvas units. The scale
    // factor turns that into pixels: at a factor of 2, -40 moves the point down by 80. A frame
    // runs after the press and another after the release, so the input sees them as separate
    // steps.
    void Tap(engine::Transform* t, engine::Vector2 offset = {})
    {
        const Box b = ScreenBox(t);
        const engine::Vector2 at{b.cx() + offset.x * canvas->scaleFactor(), (b.y0 + b.y1) / 2 + offset.y * canvas->scaleFactor()};
        engine::Input::PointerDown(at);
        Frame();
        engine::Input::PointerUp(at);
        Frame();
    }
};

// Nothing drawn above the piles (mask, hint and flight piles, moving cards) takes a tap meant for them.
TEST_P(TableTaps, ReachTheTopCardOfAColumnAndTheTopStockPile)
{
    Open(GetParam() ? 1080 : 1920, GetParam() ? 1920 : 1080);
    Bind(SpiderTest::RoundFixture::Deal(13));
    table->ShowGame(false);
    // Lets half a second pass before the first tap, since Tap reads the position of its target
    // from the screen at that moment.
    Run(0.5);
    std::vector<std::string> log;
    for (int i = 0; i < 10; ++i) {
        CardUI* top = table->GetCardUI(round->table()->tableau.piles[i]->cards.back()->cardID);
        // The callback logs the name of the view that took the tap. Columns already visited keep
        // theirs, so a tap landing on one of those cards would show up under the wrong name.
        top->cardDidClickedCallback = [&log](CardUI* c) { log.push_back(c->gameObject()->name()); };
        // Below the strip the next card would cover, on the top card's own face.
        Tap(top->transform(), {0, -40});
        // Exactly one entry: none means something else took the tap, two that it was reported
        // twice. The log is cleared after each column and is empty again for the stock.
        ASSERT_EQ(log.size(), 1u) << "column " << i;
        EXPECT_EQ(log.back(), top->gameObject()->name());
        log.clear();
    }
    // All the stock piles log, so a tap taken by a lower one would appear under that pile's name
    // instead of Hand_0.
    for (auto& hand : table->m_goHandPile)
        hand->pileDidClickedCallback = [&log](CardGame::PileUI* p) { log.push_back(p->gameObject()->name()); };
    // The pile the next deal takes lies on top of the others.
    Tap(table->m_goHandPile[0]->transform());
    EXPECT_EQ(log, std::vector<std::string>{"Hand_0"});
}

INSTANTIATE_TEST_SUITE_P(Orientations, TableTaps, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "portrait" : "landscape"); });

}  // namespace
