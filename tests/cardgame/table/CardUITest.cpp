// The card view: the status tween's edges, cancelling, shake and fade timing, drags with and without
// `movable`, and painting of heads and sizes where a wrong sprite or colour would slip through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/Card.h"
#include "cardgame/CardFaceTheme.h"
#include "cardgame/CardUI.h"
#include "cardgame/DataMgr.h"
#include "cardgame/MovableButton.h"
#include "cardgame/spider/SpiderTableauPile.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiTestSupport.h"
#include "foundation/adapt/AdaptMgr.h"

namespace {

using CardGame::Card;
using CardGame::CardUI;
using CardGame::DataMgr;
using CardGame::MovableButton;
using CardGame::Setting;
using engine::Vector2;
using engine::Vector3;

// One frame is 0.01 s, so the times in these tests are whole numbers of frames: 0.1 s is ten.
constexpr double kStep = 0.01;

// Gives each test a canvas with three parents and one card view, a seven of hearts, under Home.
// Top is the parent used in flight, and Other lies 300 right and 200 down, which gives tweens a
// start away from home.
class CardView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The log echo is global, so its old value is kept here and put back in TearDown.
        m_echo = engine::Debug::echo;
        engine::Debug::echo = false;
        engine::PlayerLoop::ResetForTests();
        // The settings live in a shared store and card size changes the painting, so each test
        // begins and ends with defaults.
        DataMgr::S().settings() = Setting{};
        engine::Screen::SetSize(1080, 1920);
        // The result is dropped; the call makes sure the orientation singleton exists before a
        // view is built.
        AdaptMgr::S();
        canvas = enginetest::NewCanvas("Canvas");
        home = enginetest::NewRect("Home", canvas->transform());
        top = enginetest::NewRect("Top", canvas->transform());
        other = enginetest::NewRect("Other", canvas->transform());
        other->set_anchoredPosition({300, -200});
        view = NewView();
        Step();
    }
    void TearDown() override
    {
        engine::PlayerLoop::ResetForTests();
        DataMgr::S().settings() = Setting{};
        // Drag cases change this static factor, and it would carry over into later tests.
        MovableButton::kPixelScale = 1;
        engine::Screen::SetSize(1080, 1920);
        engine::Debug::echo = m_echo;
    }
    // The view borrows the fixture's card by address, so two views made here show the same card
    // until a test points them elsewhere.
    CardUI* NewView()
    {
        engine::GameObject* go = CardUI::BuildTemplate();
        go->transform()->SetParent(home, false);
        go->SetActive(true);
        auto* v = go->GetComponent<CardUI>();
        v->cardInfo = &card;
        return v;
    }
    static void Step(int n = 1)
    {
        for (int i = 0; i < n; ++i) engine::PlayerLoop::Tick(kStep);
    }
    // Adding a half rounds to the nearest frame; without it a quotient of 28.999... would be cut
    // to 28 frames instead of 29.
    static void Run(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }

    Card card{Card::Suit::Heart, Card::Value::V7, 7};
    engine::Canvas* canvas = nullptr;
    engine::RectTransform *home = nullptr, *top = nullptr, *other = nullptr;
    CardUI* view = nullptr;

private:
    bool m_echo = true;
};

// ------------------------------------------------------------------------------------------------ status tween

