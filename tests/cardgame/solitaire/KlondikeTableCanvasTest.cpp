// The Klondike canvas frame by frame: the fold and the deal, reloads, the all-cards move, the layouts and
// their orientation, the hand cells, themes and settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/MovableButton.h"
#include "cardgame/Pile.h"
#include "cardgame/solitaire/KlondikeTableHost.h"
#include "cardgame/solitaire/TableAnimations.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;

// Measured in the x/y plane; a difference in z does not count, so a view that changes depth alone
// reads as unmoved.
float Dist(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class KlondikeCanvas : public KlondikeTableFixture {
protected:
    SolitaireHandPile* Stock() const { return table->m_goHandPile.get(); }
    bool InStock(CardUI* v) const
    {
        const auto& list = Stock()->cardUIs();
        return std::any_of(list.begin(), list.end(), [v](const auto& r) { return r.get() == v; });
    }
};

// Binding is tested by itself: ShowGame is not called and no frame follows, so names, cards and
// piles must be linked inside set_gameRound.
TEST_F(KlondikeCanvas, BindingNamesTheViewsAndGivesThePiles)
{
    round = Deal();
    table->set_gameRound(round.get());
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(table->GetCardUI(i)->cardInfo, round->table()->GetCard(i));
        EXPECT_EQ(table->GetCardUI(i)->gameObject()->name(), round->table()->GetCard(i)->description2());
    }
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(table->GetPileUI(SolitaireRegion::Type::Tableau, i)->pileInfo, round->table()->tableau.piles[i].get());
    EXPECT_EQ(table->GetPileUI(SolitaireRegion::Type::Hand, 0)->pileInfo, round->table()->hand.pile.get());
    // A region without a view on this table and an index past the last foundation (0 to 3) both
    // give null, not a neighbouring pile.
    EXPECT_EQ(table->GetPileUI(SolitaireRegion::Type::Shuffle, 0), nullptr);
    EXPECT_EQ(table->GetPileUI(SolitaireRegion::Type::Foundation, 4), nullptr);
}

TEST_F(KlondikeCanvas, FreshDealFoldsThenDealsFrameByFrame)
{
    round = Deal();
    table->set_gameRound(round.get());
    table->ShowGame(true);
    // The views already lie in the stock: the fold has nothing to fly and the deal follows at once.
    Frame();
    ASSERT_NE(table->currentAnimation(), nullptr);
    ASSERT_EQ(table->currentAnimation()->tag, "Licensing");
    const double start = now;
    // Positions are kept in the order of the model's stock, which the deal animation does not
    // change, so the later loop can pair them up by a running index.
    std::vector<engine::Vector3> stockAt;
    for (Card* c : round->table()->hand.pile->cards) stockAt.push_back(View(c)->transform()->position());
    // The top card of column 6 stands for the end of the deal: it is the one that waits longest
    // here.
    CardUI* last = View(round->table()->tableau.piles[6]->cards.back());
    const engine::Vector3 lastFrom = last->transform()->position();
    int moving = 0;
    // The deal started within the frame before `start`: one frame of slack.
    while (now - start + kDt < 0.42 - kDt / 2) {
        // At 60 frames a second the loop runs 24 frames, to 0.4 s; a 25th would end at 0.417 s,
        // too close to 0.42 s given the frame of slack in `start`.
        Frame();
        EXPECT_LT(Dist(last->transform()->position(), lastFrom), 0.01f) << "the last card waits until 0.42 s";
    }
    // Three more frames bring the clock to 0.45 s, past the 0.42 s wait, so the card must have set
    // off.
    Run(0.05);
    EXPECT_GT(Dist(last->transform()->position(), lastFrom), 0.5f) << "and then leaves";
    // Sums the flags of the views in flight. The columns take 1 + 2 + ... + 7 = 28 cards, so a
    // higher count would mean that stock cards fly too.
    for (int id = 0; id < 52; ++id) moving += table->GetCardUI(id)->isAnimating();
    EXPECT_LE(moving, 28);
    while (FinishedAt("Licensing") < 0 && now - start < 2) Frame();
    // 1.02 s is the 0.42 s wait of the last card plus 0.6 s for its flight and its turn.
    EXPECT_NEAR(FinishedAt("Licensing") - start, 1.02, 2 * kDt) << "the seventh face-up card has turned";
    size_t k = 0;
    for (Card* c : round->table()->hand.pile->cards)
        EXPECT_LT(Dist(View(c)->transform()->position(), stockAt[k++]), 0.01f) << "the stock's 24 stay";
    EXPECT_EQ(round->table()->hand.pile->cards.size(), 24u);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}

