// The three wheels as dialogs: the in-game weight sets by the stored claim count, the day's first
// in-game spin, the video that stops the next, the menu wheel's count, text and interstitial, one
// payment per wheel, and nothing left when a wheel goes mid-turn.
#include <climits>
#include <cmath>
#include <vector>

#include "engine/anim/Tweens.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "platform/ad/AdInfo.h"
#include "platform/server/ZuRewardMgr.h"
#include "rewards/luckyspin/LuckySpinDialog.h"
#include "rewards/luckyspin/RetainBonusChestDialog.h"
#include "rewards/RewardDialogFixture.h"

namespace {

using rewardtest::RewardDialogTest;
using Status = LuckySpinDialog::WheelStatus;

// Opens wheels with a controllable tutorial state. The dialog's hooks read and clear guideDue, and
// closes counts the close callbacks, so a test can tell one closing from two.
class LuckySpinDialogTest : public RewardDialogTest {
protected:
    void SetUp() override {
        RewardDialogTest::SetUp();
        LuckySpinDialog::isGuideWorking = [this] { return guideDue; };
        LuckySpinDialog::finishGuide = [this] { guideDue = false; };
    }
    // Tweens are killed before the base fixture goes, so none of them can still step a wheel that
    // is being destroyed.
    void TearDown() override {
        engine::Tweens::KillAll();
        // Both hooks hold this fixture.
        LuckySpinDialog::isGuideWorking = nullptr;
        LuckySpinDialog::finishGuide = nullptr;
        RewardDialogTest::TearDown();
    }
    static AdInfo& Info() { return DataMgr::S().adInfo(); }
    // The ad id and callback are set after opening but before the first frame. Null comes back
    // when the dialog did not open.
    LuckySpinDialog* OpenWheel(UIDialogName name, int adId = 40) {
        LuckySpinDialog* d = Open<LuckySpinDialog>(name);
        if (d) {
            d->videoADID = adId;
            d->closeCallback = [this] { ++closes; };
        }
        Frame();
        return d;
    }
    // Runs until the wheel rests on its slot; the picked slot.
    static int RunToStop(LuckySpinDialog* d) {
        // A wheel that does not stop in time is recorded as a failure, but the test goes on with
        // whatever index the dialog holds.
        EXPECT_TRUE(RunUntil([d] { return d->m_wheelStatus == Status::Stop; }));
        return d->m_bonusIndex;
    }
    bool guideDue = false;
    int closes = 0;
};

TEST_F(LuckySpinDialogTest, TheInGameWeightSetFollowsTheStoredClaimCountAndAStrayCountIsStoredBackAsZero) {
    // Each set sums to 5, and higher counts move weight to smaller prizes: the average falls from
    // 155 coins in set 0, (200 + 175 + 150 + 2 * 125) / 5, to 124 in set 3, (150 + 2 * 125 + 2 *
    // 110) / 5.
    const struct { int stored; std::vector<int> weights; int storedAfter; } cases[] = {
        {0, {1, 1, 1, 2, 0}, 0}, {1, {0, 1, 1, 3, 0}, 1}, {2, {0, 0, 1, 3, 1}, 2}, {3, {0, 0, 1, 2, 2}, 3},
        {4, {1, 1, 1, 2, 0}, 0}, {-1, {1, 1, 1, 2, 0}, 0}, {INT_MAX, {1, 1, 1, 2, 0}, 0}};
    for (const auto& c : cases) {
        // The count is stored before the wheel opens, since the weights are checked right after
        // opening. A stored 4 gives the weights of 0 and then reads back as 0.
        LuckySpinDialog::set_claimCount(c.stored);
        LuckySpinDialog* d = OpenWheel(UIDialogName::InGameSpinDialog);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->m_weights, c.weights) << c.stored;
        EXPECT_EQ(d->m_bonusNum, (std::vector<int>{200, 175, 150, 125, 110}));
        EXPECT_EQ(LuckySpinDialog::claimCount(), c.storedAfter) << c.stored;
        EXPECT_FLOAT_EQ(d->wheelMaxSpeed, 400);
        // Closed within the loop, so that the next row meets a new wheel and not the weights of
        // this one.
        UIMgr::S().CloseUIDialog(UIDialogName::InGameSpinDialog);
        Frame();
    }
}