TEST_F(CardView, AStatusTweenFromTheSavedStatusFinishesBeforeItReturnsUnderItsRealParent)
{
    view->SaveCurrentUIStatus();
    int finished = 0;
    // Start and end are the same status, so nothing has to move: the callback fires inside the
    // call, before any frame runs, and the view is not left under Top.
    view->DoChangeUIStatusAnimation(view->GetCurrentUIStatus(), top, 0.3f, [&](CardUI*) { ++finished; }, 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(view->isAnimating());
    EXPECT_EQ(view->transform()->parent(), home);
}

TEST_F(CardView, AFaceChangeWaitsForItsDelayTurnsAtHalfTimeAndEndsUnderItsRealParent)
{
    card.faceUp = true;
    view->ReloadCard();
    view->SaveCurrentUIStatus();  // face up, under home
    // The start differs from the saved status in face, parent and place, so one tween has to turn,
    // re-parent and travel.
    CardUI::CardUIStatus from = view->GetCurrentUIStatus();
    from.faceUp = false;
    from.parent = other;
    from.worldPosition = other->position();
    double finishedAt = -1, now = 0;
    // The delay lasts until 0.1 s and the tween from there to 0.4 s, so half time is 0.25 s: the
    // checks at 0.2 and 0.3 lie on either side of it.
    view->DoChangeUIStatusAnimation(from, top, 0.3f, [&](CardUI*) { finishedAt = now; }, 0.1f);
    EXPECT_FALSE(view->GetCurrentUIStatus().faceUp) << "starts from the from face";
    EXPECT_EQ(view->transform()->parent(), home) << "re-parented only when the delay ends";
    auto runTo = [&](double t) {
        // Repeated adding of 0.01 drifts slightly; the small slack prevents an extra frame when
        // the sum falls a hair short of the target.
        while (now < t - 1e-9) {
            Step();
            now += kStep;
        }
    };
    runTo(0.08);
    EXPECT_FALSE(view->GetCurrentUIStatus().faceUp);
    EXPECT_TRUE(view->transform()->localRotation() == engine::Quaternion::identity()) << "not turning yet";
    runTo(0.2);
    EXPECT_FALSE(view->GetCurrentUIStatus().faceUp) << "the back until half time";
    EXPECT_EQ(view->transform()->parent(), top) << "in flight under the top parent";
    runTo(0.3);
    EXPECT_TRUE(view->GetCurrentUIStatus().faceUp) << "the front after half time";
    EXPECT_LT(finishedAt, 0);
    runTo(0.45);
    // The clock is advanced after each step, so a callback in the frame that ends at 0.40 s
    // records 0.39.
    EXPECT_GE(finishedAt, 0.39);
    EXPECT_EQ(view->transform()->parent(), home);
    EXPECT_TRUE(view->transform()->position() == view->realUIStatus().worldPosition);
    EXPECT_TRUE(view->transform()->localRotation() == engine::Quaternion::identity());
}

// A view coming to rest a fraction of a pixel off the grid is drawn with its centre on the whole
// pixel nearest from the frame it rests in, which is drawn (a change raised, not found by the check
// of quiet frames), and every frame equals a whole draw; moving, it keeps its sub-pixel places.
TEST_F(CardView, AViewComingToRestOffTheGridIsDrawnOnAWholePixelInAFrameThatShowsIt)
{
    card.faceUp = true;
    view->ReloadCard();
    // Both coordinates carry a fraction, so the resting place itself is off the pixel grid and has
    // to be rounded for drawing.
    view->rectTransform()->set_anchoredPosition({40.3f, -60.6f});
    view->SaveCurrentUIStatus();
    CardUI::CardUIStatus from = view->GetCurrentUIStatus();
    from.worldPosition = other->position();
    // The centre of the view's face as drawn.
    auto centre = [&] {
        engine::DrawList list;
        // The centre is taken from the vertices that would really be drawn, found by the front
        // face's texture, because the transform keeps its fraction even when the drawing is
        // rounded.
        engine::UISystem::S().Build(list);
        const auto face = view->m_imageCardFront->sprite()->texture();
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const auto& cmd : list.commands)
            if (cmd.texture == face)
                for (uint32_t i = cmd.first; i < cmd.first + cmd.count; ++i) {
                    x0 = std::min(x0, list.vertices[i].x); x1 = std::max(x1, list.vertices[i].x);
                    y0 = std::min(y0, list.vertices[i].y); y1 = std::max(y1, list.vertices[i].y);
                }
        return Vector2{(x0 + x1) / 2, (y0 + y1) / 2};
    };
    auto whole = [](Vector2 p) { return p.x == std::round(p.x) && p.y == std::round(p.y); };
    const engine::Vector2 resting = centre();
    EXPECT_TRUE(whole(resting)) << "at rest before it moves";
    engine::SoftwareRenderer out(1080, 1920);
    // The count is taken before the tween and compared at the end; a rise would mean that some
    // change was found without having been raised.
    const uint64_t unannounced = engine::UISystem::S().unannouncedChanges();
    view->DoChangeUIStatusAnimation(from, top, 0.3f, nullptr, 0);
    int offGrid = 0, frames = 0;
    bool restDrawn = false;
    // Sixty frames are 0.6 s, so the 0.3 s tween is followed by a stretch of rest in which frames
    // must still match.
    for (; frames < 60; ++frames) {
        // Read before the step, so that moving here and still afterwards picks out the one frame
        // in which the tween ends.
        const bool moving = view->isAnimating();
        if (moving) offGrid += !whole(centre());
        Step();
        // This renderer is kept from frame to frame and repainted only when something changed,
        // while the one below is drawn from scratch. A change that went unnoticed would leave old
        // pixels here and fail the comparison.
        const bool drawn = engine::UISystem::S().RenderIfChanged(out, engine::Color::black());
        if (moving && !view->isAnimating()) restDrawn = drawn;
        engine::SoftwareRenderer full(1080, 1920);
        engine::UISystem::S().Render(full, engine::Color::black());
        ASSERT_EQ(std::memcmp(out.ReadPixels()->data(), full.ReadPixels()->data(), size_t{1080} * 1920 * 4), 0) << "frame " << frames;
    }
    EXPECT_FALSE(view->isAnimating());
    EXPECT_GT(offGrid, 0) << "moving, it keeps its sub-pixel places";
    EXPECT_TRUE(restDrawn) << "the frame it comes to rest in is drawn";
    EXPECT_TRUE(whole(centre()));
    EXPECT_TRUE(centre() == resting) << "back where it rested";
    // A show moving it with tweens of its own says so, and it keeps its sub-pixel place; said
    // alone, either is a change that draws.
    for (bool moving : {true, false}) {
        SCOPED_TRACE(moving ? "moved by a show" : "at rest again");
        view->SetMoving(moving);
        // While marked as moving the centre keeps its fraction; once the mark is taken away it is
        // back on a whole pixel, with no tween involved.
        EXPECT_EQ(whole(centre()), !moving);
        Step();
        EXPECT_TRUE(engine::UISystem::S().RenderIfChanged(out, engine::Color::black()));
        engine::SoftwareRenderer full(1080, 1920);
        engine::UISystem::S().Render(full, engine::Color::black());
        EXPECT_EQ(std::memcmp(out.ReadPixels()->data(), full.ReadPixels()->data(), size_t{1080} * 1920 * 4), 0);
    }
    EXPECT_EQ(engine::UISystem::S().unannouncedChanges(), unannounced);
}

