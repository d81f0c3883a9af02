// The Klondike table animations frame by frame: which cancels run a follow-up, the host's effect, the
// hints and the mask, the error shake, the win shows and the auto-complete chain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "cardgame/Card.h"
#include "cardgame/DataMgr.h"
#include "cardgame/Pile.h"
#include "cardgame/solitaire/KlondikeTableHost.h"
#include "cardgame/solitaire/TableAnimations.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Screen.h"

namespace {

using namespace CardGame;
using namespace CardGame::Solitaire;
using namespace SolitaireTest;

// Distance in the x and y plane only; a difference in z is ignored, so a change of drawing depth
// does not count as movement.
float Dist(engine::Vector3 a, engine::Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Tests built on this start an animation on a live table, step frames against the fixture's clock
// and compare the finish counts, finish times, view positions and mask alpha with the expected
// timeline. The helpers here read the table, lay out the fake cards a hint needs and bring a round
// to its win show. Several tests clear the finish log after opening the table, so entries from the
// deal are not counted as results.
class KlondikeAnimation : public KlondikeTableFixture {
protected:
    // Alpha of the dimming overlay: 0 when the table is lit, about 0.45 when a hint has dimmed it
    // fully.
    float Mask() const { return table->m_imageNLFakeMaskLight->color().a; }
    PileUI* HintView() const { return table->GetPileUI(SolitaireRegion::Type::Hint, 0); }
    Pile* Column(int i) const { return round->table()->tableau.piles[static_cast<size_t>(i)].get(); }
    std::vector<engine::Vector3> RealPositions() const
    {
        // Indexed by card id, so two snapshots can be compared entry by entry whatever pile a card
        // is in.
        std::vector<engine::Vector3> out;
        for (int id = 0; id < 52; ++id) out.push_back(table->GetCardUI(id)->transform()->position());
        return out;
    }
    // Fake cards over column `from`'s top card, gliding to column `to`'s top card, as the hint display lays them.
    std::shared_ptr<TableAnimationHintCard> HintOf(int index, int from, int to, bool dim, bool light)
    {
        // The order matters. The fakes are first laid at the start and their statuses copied, then
        // laid at the target and that place saved as their real status. The animation gets the
        // copies as its start and finds the target in each fake's realUIStatus, so swapping the
        // two halves would reverse the glide.
        table->ShowFakeCard(Column(from), 1, true);
        std::vector<CardUI::CardUIStatus> start;
        for (const auto& f : HintView()->cardUIs()) start.push_back(f->GetCurrentUIStatus());
        table->ShowFakeCard(Column(to), 1, false);
        for (const auto& f : HintView()->cardUIs()) f->SaveCurrentUIStatus();
        return std::make_shared<TableAnimationHintCard>("Hint", index, start, dim, light, 0.8f);
    }
    // A won round with its cards laid for the win show, and the show started by the check.
    void StartWinShow(bool clip)
    {
        // Index 1 leads to the clip show, TableAnimationWin, and index 0 to the falling cards,
        // TableAnimationWinFall. It has to be set before the check at the end, which starts the
        // show.
        DataMgr::S().SetSpecifiedAnimationIndex(clip ? 1 : 0);
        Open(Deal());
        round->TestWinDirectly();
        table->Reload(true);
        // Opening the table leaves its own entries in the log; they are dropped before the check,
        // so what is counted afterwards belongs to the win.
        finished.clear();
        moves = 0;
        table->CheckAutoCompleteAndWin();
    }
};

// ------------------------------------------------------------------------------------------------ cancel rules

struct CancelCase {
    const char* name;
    const char* tag;
    bool followUp;
};

class KlondikeCancel : public KlondikeAnimation, public ::testing::WithParamInterface<CancelCase> {
protected:
    // Starts the member on a dealt table.
    void StartMember()
    {
        const std::string n = GetParam().name;
        if (n == "Licensing") {
            // The deal animation is itself the subject here, so the round is set and shown step by
            // step and the loop stops once "Licensing" is running. The bound on now ends the wait
            // if it does not start, and the caller's check of the current animation then fails.
            round = Deal();
            table->set_gameRound(round.get());
            table->ShowGame(true);
            while (!(table->currentAnimation() && table->currentAnimation()->tag == "Licensing") && now < 2) Frame();
            Run(0.2);
            return;
        }
        if (n == "Win" || n == "WinFall") {
            StartWinShow(n == "Win");
            Run(0.3);
            return;
        }
        Open(Deal());
        finished.clear();
        if (n == "Move") {
            // A failed ASSERT leaves only StartMember, not the test that called it, so the tests
            // check for a running animation themselves before going on.
            ASSERT_TRUE(round->CardClicked(round->table()->hand.pile->cards.back()));
            // The click has already changed the model; this glides the views to their new places
            // over 0.25 s. The tag is only the label the finish is logged under.
            table->DoRealCardUIStatusChangedAnimation(0.25f, "Undo");
        } else if (n == "HintCard") {
            table->ShowAnimation(HintOf(0, 6, 5, true, true), true);
        } else if (n == "HintHandPile") {
            table->ShowAnimation(std::make_shared<TableAnimationHintHandPile>("Hint", 0, true, true, 3.0f), true);
        } else if (n == "Wrong") {
            table->ShowAnimation(std::make_shared<TableAnimationUserOperationWrong>(
                                     "UserOperationWrong", View(Column(6)->cards.back()), 0.4f),
                                 true);
        } else if (n == "External") {
            // Returning true tells the animation that the host has taken over, so it waits for the
            // stored callback. The delegate must be in place before ShowAnimation, which otherwise
            // finishes at once.
            table->playExternalAnimationDelegate = [this](std::string, std::function<void()> done, Tessel::Args) {
                hostDone = done;
                return true;
            };
            table->ShowAnimation(std::make_shared<TableAnimationExternal>("Magic", Tessel::Args{}), true);
        }
        // Short enough to stop inside every member started above: the move lasts 0.25 s, the shake
        // 0.4 s, the card glide 0.8 s and the stock's blink 3 s, while the external effect waits
        // for its host.
        Run(0.1);
    }
    // Stays empty for every member but External, hence the test before each call.
    std::function<void()> hostDone;
};

TEST_P(KlondikeCancel, OnlyTheDealAndTheWinShowsFollowUpAndNoTimerStays)
{
    StartMember();
    ASSERT_NE(table->currentAnimation(), nullptr);
    ASSERT_EQ(table->currentAnimation()->tag, GetParam().tag);
    // A weak pointer, so that the test itself does not keep the animation alive and the expiry
    // check below means something.
    std::weak_ptr<TableAnimation> weak = table->currentAnimation();
    // Results are taken as a difference from this count, so finishes logged while the member was
    // being started do not matter.
    const int before = Finished(GetParam().tag);
    table->CancelCurrentAnimation();
    EXPECT_EQ(Finished(GetParam().tag) - before, GetParam().followUp ? 1 : 0);
    if (hostDone) hostDone();  // a host that ends its effect after the cancel runs nothing
    // Longer than the longest show, the fall with its 3.08 s, so a timer left over from any member
    // would have fired by the end.
    Run(5);
    EXPECT_EQ(Finished(GetParam().tag) - before, GetParam().followUp ? 1 : 0) << "nothing finishes later";
    // For External the fixture still holds hostDone at this point, so the callback handed to the
    // host must not own the animation either.
    EXPECT_TRUE(weak.expired()) << "no timer or tween holds the cancelled animation";
    EXPECT_FLOAT_EQ(Mask(), 0.f);
    EXPECT_TRUE(HintView()->cardUIs().empty());
    // A cancelled move or shake leaves its views where they stopped; the others end in place.
    const std::string n = GetParam().name;
    ASSERT_TRUE(RunUntilIdle());
    if (n != "Move" && n != "Wrong") {
        EXPECT_EQ(MismatchWithModel(), "") << "every view in its model place";
    }
}

TEST_P(KlondikeCancel, DestroyingTheCanvasMidAnimationLeavesNothingBehind)
{
    StartMember();
    std::weak_ptr<TableAnimation> weak = table->currentAnimation();
    ASSERT_FALSE(weak.expired());
    finished.clear();
    engine::Destroy(sceneCanvas);
    // The table lives on the canvas, so the pointer is dropped before the next frame runs.
    table = nullptr;
    Frame();
    // The host may end its effect after the table is gone; the callback has to do nothing then,
    // with no follow-up and no access to the destroyed table.
    if (hostDone) hostDone();
    Run(5);
    EXPECT_TRUE(weak.expired());
    EXPECT_TRUE(finished.empty()) << "no follow-up on a canvas that is gone";
}

// GoogleTest wants unique test names made of letters, digits and underscores. The name field gives
// that, while the tags repeat.
INSTANTIATE_TEST_SUITE_P(Members, KlondikeCancel,
                         ::testing::Values(CancelCase{"Move", "Undo", false}, CancelCase{"Licensing", "Licensing", true},
                                           CancelCase{"HintCard", "Hint", false},
                                           CancelCase{"HintHandPile", "Hint", false},
                                           CancelCase{"Wrong", "UserOperationWrong", false},
                                           CancelCase{"External", "Magic", false}, CancelCase{"Win", "Win", true},
                                           CancelCase{"WinFall", "Win", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------------------ host effect

TEST_F(KlondikeAnimation, ExternalFinishesOnceOnlyWhileItRuns)
{
    // Four stages on one table: no delegate, a host that holds the effect, a host that calls back
    // and still declines, and a cancel. In each the finish must be logged at most once per
    // animation.
    Open(Deal());
    finished.clear();
    // No delegate: at once, and the magic's follow-up moves the cards.
    table->ShowAnimation(std::make_shared<TableAnimationExternal>("Magic", Tessel::Args{}), true);
    // Checked with no frame in between, so the finish has to come from within ShowAnimation.
    EXPECT_EQ(Finished("Magic"), 1);
    // The follow-up's card move has to end before the next stage, or it would still be running
    // under the held effect.
    ASSERT_TRUE(RunUntilIdle());

    // A host holding its effect for 1 s: once, at 1 s; its second call runs nothing.
    std::function<void()> done;
    Tessel::Args seen;
    table->playExternalAnimationDelegate = [&](std::string tag, std::function<void()> d, Tessel::Args info) {
        EXPECT_EQ(tag, "Magic");
        done = d;
        seen = info;
        return true;
    };
    finished.clear();
    const double start = now;
    table->ShowAnimation(std::make_shared<TableAnimationExternal>("Magic", Tessel::Args{std::any(3)}), false);
    EXPECT_EQ(seen.size(), 1u);
    Run(1.0);
    // A held effect has no time limit of its own: a full second passes and nothing is logged until
    // the host calls back.
    EXPECT_EQ(Finished("Magic"), 0);
    done();
    done();
    EXPECT_EQ(Finished("Magic"), 1);
    EXPECT_NEAR(FinishedAt("Magic") - start, 1.0, kDt);

    // A delegate that calls back and still answers false finishes once.
    table->playExternalAnimationDelegate = [](std::string, std::function<void()> d, Tessel::Args) {
        d();
        return false;
    };
    finished.clear();
    table->ShowAnimation(std::make_shared<TableAnimationExternal>("Magic", Tessel::Args{}), true);
    EXPECT_EQ(Finished("Magic"), 1);

    // The cancel tells the host.
    std::string stopped;
    table->stopExternalAnimationDelegate = [&](std::string tag) { stopped = tag; };
    table->playExternalAnimationDelegate = [&](std::string, std::function<void()> d, Tessel::Args) {
        done = d;
        return true;
    };
    table->ShowAnimation(std::make_shared<TableAnimationExternal>("Magic", Tessel::Args{}), true);
    table->CancelSpecifiedAnimation("Magic");
    EXPECT_EQ(stopped, "Magic");
    finished.clear();
    // The log was cleared after the cancel, so a finish seen now could come only from this late
    // callback.
    done();
    EXPECT_EQ(Finished("Magic"), 0);
}

TEST_F(KlondikeAnimation, TheRunningSlotIsClearedOnlyByItsOwnAnimation)
{
    Open(Deal());
    std::function<void()> done;
    table->playExternalAnimationDelegate = [&](std::string, std::function<void()> d, Tessel::Args) {
        done = d;
        return true;
    };
    // A move runs; the magic starts over it without cancelling it.
    ASSERT_TRUE(round->CardClicked(round->table()->hand.pile->cards.back()));
    table->DoRealCardUIStatusChangedAnimation(0.25f, "Undo");
    // Passing false leaves the running move alive, so two animations overlap while only the newer
    // one is in the current slot.
    table->ShowAnimation(std::make_shared<TableAnimationExternal>("Magic", Tessel::Args{}), false);
    // The move needs 0.25 s and ends within this run, while the magic goes on because its callback
    // is not called. If the move's end emptied the slot regardless of who held it, the cancel
    // below would find nothing and the host would not be told to stop.
    Run(0.5);
    EXPECT_EQ(Finished("Undo"), 1) << "the earlier move ran to its end";
    ASSERT_NE(table->currentAnimation(), nullptr) << "and did not forget the magic";
    EXPECT_EQ(table->currentAnimation()->tag, "Magic");
    std::string stopped;
    table->stopExternalAnimationDelegate = [&](std::string tag) { stopped = tag; };
    table->CancelCurrentAnimation();
    EXPECT_EQ(stopped, "Magic") << "the cancel reaches it";
}

// ------------------------------------------------------------------------------------------------ hints

TEST_F(KlondikeAnimation, OneHintDimsGlidesLightsAndFinishes)
{
    Open(Deal());
    finished.clear();
    // Taken before the fakes are laid, so the final comparison also covers the work done by
    // HintOf, not just the animation.
    const auto reals = RealPositions();
    auto hint = HintOf(0, 6, 5, true, true);
    CardUI* fake = HintView()->cardUIs().front().get();
    const engine::Vector3 to = fake->realUIStatus().worldPosition;
    const double start = now;
    table->ShowAnimation(hint, true);
    // Read after ShowAnimation, because HintOf leaves the fake at the target and it is the
    // animation that puts it back at the start.
    const engine::Vector3 from = fake->transform()->position();
    EXPECT_GT(Dist(from, to), 10.f);
    // Half a frame is added so that rounding in the summed frame times cannot leave the check one
    // frame short of 0.2 s.
    Run(0.2 + kDt / 2);
    EXPECT_NEAR(Mask(), 0.45f, 0.01f) << "dimmed by 0.2 s";
    Run(0.2);
    EXPECT_GT(Dist(fake->transform()->position(), from), 1.f);
    EXPECT_GT(Dist(fake->transform()->position(), to), 1.f) << "half way";
    while (now - start < 0.8 - 1.5 * kDt) Frame();
    EXPECT_NEAR(Mask(), 0.45f, 0.01f) << "dim while it glides";
    while (now - start < 0.8 + kDt / 2) Frame();
    EXPECT_LT(Dist(fake->transform()->position(), to), 0.5f) << "glided in 0.8 s";
    while (now - start < 1.0 + kDt / 2) Frame();
    EXPECT_NEAR(Mask(), 0.f, 0.01f) << "lit again by 1.0 s";
    EXPECT_LT(Finished("Hint"), 1);
    while (Finished("Hint") == 0 && now - start < 3) Frame();
    // The timeline is 0.8 s of glide, 0.2 s of lighting up to 1.0 s, then 0.3 s more before the
    // finish at 1.3 s. The tolerance allows for the finish falling on a frame boundary.
    EXPECT_NEAR(FinishedAt("Hint") - start, 1.3, 1.5 * kDt);
    EXPECT_TRUE(HintView()->cardUIs().empty());
    // The pointer was taken before the hint view was emptied. The check relies on the fake being
    // switched off when it is let go, not destroyed at once.
    EXPECT_FALSE(fake->gameObject()->activeSelf());
    const auto after = RealPositions();
    for (int id = 0; id < 52; ++id) EXPECT_LT(Dist(after[id], reals[id]), 0.01f) << "no real view moves";
}

TEST_F(KlondikeAnimation, ThreeHintsDimAtTheFirstAndLightAfterTheThird)
{
    Open(Deal());
    // Only the first hint fades the mask in and only the third fades it out; the middle one must
    // leave it alone, or the table would flicker between hints.
    const bool dim[] = {true, false, false}, light[] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        finished.clear();
        const double start = now;
        table->ShowAnimation(HintOf(i, 6 - i, 5 - i, dim[i], light[i]), true);
        while (Finished("Hint") == 0 && now - start < 3) {
            Frame();
            const double t = now - start;
            // Leaves out the two stretches where the mask may be fading: the first 0.21 s of hint
            // 0 and the time from just before 0.8 s in hint 2. Hint 1 is checked on every frame,
            // as are the joins between hints.
            if ((i > 0 || t > 0.21) && (i < 2 || t < 0.8 - 1.5 * kDt)) {
                EXPECT_GT(Mask(), 0.44f) << "dim from the first until the third has glided";
            }
        }
    }
    Run(0.3);
    EXPECT_NEAR(Mask(), 0.f, 0.01f) << "lit after the third";
}

TEST_F(KlondikeAnimation, TheStockBlinksSixFadesOverThreeSeconds)
{
    Open(Deal());
    finished.clear();
    SolitaireHandPile* stock = table->m_goHandPile.get();
    engine::Image* light = stock->m_imagePileLight.get();
    const double start = now;
    table->ShowAnimation(std::make_shared<TableAnimationHintHandPile>("Hint", 0, true, true, 3.0f), true);
    EXPECT_TRUE(light->gameObject()->activeSelf());
    // Alpha at the end of each of the first five half-second fades: up to 1, down to 0.3 and so
    // on. The sixth ends with the animation at 3.0 s, when the light is switched off, so it has no
    // sample.
    const float peaks[] = {1, 0.3f, 1, 0.3f, 1};
    for (int k = 0; k < 5; ++k) {
        while (now - start < 0.5 * (k + 1) - kDt / 2) Frame();
        EXPECT_NEAR(light->color().a, peaks[k], 0.06f) << "fade " << k;
    }
    EXPECT_NEAR(Mask(), 0.45f, 0.01f);
    while (Finished("Hint") == 0 && now - start < 4) Frame();
    EXPECT_NEAR(FinishedAt("Hint") - start, 3.0, 1.5 * kDt);
    EXPECT_FALSE(light->gameObject()->activeSelf());
    // The fade out of the dimming runs from 2.79 s to 2.99 s, so it is all but done at the finish
    // and the bound needs little slack.
    EXPECT_LT(Mask(), 0.05f) << "lit from 2.79 s over 0.2 s";
}

// ------------------------------------------------------------------------------------------------ error shake

TEST_F(KlondikeAnimation, ARunFromTheMiddleShakesAsOneAndEndsInPlace)
{
    Position pos;
    pos.Tableau(0, "#KS #2D KH QC JD TC").RestToStock();
    Open(StartRound(pos));
    finished.clear();
    CardUI* queen = View(C(*round, "QC"));
    CardUI* ten = View(C(*round, "TC"));
    CardUI* king = View(C(*round, "KH"));
    // The offset between the first and last card of the run. If it holds on every frame, the queen
    // and ten shake in step; the king, one card beneath the queen, must not move at all.
    const engine::Vector3 gap = ten->transform()->position() - queen->transform()->position();
    const engine::Vector3 kingAt = king->transform()->position();
    const double start = now;
    table->ShowAnimation(std::make_shared<TableAnimationUserOperationWrong>("UserOperationWrong", queen, 0.4f), true);
    bool moved = false;
    while (Finished("UserOperationWrong") == 0 && now - start < 1) {
        Frame();
        const engine::Vector3 g = ten->transform()->position() - queen->transform()->position();
        EXPECT_LT(Dist(g, gap), 0.01f) << "the run keeps together";
        // Remembers whether the queen was ever more than one unit from her place. Without this, a
        // shake that did nothing would pass every other check.
        moved = moved || Dist(queen->transform()->position(), queen->realUIStatus().worldPosition) > 1;
        EXPECT_LT(Dist(king->transform()->position(), kingAt), 0.01f) << "the card below stays";
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(FinishedAt("UserOperationWrong") - start, 0.4, 1.5 * kDt);
    EXPECT_EQ(MismatchWithModel(), "");
}

// ------------------------------------------------------------------------------------------------ win shows

TEST_F(KlondikeAnimation, TheFallEndsAfter308SecondsThenTheTableGathersAndUnbinds)
{
    StartWinShow(false);
    ASSERT_NE(table->currentAnimation(), nullptr);
    auto* fall = dynamic_cast<TableAnimationWinFall*>(table->currentAnimation().get());
    // The fall and the clip share the tag "Win", so the type is what tells them apart.
    ASSERT_NE(fall, nullptr);
    EXPECT_EQ(fall->tweenCount(), 104u) << "x and y of 52 views";
    EXPECT_EQ(table->GetPileUI(SolitaireRegion::Type::Animation, 0)->cardUIs().size(), 52u);
    const double start = now;
    // Kept now because the table's own round is null by the time the status is read.
    Round* played = round.get();
    while (Finished("Win") == 0 && now - start < 5) Frame();
    EXPECT_NEAR(FinishedAt("Win") - start, 3.08, 1.5 * kDt);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Finished("EndWin"), 1);
    EXPECT_EQ(table->gameRound(), nullptr);
    EXPECT_EQ(played->status(), Round::Status::Standby);
    // The whole ending reports a single move, however many views it gathers.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(table->m_goHandPile->cardUIs().size(), 52u);
    for (int id = 0; id < 52; ++id) EXPECT_FALSE(table->GetCardUI(id)->GetCurrentUIStatus().faceUp);
}

// Frame by frame through the fall, on every screen shape and with either hand, each card stays on screen
// across (it may fall off the bottom edge only as far as the ground line lies).
struct FallCase {
    const char* name;
    int w, h;
    Setting::Hand hand;
};

class KlondikeFallOnScreen : public KlondikeAnimation, public ::testing::WithParamInterface<FallCase> {};

TEST_P(KlondikeFallOnScreen, EveryCardStaysOnScreenAcross)
{
    const FallCase c = GetParam();
    // The setting is written straight into the stored settings, so the table has to be told
    // through ReloadSetting. Both this and the screen size come before StartWinShow, because the
    // fall starts from the table as it is then laid out.
    DataMgr::S().settings().hand = c.hand;
    engine::Screen::SetSize(c.w, c.h);
    Frame();
    table->ReloadSetting(Setting::Type::Hand);
    StartWinShow(false);
    ASSERT_NE(dynamic_cast<TableAnimationWinFall*>(table->currentAnimation().get()), nullptr);
    const double start = now;
    float worst = 0;
    while (Finished("Win") == 0 && now - start < 5) {
        Frame();
        for (const auto& ref : table->GetPileUI(SolitaireRegion::Type::Animation, 0)->cardUIs()) {
            auto* rt = ref->rectTransform();
            engine::Vector3 corner[4];
            rt->GetWorldCorners(corner);
            const float x0 = rt->WorldToScreenPoint(corner[0]).x, x1 = rt->WorldToScreenPoint(corner[2]).x;
            // Keeps the largest overshoot of all cards and frames, in pixels. At a width of 1080,
            // an edge at 1090 gives 10 and one at -3 gives 3, while a card on screen gives
            // negative values that leave the 0 alone. Taking min and max of the two opposite
            // corners makes their left-to-right order irrelevant.
            worst = std::max({worst, -std::min(x0, x1), std::max(x0, x1) - static_cast<float>(c.w)});
        }
    }
    // Without this, a show that did not finish within the 5 s bound could still pass on the pixel
    // check alone.
    EXPECT_EQ(Finished("Win"), 1);
    EXPECT_LE(worst, 1.f) << "pixels past the left or right edge";
}

INSTANTIATE_TEST_SUITE_P(Screens, KlondikeFallOnScreen,
                         ::testing::Values(FallCase{"portrait_right", 1080, 1920, Setting::Hand::Right},
                                           FallCase{"portrait_left", 1080, 1920, Setting::Hand::Left},
                                           FallCase{"landscape_right", 1920, 1080, Setting::Hand::Right},
                                           FallCase{"landscape_left", 1920, 1080, Setting::Hand::Left},
                                           FallCase{"wide_left", 2400, 1080, Setting::Hand::Left}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KlondikeAnimation, TheClipEndsAfterItsLengthAndAThirdThenGathers)
{
    StartWinShow(true);
    auto* win = dynamic_cast<TableAnimationWin*>(table->currentAnimation().get());
    ASSERT_NE(win, nullptr);
    const AnimationTheme* theme = DataMgr::S().GetUsingAnimationTheme();
    ASSERT_TRUE(theme && theme->resource);
    auto* animator = table->GetComponent<engine::Animator>();
    // The animator is on for the length of the show and must be off once "Win" is logged, before
    // the cards are gathered.
    EXPECT_TRUE(animator->enabled());
    const double start = now;
    while (Finished("Win") == 0 && now - start < 10) Frame();
    // The expected time is read from the theme's clip, so another clip length needs no change
    // here; 0.31 s is what the show adds after the clip ends.
    EXPECT_NEAR(FinishedAt("Win") - start, theme->resource->length() + 0.31, 1.5 * kDt);
    EXPECT_FALSE(animator->enabled());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(table->gameRound(), nullptr);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(table->m_goHandPile->cardUIs().size(), 52u);
}

// ------------------------------------------------------------------------------------------------ auto-complete

TEST_F(KlondikeAnimation, AutoCompleteStepsChainUntilTheWin)
{
    Position pos;
    // The foundations hold 12 + 12 + 11 + 12 = 47 cards, which leaves five on the tableau. The
    // queen of clubs lies on her king, so she has to go first, and five steps empty the columns.
    pos.Foundation(0, UpTo('S', 'Q')).Foundation(1, UpTo('H', 'Q')).Foundation(2, UpTo('C', 'J'))
        .Foundation(3, UpTo('D', 'Q'))
        .Tableau(0, "KS")
        .Tableau(1, "KH")
        .Tableau(2, "KC QC")
        .Tableau(3, "KD");
    Open(StartRound(pos));
    ASSERT_EQ(round->status(), Round::Status::Autocompletable);
    ASSERT_TRUE(round->AutoComplete());
    moves = 0;
    finished.clear();
    table->CheckAutoCompleteAndWin();
    // The first step's sound has already played when the call returns, before any frame; each
    // later step starts from the end of the one before it.
    EXPECT_EQ(table->collectionSoundCombo(), 1) << "a step to a foundation plays the combo";
    // The limit is raised because five steps, the win show and the gathering all run as one
    // unbroken chain.
    ASSERT_TRUE(RunUntilIdle(20));
    EXPECT_EQ(moves, 5 + 1) << "five steps, then the end of the win show";
    EXPECT_EQ(Finished("UserOperationSucceed"), 5 + 1);
    EXPECT_EQ(Finished("Win"), 1);
    // The end of the win show logs a sixth "UserOperationSucceed" but collects no card, so the
    // combo stays at five.
    EXPECT_EQ(table->collectionSoundCombo(), 5);
}

} // namespace

namespace {

using namespace SolitaireTest;

// These tests go through the table's own tool calls, such as Magic, Undo, Shuffle and Hint, where
// the ones above mostly build the animations themselves.
class KlondikeTools : public KlondikeTableFixture {};

TEST_F(KlondikeTools, WithoutAHostEffectTheMagicCardMovesAtOnce)
{
    Open(Deal(5));
    moves = 0;
    table->Magic();
    ASSERT_EQ(Finished("Magic"), 1) << "no delegate: the effect ends at once";
    ASSERT_NE(table->currentAnimation(), nullptr);
    EXPECT_EQ(table->currentAnimation()->tag, "UserOperationSucceed") << "the follow-up moves the cards";
    EXPECT_EQ(moves, 1);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
    // At least one foundation must have received a card, since this deal starts with none there;
    // which one depends on the deal.
    EXPECT_FALSE(round->table()->foundation.piles[0]->cards.empty() && round->table()->foundation.piles[1]->cards.empty() &&
                 round->table()->foundation.piles[2]->cards.empty() && round->table()->foundation.piles[3]->cards.empty());
}

TEST_F(KlondikeTools, UndoShuffleAndHintRunThroughTheRound)
{
    Open(Deal(5));
    table->Undo();  // nothing to undo
    EXPECT_EQ(table->currentAnimation(), nullptr);
    ASSERT_TRUE(round->CardClicked(round->table()->hand.pile->cards.back()));
    // Puts the views where the click left the model without an animation, so that the undo is the
    // only movement logged.
    table->Reload(true);
    moves = 0;
    table->Undo();
    EXPECT_EQ(moves, 1);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Finished("Undo"), 1);
    EXPECT_EQ(MismatchWithModel(), "");
    table->Shuffle();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(MismatchWithModel(), "");
    const auto reals = [&] {
        std::vector<engine::Vector3> out;
        for (int id = 0; id < 52; ++id) out.push_back(table->GetCardUI(id)->transform()->position());
        return out;
    };
    const auto before = reals();
    table->Hint();
    ASSERT_NE(table->currentAnimation(), nullptr);
    EXPECT_EQ(table->currentAnimation()->tag, "Hint");
    // Hints play one after another and their number depends on the deal, so the wait is long and
    // the count below asks only for at least one.
    ASSERT_TRUE(RunUntilIdle(30));
    EXPECT_GE(Finished("Hint"), 1);
    EXPECT_FLOAT_EQ(table->m_imageNLFakeMaskLight->color().a, 0.f) << "lit after the last hint";
    const auto after = reals();
    for (int id = 0; id < 52; ++id) EXPECT_LT(std::hypot(after[id].x - before[id].x, after[id].y - before[id].y), 0.01f);
    EXPECT_EQ(MismatchWithModel(), "");
    // The table is given a raw pointer to the round, so it has to let go before round.reset()
    // frees it. In between, the tools are called with no round and must start nothing.
    table->set_gameRound(nullptr);
    table->Undo();
    table->Magic();
    table->Hint();
    EXPECT_EQ(table->currentAnimation(), nullptr) << "nothing without a round";
    round.reset();
}

} // namespace

namespace {

using namespace SolitaireTest;

class KlondikeStepSound : public KlondikeTableFixture {};

TEST_F(KlondikeStepSound, CollectingStepsRaiseTheComboAndTheOthersRestartIt)
{
    // The combo is brought to 2 before each case because that tells the three outcomes apart: 3
    // when the step collects, 0 when it restarts the count, 2 when it leaves it alone. From 0, a
    // restart and no change would look the same.
    struct Case {
        ComSolutionType type;
        int comboAfter;  // from a combo of 2
    };
    const Case cases[] = {
        {ComSolutionType::TableauToFoundation, 3}, {ComSolutionType::WasteToFoundation, 3},
        {ComSolutionType::TableauSwapComplex, 3},  {ComSolutionType::TableauSwapSingle, 0},
        {ComSolutionType::WasteToTableau, 0},      {ComSolutionType::FoundationBackflow, 0},
        {ComSolutionType::Draw, 2},                {ComSolutionType::WasteToHand, 2},
    };
    for (const Case& c : cases) {
        table->ShowGame(true);  // the combo back to 0
        table->PlayStepSound(ComStep(ComSolutionType::TableauToFoundation));
        table->PlayStepSound(ComStep(ComSolutionType::TableauToFoundation));
        ASSERT_EQ(table->collectionSoundCombo(), 2);
        table->PlayStepSound(ComStep(c.type));
        EXPECT_EQ(table->collectionSoundCombo(), c.comboAfter) << static_cast<int>(c.type);
    }
}

} // namespace