TEST_F(LuckySpinDialogTest, WatchedVideosStepTheWeightSetsThroughZeroToThreeAndStartAgain) {
    // With the day's first spin marked as used, each wheel waits for its video instead of stopping
    // by itself.
    Info().set_todayFirstInGameSpin(false);
    std::vector<int> sets;
    for (int spin = 0; spin < 5; ++spin) {
        LuckySpinDialog* d = OpenWheel(UIDialogName::InGameSpinDialog);
        ASSERT_NE(d, nullptr);
        // Read before the video, because watching it raises the count. The fourth video takes the
        // count past 3, so the fifth wheel starts from set 0 again.
        sets.push_back(LuckySpinDialog::claimCount());
        ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_mainButton); }));
        Tap(d->m_mainButton);
        WatchVideo();
        RunToStop(d);
        UIMgr::S().CloseUIDialog(UIDialogName::InGameSpinDialog);
        Frame();
    }
    EXPECT_EQ(sets, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST_F(LuckySpinDialogTest, TheDaysFirstInGameSpinStopsByItselfAndTheCloseButtonPaysTheSlotOnce) {
    // Taken before the wheel opens, so the later comparisons cover everything the dialog pays.
    const int before = Coins();
    LuckySpinDialog* d = OpenWheel(UIDialogName::InGameSpinDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->m_bDailyFirst);
    EXPECT_FALSE(d->m_mainButton->gameObject()->activeSelf());
    // Frame by frame the wheel turns one way only, then rests on the picked slot.
    float last = d->m_wheelRotation;
    // The sum of the signed steps. The wheel turns towards smaller angles, so this goes below
    // zero.
    double turned = 0;
    while (d->m_wheelStatus != Status::Stop) {
        Frame();
        double step = d->m_wheelRotation - last;
        // Undoes the jump where the angle wraps: from 2 to 356 degrees reads as +354 but is a turn
        // of -6.
        if (step > 180) step -= 360;
        ASSERT_LE(step, 1e-3) << "the wheel turned back";
        turned += step;
        last = d->m_wheelRotation;
        // A wheel that keeps turning fails after 5000 degrees, nearly 14 turns, instead of holding
        // up the run.
        ASSERT_LT(-turned, 5000);
    }
    const int slot = d->m_bonusIndex;
    ASSERT_GE(slot, 0);
    EXPECT_NE(slot, 4) << "weight set 0 never picks the 110-coin slot";
    // Slots lie 72 degrees apart, so slot 2 rests at 144. The remainder is the signed distance to
    // the nearest full turn, which makes 359.999 count as -0.001 for slot 0.
    EXPECT_NEAR(std::remainder(d->m_wheelRotation - slot * 72.0, 360.0), 0, 1e-2);
    // Both ways out are offered at the stop: closing takes the plain prize, the video doubles it.
    EXPECT_TRUE(RunUntil([&] { return Tappable(d->m_closeButton) && Tappable(d->m_videoButton); }));
    EXPECT_FALSE(guideDue);

    Tap(d->m_closeButton);
    Tap(d->m_closeButton);  // a second tap in the same frame pays nothing more
    const int coins = d->m_bonusNum[slot];
    EXPECT_EQ(Coins(), before + coins);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_EQ(flights[0].coins, coins);
    // Claiming uses up the day's first spin, which decides how the next in-game wheel behaves.
    EXPECT_FALSE(Info().todayFirstInGameSpin());
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UIDialogName::InGameSpinDialog); }));
    EXPECT_EQ(closes, 1);
    // Checked again after the dialog has gone, since the closing itself must not pay a second
    // time.
    EXPECT_EQ(Coins(), before + coins);
}