TEST_F(CardView, ASecondTweenKillsTheFirstWithoutItsFinishedCallback)
{
    view->SaveCurrentUIStatus();
    CardUI::CardUIStatus from = view->GetCurrentUIStatus();
    from.worldPosition = other->position();
    std::vector<std::string> log;
    view->DoChangeUIStatusAnimation(from, top, 0.3f, [&](CardUI*) { log.push_back("first"); }, 0);
    Run(0.1);
    view->DoChangeUIStatusAnimation(from, top, 0.2f, [&](CardUI*) { log.push_back("second"); }, 0);
    // The second tween starts at 0.1 s and lasts 0.2 s. Running on to 0.6 s also passes the 0.3 s
    // at which the first would have ended, so a surviving callback would have shown up.
    Run(0.5);
    EXPECT_EQ(log, std::vector<std::string>{"second"});
    EXPECT_TRUE(view->transform()->position() == view->realUIStatus().worldPosition);
}

TEST_F(CardView, CancellingSnapsToTheSavedStatusOnlyWhenATweenRuns)
{
    view->SaveCurrentUIStatus();
    const Vector3 saved = view->transform()->position();
    CardUI::CardUIStatus from = view->GetCurrentUIStatus();
    from.worldPosition = other->position();
    // A start alpha of 0 lets the test see that cancelling restores the opacity as well as the
    // place.
    from.alpha = 0;
    view->DoChangeUIStatusAnimation(from, top, 0.3f, nullptr, 0);
    Run(0.1);
    view->CancelAnimation(false);
    EXPECT_TRUE(view->transform()->position() == saved);
    EXPECT_FLOAT_EQ(view->GetCurrentUIStatus().alpha, 1);
    // Without a running tween a cancel leaves a view that was moved by hand where it is.
    view->SetPosition({50, 60});
    const Vector3 moved = view->transform()->position();
    view->CancelAnimation(false);
    EXPECT_TRUE(view->transform()->position() == moved);
}

TEST_F(CardView, AShakeEndsAtItsStartAfterExactlyItsDuration)
{
    // Starting off the origin tells a return to the start from a return to zero.
    view->SetPosition({40, 10});
    const Vector3 start = view->transform()->localPosition();
    bool finished = false;
    view->DoShakeAnimation(0.2f, [&] { finished = true; });
    // The checks fall at 0.10, 0.18 and 0.21 s, the last two close around the duration of 0.2 s.
    Run(0.1);
    EXPECT_FALSE(finished);
    Run(0.08);
    EXPECT_FALSE(finished);
    Run(0.03);
    EXPECT_TRUE(finished);
    EXPECT_NEAR(view->transform()->localPosition().x, start.x, 0.01f);
    EXPECT_NEAR(view->transform()->localPosition().y, start.y, 0.01f);
}

