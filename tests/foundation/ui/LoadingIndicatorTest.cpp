// The waiting dialog: entry, the suit loop and its ids, a second Show and Dismiss.
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "engine/core/PlayerLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/LoadingIndicator.h"
#include "foundation/ui/UIFixture.h"

namespace {

// Drives the waiting dialog through its static Show and Dismiss and watches status, colours,
// scales and tweens as simulated time passes. The dialog is looked up by name in the UI manager,
// so a test sees what is really open. Time moves in fixed small steps, which lets the tests check
// the animation at chosen moments: entry first, then the suit loop, whose tweens are found by
// their ids.
class LoadingIndicatorTest : public uitest::UITest {
protected:
    static LoadingIndicator* Indicator() {
        engine::GameObject* go = UIMgr::S().GetOpenedUIDialogByName(UIDialogName::LoadingIndicator);
        // Null when the dialog is not open, so callers that go on to use the result must have
        // shown it first.
        return go ? go->GetComponent<LoadingIndicator>() : nullptr;
    }
    static void Run(double seconds) { engine::PlayerLoop::RunFor(seconds, 0.02); }
};

TEST_F(LoadingIndicatorTest, EntryDimsDrawsTheLinesAndThenStartsTheSuitLoop) {
    LoadingIndicator::Show("Restoring");
    LoadingIndicator* li = Indicator();
    ASSERT_NE(li, nullptr);
    EXPECT_EQ(LoadingIndicator::openingIndicator(), li->gameObject());
    EXPECT_EQ(li->status(), LoadingIndicator::Status::Appearing);
    EXPECT_EQ(li->m_textLoading->text(), "Restoring");
    Run(0.7);
    EXPECT_EQ(li->status(), LoadingIndicator::Status::Showing);
    EXPECT_NEAR(li->m_maskImage->color().a, 0.8f, 1e-3);
    for (auto& line : li->m_lines) EXPECT_NEAR(line->fillAmount(), 1, 1e-3);
    EXPECT_NEAR(li->m_textLoading->color().a, 1, 1e-3);
    // The loop runs one tween for each suit, under an id computed from its index.
    for (int i = 0; i < static_cast<int>(li->m_goSuit.size()); ++i)
        EXPECT_TRUE(engine::Tweens::IsTweening(engine::TweenId(LoadingIndicator::SuitTweenId(i)))) << i;
}

TEST_F(LoadingIndicatorTest, SuitIconsOpenOneAfterAnotherAndCloseTogether) {
    LoadingIndicator::Show("");
    LoadingIndicator* li = Indicator();
    // The loop begins in the frame the text has faded in.
    for (int i = 0; i < 100 && li->status() != LoadingIndicator::Status::Showing; ++i) engine::PlayerLoop::Tick(0.01);
    // The wait above gives up after 100 ticks, one second of simulated time; without this check
    // the timings below would count from the wrong moment.
    ASSERT_EQ(li->status(), LoadingIndicator::Status::Showing);
    auto scaleX = [&](int i) { return li->m_goSuit[i]->transform()->localScale().x; };
    // Counted from the start of the loop: after 0.35 s the first suit has opened and the third has
    // barely begun, which shows the stagger.
    engine::PlayerLoop::RunFor(0.35, 0.01);
    EXPECT_NEAR(scaleX(0), 1, 0.02);
    EXPECT_LT(scaleX(2), 0.02);
    engine::PlayerLoop::RunFor(2.0, 0.01);  // 2.35 s in: all open, closing begins
    // The bound is loose because closing starts at about this moment, so a scale may already be
    // slightly below 1.
    for (int i = 0; i < static_cast<int>(li->m_goSuit.size()); ++i) EXPECT_GT(scaleX(i), 0.9f) << i;
    engine::PlayerLoop::RunFor(0.35, 0.01);  // 2.7 s: all closed
    for (int i = 0; i < static_cast<int>(li->m_goSuit.size()); ++i) EXPECT_LT(scaleX(i), 0.02f) << i;
}

TEST_F(LoadingIndicatorTest, SecondShowChangesTheTextAndRestartsNothing) {
    LoadingIndicator::Show("one");
    Run(0.05);
    // No frame runs between this count and the next, so no tween can end in between; a different
    // number would mean that the second Show had started or killed something.
    const int tweens = engine::Tweens::TotalActiveTweens();
    LoadingIndicator::Show("two");
    EXPECT_EQ(Indicator()->m_textLoading->text(), "two");
    EXPECT_EQ(Indicator()->status(), LoadingIndicator::Status::Appearing);
    EXPECT_EQ(engine::Tweens::TotalActiveTweens(), tweens);
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogCount(), 1);
}

TEST_F(LoadingIndicatorTest, DismissKillsTheLoopAndClosesTheDialog) {
    LoadingIndicator::Show("x");
    Run(0.5);
    LoadingIndicator::Dismiss();
    EXPECT_EQ(UIMgr::S().GetOpenedUIDialogByName(UIDialogName::LoadingIndicator), nullptr);
    // The ids come from a static function, so they can still be asked about when the dialog and
    // its suit list are gone.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId(LoadingIndicator::SuitTweenId(i))));
    // The manager's lookup is empty straight after Dismiss, while the static pointer is checked
    // after a few more frames.
    Run(0.1);
    EXPECT_EQ(LoadingIndicator::openingIndicator(), nullptr);
    LoadingIndicator::Dismiss();  // nothing open: nothing happens
}

}  // namespace