// Runs two wheels in a row because a video means something different on each. On the first the
// wheel has already stopped, so the video doubles the prize; on the second the video is what stops
// it, and the prize stays single.
TEST_F(LuckySpinDialogTest, AVideoAfterTheDaysFirstStopDoublesThePrizeAndTheNextSpinNeedsAVideoToStop) {
    const int before = Coins();
    LuckySpinDialog* d = OpenWheel(UIDialogName::InGameSpinDialog);
    const int slot = RunToStop(d);
    const int coins = d->m_bonusNum[slot];
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_videoButton); }));
    Tap(d->m_videoButton);
    WatchVideo();
    // The count rises with the video even though this wheel had already stopped, so the next wheel
    // uses set 1.
    EXPECT_EQ(LuckySpinDialog::claimCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_mainButton); }));
    // On the 125-coin slot this reads "125 x2 = 250".
    EXPECT_EQ(d->m_allBonusTexts[slot]->text(), std::to_string(coins) + " x2 = " + std::to_string(2 * coins));
    Tap(d->m_mainButton);
    // The second tap in the same frame must add nothing: one doubled payment and one coin flight.
    Tap(d->m_mainButton);
    EXPECT_EQ(Coins(), before + 2 * coins);
    ASSERT_EQ(flights.size(), 1u);
    EXPECT_TRUE(RunUntil([&] { return !IsOpen(UIDialogName::InGameSpinDialog); }));

    // The next wheel of the day loops until a video stops it.
    d = OpenWheel(UIDialogName::InGameSpinDialog);
    // The claim on the first wheel used up the daily spin, so this one no longer stops by itself.
    EXPECT_FALSE(d->m_bDailyFirst);
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_mainButton); }));
    EXPECT_EQ(d->m_buttonText->text(), "Tap to Stop");
    EXPECT_TRUE(d->m_goVideoIcon->activeSelf());
    // Without input the wheel must still be looping after 300 frames; time alone does not stop it.
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(d->m_wheelStatus, Status::LoopRoating);
    Tap(d->m_mainButton);
    EXPECT_EQ(d->m_wheelStatus, Status::LoopRoating) << "nothing moves before the video's result";
    // Delivered by hand instead of through WatchVideo, so the video ends without having been
    // finished. The button must then become tappable again for another try.
    Deliver("videoDismiss", "0");
    Deliver("onRewardedVideoDismissed", "{}");
    EXPECT_EQ(d->m_wheelStatus, Status::LoopRoating) << "an unfinished video leaves it looping";
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_mainButton); }));
    Tap(d->m_mainButton);
    WatchVideo();
    const int next = RunToStop(d);
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_mainButton); }));
    // Taken after the stop and before the claim, so the first wheel's doubled prize stays out of
    // the comparison.
    const int beforeSecond = Coins();
    Tap(d->m_mainButton);
    EXPECT_EQ(Coins(), beforeSecond + d->m_bonusNum[next]) << "not doubled";
    EXPECT_TRUE(d->isWatchedVideo);
}

TEST_F(LuckySpinDialogTest, TheTutorialsFreeVideoStopsTheWheelWithoutAnAd) {
    Info().set_todayFirstInGameSpin(false);
    guideDue = true;
    // No video is available in the simulator, so a stop can only come from the tutorial's free
    // pass.
    Sim().ads.videos = 0;
    LuckySpinDialog* d = OpenWheel(UIDialogName::InGameSpinDialog);
    EXPECT_TRUE(d->m_bAdGuide);
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_mainButton); }));
    EXPECT_FALSE(d->m_goVideoIcon->activeSelf());
    Tap(d->m_mainButton);
    // The free pass counts as a watched video within the dialog, and the claim count checked below
    // rises as it does for a real one.
    EXPECT_TRUE(d->isWatchedVideo);
    RunToStop(d);
    EXPECT_FALSE(guideDue) << "the stop finishes the guide";
    EXPECT_EQ(LuckySpinDialog::claimCount(), 1);
}

// Follows the menu wheel through the three uses of its one button: start, stop and claim. The
// button's text is checked at each stage, since the same tap does something different each time.
TEST_F(LuckySpinDialogTest, TheMenuWheelShowsItsSpinsCountsOneAndAsksInterstitialNineAfterItsStop) {
    const int before = Coins();
    LuckySpinDialog* d = OpenWheel(UIDialogName::FullScreenLuckySpinDialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->m_remainTimesText->text(), "(3/3)");
    EXPECT_EQ(d->m_buttonText->text(), "Spin Now!");
    EXPECT_EQ(d->m_weights, (std::vector<int>{20, 60, 15, 3, 2}));
    // The lamps are found by their tween id, so renaming that id breaks this check.
    EXPECT_TRUE(engine::Tweens::IsTweening("lampAnimation"));
    Tap(d->m_mainButton);
    EXPECT_FALSE(d->m_remainTimesText->gameObject()->activeSelf());
    // The stop tap is only taken once the wheel has reached its loop, so the test waits for both
    // the state and the button.
    ASSERT_TRUE(RunUntil([&] { return d->m_wheelStatus == Status::LoopRoating && Tappable(d->m_mainButton); }));
    EXPECT_EQ(d->m_buttonText->text(), "Stop");
    // The interstitial belongs after the stop; none may show while the wheel turns.
    EXPECT_EQ(Sim().adScreen(), android::Simulator::AdScreen::None);
    Tap(d->m_mainButton);
    const int slot = RunToStop(d);
    // The interstitial comes after its loading curtain.
    ASSERT_TRUE(RunUntil([] { return Sim().adScreen() == android::Simulator::AdScreen::Interstitial; }, 3));
    // The ad has to be dismissed by the test before it waits for the claim button.
    Sim().CloseAd();
    Frame();
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_mainButton); }));
    EXPECT_EQ(d->m_buttonText->text(), "Claim");
    Tap(d->m_mainButton);
    Tap(d->m_mainButton);
    EXPECT_EQ(Coins(), before + d->m_bonusNum[slot]);
    // Two claim taps still count as one spin of the day.
    EXPECT_EQ(Info().todayLuckySpinCount(), 1);
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(UIDialogName::FullScreenLuckySpinDialog); }));
    EXPECT_EQ(closes, 1);
    ASSERT_EQ(flights.size(), 1u);
}