TEST_F(CardView, AFadeOutReachesZeroThenPausesBeforeItFinishes)
{
    bool finished = false;
    view->DoFadeAnimation(false, 0.2f, [&] { finished = true; });
    // At 0.22 s the fade of 0.2 s is over but the pause is not; fade and pause together end at 0.5
    // s, and the last check comes at 0.52 s.
    Run(0.22);
    EXPECT_NEAR(view->m_imageCardBack->alpha(), 0, 0.01f);
    EXPECT_NEAR(view->m_imageCardSubSuit->alpha(), 0, 0.01f);
    EXPECT_FALSE(finished) << "the pause of 0.3 s follows";
    Run(0.3);
    EXPECT_TRUE(finished);
}

// ------------------------------------------------------------------------------------------------ drag

struct DragCase {
    const char* name;
    bool movable;
    // Factor from pointer pixels to view units: at 1.778 a pointer path of 100 moves the card by
    // up to 177.8.
    float pixelScale;
};

// Joins the card view fixture with a drag case, so SetUp and TearDown run anew for each case.
class CardDrag : public CardView, public ::testing::WithParamInterface<DragCase> {};

TEST_P(CardDrag, MovesWithThePointerOnlyWhenMovableAndSwallowsTheReleaseClick)
{
    const DragCase c = GetParam();
    std::vector<std::string> log;
    // All three callbacks write to one log, which checks their order and also that none fires
    // unasked.
    view->cardDidClickedCallback = [&](CardUI*) { log.push_back("click"); };
    view->cardWillDragedCallback = [&](CardUI*) { log.push_back("begin"); };
    view->cardDidDragedCallback = [&](CardUI*) { log.push_back("end"); };
    view->set_movable(c.movable);
    MovableButton::kPixelScale = c.pixelScale;
    const Vector2 start = view->rectTransform()->anchoredPosition();
    const Vector2 at = view->rectTransform()->WorldToScreenPoint(view->transform()->position());
    // Each pointer event gets its own frame, so the input system handles press, moves and release
    // one after another.
    engine::Input::PointerDown(at);
    Step();
    engine::Input::PointerMove(at + Vector2{60, 0});
    Step();
    engine::Input::PointerMove(at + Vector2{100, -40});
    Step();
    engine::Input::PointerUp(at + Vector2{100, -40});
    Step();
    const Vector2 moved = view->rectTransform()->anchoredPosition() - start;
    if (c.movable) {
        // The absence of "click" is part of the check: the release that ends a drag must not also
        // count as a tap.
        EXPECT_EQ(log, (std::vector<std::string>{"begin", "end"}));
        // The first move past the threshold may be taken by the drag start; the rest follows the pointer.
        EXPECT_GT(moved.x, 30 * c.pixelScale);
        // For the scaled case the limits are 53.34 and 177.81, for the plain one 30 and 100.01.
        EXPECT_LE(moved.x, 100 * c.pixelScale + 0.01f);
        // Cross-multiplying compares directions without dividing: for (100, -40) both sides are
        // -4000. The tolerance allows y to be off by one pixel times the scale.
        EXPECT_NEAR(moved.y * 100, moved.x * -40, 1.f * c.pixelScale * 100) << "along the pointer's path";
    } else {
        // An immovable card reports neither a drag nor a click, since the pointer travelled
        // between press and release.
        EXPECT_TRUE(log.empty());
        EXPECT_FLOAT_EQ(moved.x, 0);
        EXPECT_FLOAT_EQ(moved.y, 0);
    }
    // A plain tap afterwards still counts as a click.
    log.clear();
    // The point is worked out again because a movable card no longer lies where it was first
    // pressed.
    const Vector2 now = view->rectTransform()->WorldToScreenPoint(view->transform()->position());
    engine::Input::PointerDown(now);
    Step();
    engine::Input::PointerUp(now);
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"click"});
}