// Replaces a game that lies open on the table, so unlike the first show the views have a way to
// fly before the new deal can start.
TEST_F(KlondikeCanvas, SecondShowFoldsFor035Seconds)
{
    Open(Deal(3));
    ASSERT_EQ(MismatchWithModel(), "");
    finished.clear();
    auto next = Deal(4);
    // The new round is bound while `round` still owns the old one, so the old cards can be read
    // below.
    table->set_gameRound(next.get());
    const double start = now;
    table->ShowGame(false);
    // View looks up by cardID, so the old round's card still leads to the view lying on column 6,
    // although the table is bound to the new round by now.
    CardUI* top = View(round->table()->tableau.piles[6]->cards.back());
    const engine::Vector3 from = top->transform()->position();
    Run(0.175);
    // Half way there, flying into the stock face down.
    EXPECT_GT(Dist(top->transform()->position(), from), 1.f);
    EXPECT_LT(FinishedAt("StartedFold"), 0);
    while (FinishedAt("StartedFold") < 0 && now - start < 1) Frame();
    // The finish is reported 0.01 s after the 0.35 s fold, hence 0.36; the loop sees it on a frame
    // boundary, hence the tolerance of one and a half frames.
    EXPECT_NEAR(FinishedAt("StartedFold") - start, 0.36, 1.5 * kDt);
    // Frees the old round and takes over the new one. The object keeps its address in the move, so
    // the table's raw pointer stays good.
    round = std::move(next);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}

// With nothing bound, the show stops after the fold: all 52 views end in the stock and no deal is
// started.
TEST_F(KlondikeCanvas, WithoutARoundItFoldsAndDealsNothing)
{
    table->ShowGame(true);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Finished("StartedFold"), 1);
    EXPECT_EQ(Finished("Licensing"), 0);
    EXPECT_EQ(Stock()->cardUIs().size(), 52u);
}

TEST_F(KlondikeCanvas, ADealCutShortStillReloadsAndChecks)
{
    round = Deal();
    table->set_gameRound(round.get());
    table->ShowGame(true);
    Run(0.3);
    ASSERT_EQ(table->currentAnimation()->tag, "Licensing");
    // Cancelling a deal reports its finish within the call, before another frame. A cancelled
    // all-cards move, tested further down, reports none.
    table->CancelCurrentAnimation();
    EXPECT_EQ(Finished("Licensing"), 1);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}

TEST_F(KlondikeCanvas, HideGameFoldsAndHidesAll)
{
    Open(Deal());
    // No frame runs between this call and the checks, so hiding has to take effect at once and not
    // through an animation.
    table->HideGame();
    EXPECT_EQ(Stock()->cardUIs().size(), 52u);
    for (int id = 0; id < 52; ++id) EXPECT_FALSE(table->GetCardUI(id)->gameObject()->activeSelf());
    EXPECT_FALSE(table->m_goTableauPiles[0]->m_imageAreaBg->gameObject()->activeSelf());
    EXPECT_FALSE(Stock()->m_imageAreaIcon->gameObject()->activeSelf());
}