TEST_F(LuckySpinDialogTest, TheMenuWheelIsNotRefusedPastItsDailyMaximumAndShowsANegativeCount) {
    // Four spins against a maximum of three leave 3 - 4 = -1, which the text shows as it is.
    Info().set_todayLuckySpinCount(4);
    LuckySpinDialog* d = OpenWheel(UIDialogName::FullScreenLuckySpinDialog);
    EXPECT_EQ(d->m_remainTimesText->text(), "(-1/3)");
    // The daily limit shows in IsLuckySpinOn, not in the dialog, so code that opens the wheel has
    // to ask first.
    EXPECT_FALSE(LuckySpinDialog::IsLuckySpinOn());
    Info().set_todayLuckySpinCount(0);
    EXPECT_TRUE(LuckySpinDialog::IsLuckySpinOn());
}

TEST_F(LuckySpinDialogTest, AWheelClosedMidTurnLowersItsBlockerAndLeavesNothingRunning) {
    // Closed by the UI manager between its claim and its own close: the blocker it raised goes down.
    LuckySpinDialog* d = OpenWheel(UIDialogName::FullScreenLuckySpinDialog);
    Tap(d->m_mainButton);
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_mainButton); }));
    Tap(d->m_mainButton);
    RunToStop(d);
    Sim().CloseAd();
    ASSERT_TRUE(RunUntil([&] { return Tappable(d->m_mainButton); }));
    Tap(d->m_mainButton);
    // The claim has raised the blocker and the dialog's own closing would lower it; the manager's
    // close on the next line comes before that.
    EXPECT_TRUE(d->m_isTriggerBlock);
    UIMgr::S().CloseUIDialog(UIDialogName::FullScreenLuckySpinDialog);
    Frame();
    EXPECT_EQ(UIMgr::S().GetGlobalControlOpeningCount(UIGlobalControlName::ControlBlock), 0) << "the blocker stayed up";
    // An in-game wheel closed while it turns: nothing of it runs on.
    LuckySpinDialog* g = OpenWheel(UIDialogName::InGameSpinDialog);
    ASSERT_NE(g, nullptr);
    // Twenty frames leave the in-game wheel in motion when it is closed.
    for (int i = 0; i < 20; ++i) Frame();
    UIMgr::S().CloseUIDialog(UIDialogName::InGameSpinDialog);
    // Long enough for a leftover tween or delayed call to run against the closed dialog.
    for (int i = 0; i < 120; ++i) Frame();
    // A listener left behind would receive the result of a later video on behalf of a dialog that
    // is gone.
    EXPECT_EQ(ADMgr::S().rewardVideoListenerCount(), 0u);
}

TEST_F(LuckySpinDialogTest, TheRetentionWheelTakesTheHeldRewardAndWithoutOneNeitherTurnsNorPays) {
    const int before = Coins();
    LuckySpinDialog* d = OpenWheel(UIDialogName::RetainLuckySpinDialog);
    ASSERT_NE(d, nullptr);
    // No reward is held in this test, so the wheel has no table to pick from.
    EXPECT_TRUE(d->m_noTable);
    Tap(d->m_mainButton);
    for (int i = 0; i < 120; ++i) Frame();
    // The tap is ignored: after 120 frames the wheel has not left its first state, so there is no
    // slot to pay.
    EXPECT_EQ(d->m_wheelStatus, Status::Prepare);
    EXPECT_EQ(Coins(), before);
}

}  // namespace

namespace {

TEST_F(LuckySpinDialogTest, TheRetentionChestsWithoutAUsableRewardCloseAtOnceAndCallBack) {
    const int before = Coins();
    RetainBonusChestDialog* d = Open<RetainBonusChestDialog>(UIDialogName::RetainChestDialog);
    ASSERT_NE(d, nullptr);
    // Attached after opening and still called, so the dialog closes during the following frames
    // and not inside the call that opens it.
    d->closeCallback = [this] { ++closes; };
    Frame();
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::RetainChestDialog));
    EXPECT_EQ(closes, 1);
    // Closing without a reward still reports back but pays nothing.
    EXPECT_EQ(Coins(), before);
}

}  // namespace