// The case names become part of the test names, where only letters, digits and underscores are
// accepted.
INSTANTIATE_TEST_SUITE_P(Movable, CardDrag,
                         ::testing::Values(DragCase{"off", false, 1}, DragCase{"on", true, 1},
                                           DragCase{"on_scaled", true, 1.778f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------------ painting

std::shared_ptr<engine::Sprite> NewSprite(const std::string& name)
{
    // The pixels do not matter in these tests; the name is what identifies the sprite.
    auto s = engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2, name));
    s->set_name(name);
    return s;
}

// A face theme whose every sprite is named after its role, so a wrong pick shows by name.
CardGame::CardFaceTheme NamedTheme(bool heads)
{
    CardGame::CardFaceTheme t;
    t.cardFace.resource = NewSprite("face");
    // The number in each name is the list index, counted from 0, so the ace is num0 and the jack
    // num10.
    for (int v = 0; v < 13; ++v) {
        t.cardNum.resources.push_back(NewSprite("num" + std::to_string(v)));
        t.cardNumLarge.resources.push_back(NewSprite("numLarge" + std::to_string(v)));
    }
    for (int s = 0; s < 4; ++s) {
        t.cardSuit.mainSuitResources.push_back(NewSprite("main" + std::to_string(s)));
        t.cardSuit.subSuitResources.push_back(NewSprite("sub" + std::to_string(s)));
        t.cardSuitLarge.subSuitResources.push_back(NewSprite("subLarge" + std::to_string(s)));
    }
    // Without heads both lists stay empty, and a court card has to show its plain suit instead.
    // With them the order is jack 0, queen 1, king 2.
    if (heads)
        for (int h = 0; h < 3; ++h) {
            t.cardSuit.headBlackResources.push_back(NewSprite("headBlack" + std::to_string(h)));
            t.cardSuit.headRedResources.push_back(NewSprite("headRed" + std::to_string(h)));
        }
    return t;
}

// One card, theme and size with the sprite names expected for it. A false mainWhite means the main
// suit's colour must be left untouched; a false subWhite means the sub suit takes the colour of
// its suit.
struct PaintCase {
    const char* name;
    Card::Suit suit;
    Card::Value value;
    bool heads;
    Setting::CardSize size;
    const char *main, *num, *sub;
    bool mainWhite, subWhite;
};

class CardPaint : public CardView, public ::testing::WithParamInterface<PaintCase> {};

// An image without a sprite gives "none", so a missing picture fails as a readable mismatch and
// not as a crash.
std::string NameOf(engine::Image* image) { return image->sprite() ? image->sprite()->name() : "none"; }

TEST_P(CardPaint, PicksTheSpritesAndColoursOfItsCardAndSize)
{
    const PaintCase c = GetParam();
    // The size is set before painting, because the choice between normal and large sprites is made
    // then.
    DataMgr::S().settings().cardSize = c.size;
    const CardGame::CardFaceTheme theme = NamedTheme(c.heads);
    const engine::Color marker{0.2f, 0.4f, 0.6f, 1};
    // A colour that differs from white shows whether painting reset the main suit to white or did
    // not touch it.
    view->m_imageCardMainSuit->set_color(marker);
    Card shown(c.suit, c.value, 1);
    shown.faceUp = true;
    view->PresentSpecifiedThemeAndInfo(&theme, &shown);
    EXPECT_EQ(NameOf(view->m_imageCardMainSuit.get()), c.main);
    EXPECT_EQ(NameOf(view->m_imageCardNum.get()), c.num);
    EXPECT_EQ(NameOf(view->m_imageCardSubSuit.get()), c.sub);
    const bool black = shown.IsBlack();
    // The expected colour is read from the theme, so the test does not depend on particular
    // shades.
    const engine::Color suitColour = black ? theme.cardColor.blackColor : theme.cardColor.redColor;
    EXPECT_TRUE(view->m_imageCardMainSuit->color() == (c.mainWhite ? engine::Color::white() : marker));
    EXPECT_TRUE(view->m_imageCardNum->color() == suitColour);
    EXPECT_TRUE(view->m_imageCardSubSuit->color() == (c.subWhite ? engine::Color::white() : suitColour));
    EXPECT_EQ(NameOf(view->m_imageCardFront.get()), "face");
    EXPECT_TRUE(view->GetCurrentUIStatus().faceUp);
}

using S = Card::Suit;
using V = Card::Value;
using Size = Setting::CardSize;
// The jack of hearts has rank index 10 and suit index 1, hence num10 and main1, or headRed0 once
// heads exist. The ten keeps its suit even with heads, as heads begin at the jack. Large cards
// switch number and sub suit to the large set, and that sub suit is tinted where the normal one is
// white.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardPaint,
    ::testing::Values(
        PaintCase{"jack_of_hearts_no_heads", S::Heart, V::VJ, false, Size::Medium, "main1", "num10", "sub1", false, true},
        PaintCase{"jack_of_hearts_heads", S::Heart, V::VJ, true, Size::Medium, "headRed0", "num10", "sub1", true, true},
        PaintCase{"king_of_clubs_heads", S::Club, V::VK, true, Size::Medium, "headBlack2", "num12", "sub2", true, true},
        PaintCase{"ten_of_spades_heads", S::Spade, V::V10, true, Size::Medium, "main0", "num9", "sub0", false, true},
        PaintCase{"queen_of_diamonds_large", S::Diamond, V::VQ, true, Size::Large, "headRed1", "numLarge11", "subLarge3",
                  true, false},
        PaintCase{"ace_of_clubs_large", S::Club, V::VA, false, Size::Large, "main2", "numLarge0", "subLarge2", false,
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------------ main suit

struct PlacementCase {
    // Expected places and scale of the main suit and the number for one size and one orientation.
    const char* name;
    Setting::CardSize size;
    bool portrait;
    Vector2 main;
    float mainScale;
    Vector2 num;
};

class MainSuitPlacement : public CardView, public ::testing::WithParamInterface<PlacementCase> {};

// The placement follows a turn of the screen without a repaint: the view listens to the orientation.
TEST_P(MainSuitPlacement, FollowsTheCardSizeAndATurnOfTheScreen)
{
    const PlacementCase c = GetParam();
    DataMgr::S().settings().cardSize = c.size;
    // The only repaint comes before the turn, so the landscape values can be reached only by the
    // view's own reaction; a repaint afterwards would hide a missing one.
    view->ReloadCard();
    if (c.portrait != AdaptMgr::S()->isPortrait()) {
        engine::Screen::SetSize(1920, 1080);
        // A few frames pass so that the new screen size can reach the views.
        Step(3);
    }
    // Stops here if the turn did not register, as the values below would then belong to the other
    // orientation.
    ASSERT_EQ(AdaptMgr::S()->isPortrait(), c.portrait);
    auto* main = view->m_imageCardMainSuit->rectTransform();
    EXPECT_TRUE(main->anchoredPosition() == c.main) << c.name;
    EXPECT_FLOAT_EQ(main->localScale().x, c.mainScale);
    EXPECT_FLOAT_EQ(main->localScale().y, c.mainScale);
    EXPECT_FLOAT_EQ(main->localScale().z, 1);
    EXPECT_TRUE(view->m_imageCardNum->rectTransform()->anchoredPosition() == c.num) << c.name;
}

// In these cases only Large depends on the turn: upright its main suit is raised by 2 and shrunk
// to 0.85, and lying its number shifts by 2. Medium keeps the same values both ways.
INSTANTIATE_TEST_SUITE_P(Sizes, MainSuitPlacement,
                         ::testing::Values(PlacementCase{"large_portrait", Size::Large, true, {0, 2}, 0.85f, {0, 0}},
                                           PlacementCase{"large_landscape", Size::Large, false, {0, 0}, 1, {2, 0}},
                                           PlacementCase{"medium_portrait", Size::Medium, true, {0, 0}, 1, {0, 0}},
                                           PlacementCase{"medium_landscape", Size::Medium, false, {0, 0}, 1, {0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------------ card sizes

// A box in card units from the card's top-left corner, y down.
struct CardBox {
    float x0, y0, x1, y1;
};

// Corner 0 is the bottom left and corner 2 the top right. The factor brings world lengths back to
// card units: if the card is drawn at three times kWidth, a mark that starts 30 world units below
// the card's top edge gets y0 = 10. Any scale on the card thus drops out, and cards of different
// scale can be compared.
CardBox InCard(CardUI* card, engine::Image* part)
{
    engine::Vector3 c[4], p[4];
    card->rectTransform()->GetWorldCorners(c);
    part->rectTransform()->GetWorldCorners(p);
    const float k = CardUI::kWidth / (c[2].x - c[0].x);
    return {(p[0].x - c[0].x) * k, (c[2].y - p[2].y) * k, (p[2].x - c[0].x) * k, (c[2].y - p[0].y) * k};
}

// With the generated art: a Large card shows its number and sub suit in larger boxes, with pictures of
// their own, inside the strip a covered card of its size shows; so Large changes more than the spacing.
TEST_F(CardView, ALargeCardDrawsLargerCornerMarksInsideTheStripItsSpacingShows)
{
    Card ten(Card::Suit::Heart, Card::Value::V10, 9);
    ten.faceUp = true;
    CardUI* medium = view;
    CardUI* large = NewView();
    for (CardUI* v : {medium, large}) {
        v->cardInfo = &ten;
        // The enlargement does not affect the boxes, which are in card units, but gives the pixel
        // count further down more to count.
        v->transform()->set_localScale({3, 3, 1});
    }
    medium->rectTransform()->set_anchoredPosition({-180, 0});
    large->rectTransform()->set_anchoredPosition({180, 0});
    // The setting is shared, yet each view keeps what it painted last, so changing it between the
    // two reloads leaves one Medium and one Large card side by side.
    DataMgr::S().settings().cardSize = Setting::CardSize::Medium;
    medium->ReloadCard();
    DataMgr::S().settings().cardSize = Setting::CardSize::Large;
    large->ReloadCard();
    Step();

    const CardGame::CardFaceTheme* theme = DataMgr::S().GetUsingCardFaceTheme(13 + 9);
    ASSERT_NE(theme, nullptr);
    for (int v = 0; v < 13; ++v) {
        // Both pictures are checked before their textures are compared, since the next line
        // dereferences them.
        ASSERT_TRUE(theme->cardNum.resources[v] && theme->cardNumLarge.resources[v]) << v;
        EXPECT_NE(theme->cardNum.resources[v]->texture(), theme->cardNumLarge.resources[v]->texture()) << "number " << v;
    }
    EXPECT_EQ(large->m_imageCardNum->sprite(), theme->cardNumLarge.resources[9]);

    engine::GameObject* column = engine::GameObject::Create("Column");
    // The object is switched off before the component is added, because only the component's
    // spacing values are read here.
    column->SetActive(false);
    const auto* spacing = column->AddComponent<CardGame::Spider::SpiderTableauPile>();
    const struct {
        CardUI* view;
        float strip;
    } sizes[] = {{medium, spacing->kCardFaceDefaultInterval}, {large, spacing->kCardFaceLargeInterval}};
    for (const auto& s : sizes) {
        const CardBox num = InCard(s.view, s.view->m_imageCardNum.get());
        const CardBox sub = InCard(s.view, s.view->m_imageCardSubSuit.get());
        SCOPED_TRACE(s.view == large ? "large" : "medium");
        for (const CardBox& b : {num, sub}) {
            EXPECT_GE(b.x0, 0);
            EXPECT_GE(b.y0, 0);
            // With y counted down from the top edge, a mark that ended below the strip would be
            // cut off by the card lying over it.
            EXPECT_LE(b.y1, s.strip) << "shown on a covered card";
        }
        EXPECT_LE(num.y1, sub.y0 + 0.01f) << "number above the sub suit";
    }
    const CardBox mNum = InCard(medium, medium->m_imageCardNum.get()), lNum = InCard(large, large->m_imageCardNum.get());
    const CardBox mSub = InCard(medium, medium->m_imageCardSubSuit.get()), lSub = InCard(large, large->m_imageCardSubSuit.get());
    // Large marks must be more than a quarter taller: a Medium height of 20 calls for more than
    // 25.
    EXPECT_GT(lNum.y1 - lNum.y0, 1.25f * (mNum.y1 - mNum.y0));
    EXPECT_GT(lSub.y1 - lSub.y0, 1.25f * (mSub.y1 - mSub.y0));

    // As drawn: the suit-red ink of the corner marks (the main suit left out) covers much more of a Large card.
    engine::SoftwareRenderer out(1080, 1920);
    engine::UISystem::S().Render(out, engine::Color{0.1f, 0.35f, 0.2f, 1});
    // The picture is saved while the main suits are still shown, before they are hidden for the
    // count.
    EXPECT_TRUE(out.SavePNG(enginetest::TestOutputPath("card_medium_vs_large.png")));
    // The main suit has the same red as the corner marks and would swamp the count.
    for (CardUI* v : {medium, large}) v->m_imageCardMainSuit->gameObject()->SetActive(false);
    engine::UISystem::S().Render(out, engine::Color{0.1f, 0.35f, 0.2f, 1});
    auto ink = [&](CardUI* v) {
        engine::Vector3 c[4];
        v->rectTransform()->GetWorldCorners(c);
        const engine::Vector2 bl = v->rectTransform()->WorldToScreenPoint(c[0]), tr = v->rectTransform()->WorldToScreenPoint(c[2]);
        int n = 0;
        for (int x = static_cast<int>(bl.x); x < static_cast<int>(tr.x); ++x)
            for (int y = static_cast<int>(bl.y); y < static_cast<int>(tr.y); ++y) {
                // Screen points count up from the bottom and image rows down from the top, so y =
                // 0 is row 1919.
                const engine::Color32 p = out.GetPixel(x, 1920 - 1 - y);
                // Red has to lead both other channels by more than 60: white card stock and the
                // green table fail this, while a pixel of (200, 30, 40) counts.
                if (p.r > p.g + 60 && p.r > p.b + 60) ++n;
            }
        return n;
    };
    const int mInk = ink(medium), lInk = ink(large);
    // A minimum for Medium keeps the ratio below meaningful; with no ink at all, a single red
    // pixel on the Large card would satisfy it.
    EXPECT_GT(mInk, 500);
    // Marks 1.25 times larger both ways would cover about 1.56 times the area, so this asks for
    // slightly more than the box check does.
    EXPECT_GT(lInk, 1.6 * mInk) << "medium " << mInk << " large " << lInk;
}

// The shade over a card the player cannot take darkens the card, face up or down, and keeps to its
// rounded outline: the table shows through at the corners as it does beside an untouched card.
TEST_F(CardView, TheShadeOfACardThePlayerCannotTakeKeepsToItsRoundedCorners)
{
    const engine::Color table{0.1f, 0.35f, 0.2f, 1};
    // Both faces are tried because the shade lies over different pictures: the front in one case
    // and the back in the other.
    for (const bool faceUp : {true, false}) {
        SCOPED_TRACE(faceUp ? "face up" : "face down");
        Card seven(Card::Suit::Heart, Card::Value::V7, 7);
        seven.faceUp = faceUp;
        view->cardInfo = &seven;
        view->transform()->set_localScale({4, 4, 1});
        // The card is drawn first as touchable and then as not, with nothing else changed, so any
        // difference between the two images comes from the shade.
        seven.set_CanTouch(true);
        view->ReloadCard();
        Step();
        engine::SoftwareRenderer open(1080, 1920), shaded(1080, 1920);
        engine::UISystem::S().Render(open, table);
        seven.set_CanTouch(false);
        view->ReloadCard();
        Step();
        engine::UISystem::S().Render(shaded, table);
        EXPECT_TRUE(shaded.SavePNG(enginetest::TestOutputPath(std::string("card_shaded_") + (faceUp ? "up" : "down") + ".png")));
        // Asserted first because the name is read through the sprite on the next line.
        ASSERT_TRUE(view->m_imageDisable->sprite());
        EXPECT_EQ(view->m_imageDisable->sprite()->name(), "card_shade");

        engine::Vector3 c[4];
        view->rectTransform()->GetWorldCorners(c);
        const engine::Vector2 bl = view->rectTransform()->WorldToScreenPoint(c[0]), tr = view->rectTransform()->WorldToScreenPoint(c[2]);
        // Rounding inwards keeps to columns that lie wholly on the card: edges at 400.3 and 679.7
        // give x0 = 401 and x1 = 678.
        const int x0 = static_cast<int>(std::ceil(bl.x)), x1 = static_cast<int>(std::floor(tr.x)) - 1;
        // Rows are turned over as well: a top edge at 1200.6 gives row 720 and a bottom edge at
        // 800.2 gives row 1118.
        const int y0 = 1920 - static_cast<int>(std::floor(tr.y)), y1 = 1920 - static_cast<int>(std::ceil(bl.y)) - 1;
        auto same = [&](int x, int y) {
            const engine::Color32 a = open.GetPixel(x, y), b = shaded.GetPixel(x, y);
            // A difference of one level per channel is allowed for rounding in the blending.
            return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
        };
        // Each corner pixel of the card's rectangle lies outside its rounded outline.
        for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x0, y1}, std::pair{x1, y1}})
            EXPECT_TRUE(same(x, y)) << "corner " << x << "," << y << " darkened";
        const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        const engine::Color32 a = open.GetPixel(cx, cy), b = shaded.GetPixel(cx, cy);
        // The three channels together must drop by more than 30, so a white middle of 765 has to
        // fall below 735.
        EXPECT_LT(b.r + b.g + b.b + 30, a.r + a.g + a.b) << "the card's middle is not darkened";
    }
}

}  // namespace