TEST_F(KlondikeCanvas, ReloadFollowsTheModelAndWhatTheRoundAllows)
{
    Open(Deal());
    // A draw, made on the model only, shows at the next reload.
    Card* drawn = round->table()->hand.pile->cards.back();
    // The click goes to the round and not to the table, so no animation starts and the views lag
    // behind the model until Reload.
    ASSERT_TRUE(round->CardClicked(drawn));
    table->Reload(true);
    EXPECT_EQ(MismatchWithModel(), "");
    for (int id = 0; id < 52; ++id) {
        CardUI* v = table->GetCardUI(id);
        // Whether a view can be dragged is the round's decision for its card, set anew by the
        // reload; a stale flag would let the player lift a card that may not move.
        EXPECT_EQ(v->movable(), round->GetCardCanBeOperatedManually(v->cardInfo)) << id;
    }
    // Unbound: every view in the stock, none draggable.
    table->set_gameRound(nullptr);
    table->Reload(false);
    EXPECT_EQ(Stock()->cardUIs().size(), 52u);
    for (int id = 0; id < 52; ++id) EXPECT_FALSE(table->GetCardUI(id)->movable());
    // Freed after the unbinding and the reload, when the table no longer refers to it.
    round.reset();
}

struct SpeedCase {
    Setting::AnimationSpeed speed;
    // How long a move asked for with 0.25 s lasts at this speed.
    double seconds;
};

class KlondikeMoveSpeed : public KlondikeCanvas, public ::testing::WithParamInterface<SpeedCase> {};

// Measures two moments of one move: the frame on which the drawn card's view stops, and the time
// its finish is reported, 0.01 s later.
TEST_P(KlondikeMoveSpeed, AllCardsMoveLastsItsDurationAndFinishesJustAfter)
{
    Open(Deal());
    // Set after Open, so the opening fold and deal are not affected; the fixture's TearDown puts
    // the settings back for the next test.
    DataMgr::S().settings().animationSpeed = GetParam().speed;
    Card* drawn = round->table()->hand.pile->cards.back();
    ASSERT_TRUE(round->CardClicked(drawn));
    finished.clear();
    const double start = now;
    table->DoRealCardUIStatusChangedAnimation(0.25f, "Undo");
    CardUI* v = View(drawn);
    // Stays at -1 until the first frame that finds the view at rest; later frames do not overwrite
    // it.
    double landed = -1;
    while (FinishedAt("Undo") < 0 && now - start < 1) {
        Frame();
        if (landed < 0 && !v->isAnimating()) landed = now - start;
    }
    EXPECT_NEAR(landed, GetParam().seconds, 1.5 * kDt);
    EXPECT_NEAR(FinishedAt("Undo") - start, GetParam().seconds + 0.01, 1.5 * kDt);
    EXPECT_EQ(MismatchWithModel(), "");
}

INSTANTIATE_TEST_SUITE_P(Speeds, KlondikeMoveSpeed,
                         ::testing::Values(SpeedCase{Setting::AnimationSpeed::Normal, 0.25},
                                           SpeedCase{Setting::AnimationSpeed::Slow, 0.35},
                                           SpeedCase{Setting::AnimationSpeed::Fast, 0.175}));

TEST_F(KlondikeCanvas, ACancelledMoveStopsWhereItIsAndTheNextStartsThere)
{
    Open(Deal());
    Card* drawn = round->table()->hand.pile->cards.back();
    ASSERT_TRUE(round->CardClicked(drawn));
    CardUI* v = View(drawn);
    const engine::Vector3 from = v->transform()->position();
    table->DoRealCardUIStatusChangedAnimation(0.25f, "Undo");
    // Six frames of a move that takes fifteen, so the card is under way but has not arrived.
    Run(0.1);
    table->CancelCurrentAnimation();
    const engine::Vector3 stopped = v->transform()->position();
    EXPECT_GT(Dist(stopped, from), 1.f);
    Run(0.2);
    EXPECT_LT(Dist(v->transform()->position(), stopped), 0.01f) << "stays where it stopped";
    // A cancelled move leaves no finish record, so code waiting for "Undo" must not count on one
    // after a cancel.
    EXPECT_EQ(Finished("Undo"), 0);
    table->DoRealCardUIStatusChangedAnimation(0.25f, "Undo");
    EXPECT_LT(Dist(v->transform()->position(), stopped), 0.01f) << "the next move starts from there";
    Frame();
    // One frame is a fifteenth of the move: the card may have set off but must not have jumped.
    EXPECT_LT(Dist(v->transform()->position(), stopped), 60.f);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
}

// ------------------------------------------------------------------------------------------------ layout

TEST_F(KlondikeCanvas, TurningMovesThePileViewsToTheOtherLayoutNextFrame)
{
    Open(Deal());
    EXPECT_TRUE(table->isPortrait());
    EXPECT_EQ(table->m_goTableauPiles[0]->transform()->parent(), table->m_goPortraitTableau.get());
    engine::Screen::SetSize(2400, 1080);
    // Setting the size moves nothing by itself; the canvas notices it in its next frame, so the
    // views still hang in the portrait containers here.
    EXPECT_EQ(table->m_goTableauPiles[0]->transform()->parent(), table->m_goPortraitTableau.get());
    Frame();
    EXPECT_FALSE(table->isPortrait());
    // The same pile views change parents. There is no second set for the other orientation, so
    // pointers to them stay good after a turn.
    for (auto& t : table->m_goTableauPiles) EXPECT_EQ(t->transform()->parent(), table->m_goLandscapeTableau.get());
    for (auto& f : table->m_goFoundationPiles) EXPECT_EQ(f->transform()->parent(), table->m_goLandscapeFoundation.get());
    EXPECT_EQ(table->m_goWastePile->transform()->parent(), table->m_goLandscapeWaste.get());
    EXPECT_EQ(table->m_goHandPile->transform()->parent(), table->m_goLandscapeHand.get());
    EXPECT_FALSE(table->m_goPortraitLayout->activeSelf());
    EXPECT_TRUE(table->m_goLandscapeLayout->activeSelf());
    // 2400 x 1080 against the turned reference 1920 x 1080: wider, so the height is matched.
    const engine::Vector2 layout{2400.f, 1080.f};
    // Layout width over screen width in pixels: 2400 / 2400 = 1.
    EXPECT_FLOAT_EQ(MovableButton::kPixelScale, layout.x / 2400.f);
    auto* scaler = sceneCanvas->GetComponent<engine::CanvasScaler>();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1.f);
    EXPECT_EQ(scaler->referenceResolution, (engine::Vector2{1920, 1080}));
    // The background turns a quarter and covers the 2400 x 1080 layout: max(1080 / 1080, 2400 / 1920).
    engine::Transform* bg = table->m_imageBackground->transform();
    // The sign is left open, as a quarter turn either way covers the screen.
    EXPECT_NEAR(std::fabs(bg->localEulerAngles().z), 90.f, 0.01f);
    // The larger of 1080 / 1080 = 1 and 2400 / 1920 = 1.25 wins; with the smaller one the picture
    // would leave part of the long side bare.
    EXPECT_NEAR(bg->localScale().x, 2400.f / 1920.f, 1e-4f);
    ASSERT_TRUE(RunUntilIdle());
    // RunUntilIdle returns without a frame when nothing is moving, so this one makes sure that the
    // canvas has had another pass over the columns.
    Frame();
    EXPECT_EQ(MismatchWithModel(), "") << "the columns relaid in the new containers";
}

TEST_F(KlondikeCanvas, LayoutSizeAndItsZeroCases)
{
    // Filled through the last argument: true when the height is matched to the reference, false
    // when the width is.
    bool height = false;
    EXPECT_EQ(SolitaireTableCanvas::LayoutSize(1080, 1920, {1080, 1920}, &height), (engine::Vector2{1080, 1920}));
    // 1080 / 2400 = 0.45 is narrower than 1080 / 1920 = 0.5625, so the width is matched and the
    // layout grows in height.
    EXPECT_EQ(SolitaireTableCanvas::LayoutSize(1080, 2400, {1080, 1920}, &height), (engine::Vector2{1080, 2400}));
    EXPECT_FALSE(height);
    // 1600 / 1920 = 0.83 is wider than 0.5625, so the height is matched and the layout grows in
    // width.
    EXPECT_EQ(SolitaireTableCanvas::LayoutSize(1600, 1920, {1080, 1920}, &height), (engine::Vector2{1600, 1920}));
    EXPECT_TRUE(height);
    for (auto s : {engine::Vector2{0, 0}, engine::Vector2{0, 1920}, engine::Vector2{1080, 0}}) {
        // A zero in either screen side would divide by zero or give an empty layout; the result
        // must stay finite and positive. The out argument may be left off.
        const engine::Vector2 l = SolitaireTableCanvas::LayoutSize(s.x, s.y, {1080, 1920});
        EXPECT_TRUE(std::isfinite(l.x) && std::isfinite(l.y) && l.x > 0 && l.y > 0);
    }
    // A zero reference has no scale to offer, and the answer is a zero size.
    EXPECT_EQ(SolitaireTableCanvas::LayoutSize(1080, 1920, {0, 0}), (engine::Vector2{0, 0}));
    // The same case through a live canvas: the pixel scale is a static shared by the movable
    // buttons, so a NaN or zero here would reach all of them.
    engine::Screen::SetSize(0, 0);
    Frame();
    EXPECT_TRUE(std::isfinite(MovableButton::kPixelScale));
    EXPECT_GT(MovableButton::kPixelScale, 0.f);
}

TEST_F(KlondikeCanvas, ResizeRelaysColumnsNextFrameNeverTheFirst)
{
    // The first frame after creation only notes the size.
    Open(Deal());
    Card* top = round->table()->tableau.piles[6]->cards.back();
    CardUI* v = View(top);
    const engine::Vector2 laid = v->rectTransform()->anchoredPosition();
    // A place no layout would give. If it survives the resize, the column was not laid again.
    v->SetPosition({999, 999});
    engine::Screen::SetSize(1080, 2600);  // taller, same orientation: the columns grow
    Frame();
    Frame();
    EXPECT_NE(v->rectTransform()->anchoredPosition(), (engine::Vector2{999, 999})) << "relaid";
    // The width is still 1080, so the column keeps its x; the extra height can show in y alone.
    EXPECT_NEAR(v->rectTransform()->anchoredPosition().x, laid.x, 0.01f);

}

TEST_F(KlondikeCanvas, HandSettingMovesTheCellsElementsInOrder)
{
    Open(Deal());
    DataMgr::S().settings().hand = Setting::Hand::Left;
    table->ReloadSetting(Setting::Type::Hand);
    for (const auto& cell : table->m_leftHandLayoutGroups) {
        engine::Transform* c = cell.container.get();
        ASSERT_GE(c->childCount(), static_cast<int>(cell.elements.size()));
        for (size_t k = 0; k < cell.elements.size(); ++k) {
            EXPECT_EQ(cell.elements[k]->parent(), c);
            // The elements must be the last children, in list order: with 5 children and 2
            // elements they sit at indexes 3 and 4.
            EXPECT_EQ(cell.elements[k]->GetSiblingIndex(), c->childCount() - static_cast<int>(cell.elements.size() - k));
        }
    }
    // Gives the layout some frames to place the re-parented piles before world positions are read.
    Run(0.1);
    // The stock now stands left of the foundations.
    EXPECT_LT(table->m_goHandPile->transform()->position().x, table->m_goFoundationPiles[0]->transform()->position().x);
    EXPECT_EQ(MismatchWithModel(), "");
    DataMgr::S().settings().hand = Setting::Hand::Right;
    table->ReloadSetting(Setting::Type::Hand);
    Run(0.1);
    EXPECT_GT(table->m_goHandPile->transform()->position().x, table->m_goFoundationPiles[3]->transform()->position().x);
}

TEST_F(KlondikeCanvas, ThemesAndSettings)
{
    Open(Deal());
    // The table effect is replaced by the theme's.
    engine::Transform* fx = table->m_tfEffectContainer.get();
    // A planted child that the reload must remove within the call, since the check follows without
    // a frame.
    engine::GameObject::Create("Old")->transform()->SetParent(fx, false);
    table->ReloadTheme(Theme::Type::TableEffect);
    for (int i = 0; i < fx->childCount(); ++i) EXPECT_NE(fx->GetChild(i)->gameObject()->name(), "Old");
    const EffectTheme* effect = DataMgr::S().GetUsingEffectTheme();
    // A theme without an effect, or an effect without a resource, leaves the container empty.
    EXPECT_EQ(fx->childCount(), effect && effect->resource ? 1 : 0);
    // The empty-pile art comes from the table theme in use; the background picture is left as it is.
    auto bgSprite = table->m_imageBackground->sprite();
    // Cleared first, so a sprite found afterwards can only have been set by the reload.
    table->m_goTableauPiles[0]->m_imageAreaBg->set_sprite(nullptr);
    table->m_goHandPile->m_imageAreaIcon->set_sprite(nullptr);
    table->ReloadTheme(Theme::Type::TableBg);
    const TableTheme* theme = DataMgr::S().GetUsingTableTheme();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(table->m_goTableauPiles[0]->m_imageAreaBg->sprite(), theme->tableBg.areaBgResource());
    EXPECT_EQ(table->m_goHandPile->m_imageAreaIcon->sprite(), theme->tableBg.areaIconHandResource());
    EXPECT_EQ(table->m_goFoundationPiles[2]->m_imageAreaIcon->sprite(), theme->tableBg.areaIconFoundationResource());
    EXPECT_EQ(table->m_imageBackground->sprite(), bgSprite);
    // Nothing for the win animation; the card size repaints and relays.
    table->ReloadTheme(Theme::Type::WinAnimation);
    CardUI* v = View(round->table()->tableau.piles[3]->cards.back());
    // Moved off its place so that the relay has something to correct; no frame follows, so
    // ReloadSetting must lay the column itself.
    v->SetPosition({999, 999});
    table->ReloadSetting(Setting::Type::CardSize);
    EXPECT_NE(v->rectTransform()->anchoredPosition(), (engine::Vector2{999, 999}));
    EXPECT_EQ(MismatchWithModel(), "");
    // The real cards carry no darkening overlay.
    EXPECT_EQ(v->m_imageDisable.get(), nullptr);
}

} // namespace

namespace {

using namespace SolitaireTest;

class KlondikeDealEnd : public KlondikeTableFixture {};

// Guards the end of the deal: if it hung on a card being turned face up, a layout without such a
// card would never finish.
TEST_F(KlondikeDealEnd, ADealOfFaceDownCardsOnlyEndsToo)
{
    Position pos;
    // A leading # marks a face-down card; the cards not named go to the stock.
    pos.Tableau(0, "#KS #QH").RestToStock();
    round = StartRound(pos);
    table->set_gameRound(round.get());
    table->ShowGame(true);
    while (FinishedAt("StartedFold") < 0 && now < 1) Frame();
    // Taken on the frame that saw the fold finish, which is where the deal begins.
    const double start = now;
    while (FinishedAt("Licensing") < 0 && now - start < 3) Frame();
    ASSERT_GE(FinishedAt("Licensing"), 0) << "a deal with nothing to turn still ends";
    // 0.33 s in all: nothing is added for a turn, unlike the full deal with its 1.02 s.
    EXPECT_NEAR(FinishedAt("Licensing") - start, 0.03 + 0.3, 2 * kDt);
}

} // namespace

namespace {

using namespace SolitaireTest;

class KlondikeUnbind : public KlondikeTableFixture {};

// Views hold raw card pointers, so unbinding has to clear them before the round is freed; the
// order of the first two steps after Open matters.
TEST_F(KlondikeUnbind, AFreedRoundLeavesNoViewPointingIntoIt)
{
    Open(Deal());
    table->set_gameRound(nullptr);
    round.reset();
    for (int id = 0; id < 52; ++id) EXPECT_EQ(table->GetCardUI(id)->cardInfo, nullptr);
    // Shown again without a round: the views fold into the stock, reading no freed card.
    table->ShowGame(true);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(table->m_goHandPile->cardUIs().size(), 52u);
    // Hiding must also work with no round bound.
    table->HideGame();
}

} // namespace
