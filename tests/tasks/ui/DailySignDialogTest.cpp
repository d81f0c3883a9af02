// The sign-in dialog: what it offers by the claim state it opened with, what Done pays and records,
// the free first video, the collection played frame by frame, the countdown text and the entry
// button.
#include <string>
#include <vector>

#include "DailySignFixture.h"
#include "android/ClassRegistry.h"
#include "engine/ui/Image.h"
#include "foundation/services/Loc.h"
#include "shell/ButtonDailySign.h"
#include "tasks/TaskGuide.h"
#include "tasks/ui/DailySignCheckerCtrl.h"
#include "tasks/ui/GuideButton.h"

namespace {

using signtest::DailySignDialogTest;

TEST_F(DailySignDialogTest, AFirstCollectionPlaysThenDonePaysTheDayAndRecordsIt) {
    // With the free first video switched off and no paid one offered, Done is the only way out of
    // this visit.
    Sign().set_firstVideo(false);
    DailySignDialog* d = Open(1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->currentDay, 1);
    EXPECT_FALSE(Shown(d->m_buttonClose));
    EXPECT_FALSE(Shown(d->m_buttonFinish));
    EXPECT_TRUE(d->m_imageClaimMask->gameObject()->activeSelf());
    EXPECT_EQ(RewardText(d), "40");
    // The collection has to play out before the buttons appear, which is why the checks above find
    // them hidden.
    Run(6);
    EXPECT_TRUE(Shown(d->doneButtonNew));
    EXPECT_FALSE(Shown(d->videoButtonNew));  // no video on offer
    EXPECT_FALSE(Shown(d->m_buttonClose));
    EXPECT_EQ(RewardText(d), "+40");
    EXPECT_FALSE(d->currentDayTitlePanel->activeSelf());
    EXPECT_EQ(d->doneButtonNew->transform()->localScale().x, 1.f);
    Tap(d->doneButtonNew);
    Tap(d->doneButtonNew);  // a second tap before the dialog is gone pays nothing
    // The player starts with 100 coins and day 1 is worth 40, paid by Done and not by the
    // animation.
    EXPECT_EQ(Player().coins(), 140);
    EXPECT_EQ(callbacks, 1);
    // The multiple doubles as the claim state of a day: 0 is not collected, 1 is collected, 5 is
    // collected with the video.
    EXPECT_EQ(Sign().GetDailyAwardMultiple(1), 1);
    EXPECT_TRUE(Sign().GetTodayIsSigned());
    EXPECT_EQ(Sign().GetDailyAwardDay(), 1);
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::DailySignDialog));
}

TEST_F(DailySignDialogTest, ARemoteDelayBeyondAMinuteShowsDoneAfterAMinute) {
    // 3e38 is close to the largest float, so a delay taken literally would never run out.
    test_support::WriteRemoteSettings(R"({"DelayShowBtn": 3e38})");
    Sign().set_firstVideo(false);
    DailySignDialog* d = Open(1);
    ASSERT_NE(d, nullptr);
    Run(60);
    // Still hidden after 60 seconds and shown by 66: the limit ends the wait without cutting it
    // much shorter than a minute.
    EXPECT_FALSE(Shown(d->doneButtonNew));
    Run(6);
    EXPECT_TRUE(Shown(d->doneButtonNew)) << "a remote value must not hide Done for good";
}

TEST_F(DailySignDialogTest, APaidVideoAfterTheCollectionPaysFiveTimes) {
    Sign().set_firstVideo(false);
    OfferVideo();
    DailySignDialog* d = Open(7);
    Run(6);
    ASSERT_TRUE(Shown(d->videoButtonNew));
    EXPECT_EQ(d->m_textVideoButtonNew->text(), "x5");
    EXPECT_TRUE(d->m_goVideoIconNew->activeSelf());
    WatchVideo(d->videoButtonNew);
    EXPECT_TRUE(d->m_bWatchVideoSuccess);
    EXPECT_FALSE(Shown(d->videoButtonNew));
    EXPECT_TRUE(Shown(d->doneButtonNew));
    // Day 7 is worth 72, and 5 x 72 = 360. Watching only changes the amount shown; the coins and
    // the multiple follow when Done is tapped.
    EXPECT_EQ(RewardText(d), "+360");
    Tap(d->doneButtonNew);
    EXPECT_EQ(Player().coins(), 100 + 360);
    EXPECT_EQ(Sign().GetDailyAwardMultiple(7), 5);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(DailySignDialogTest, TheFirstVideoIsFreeWithoutAnAdAndAsksForItsGuide) {
    ASSERT_TRUE(Sign().firstVideo());
    DailySignDialog* d = Open(1);
    EXPECT_FALSE(d->m_goVideoIcon->activeSelf());
    EXPECT_FALSE(d->m_goVideoIconNew->activeSelf());
    Run(6);
    ASSERT_TRUE(Shown(d->videoButtonNew));
    EXPECT_FALSE(d->m_goVideoPulseNew->activeSelf());
    EXPECT_EQ(d->videoButtonNew->gameObject()->GetComponent<GuideButton>()->guideTag, "DailySign");
    // The guide was asked and points its finger at the free video.
    GuideButton* target = TaskGuide::S()->FindGuideButton("DailySign", nullptr);
    ASSERT_EQ(target, d->videoButtonNew->gameObject()->GetComponent<GuideButton>());
    EXPECT_NE(target->m_tfGuideEffect.get(), nullptr);
    // Remembers how many platform calls were made so far, so that the loop at the end looks only
    // at those that came after the tap.
    const size_t callsBefore = android::ClassRegistry::S().calls().size();
    Tap(d->videoButtonNew);
    EXPECT_EQ(android::Simulator::S().adScreen(), android::Simulator::AdScreen::None);
    EXPECT_TRUE(d->m_bWatchVideoSuccess);
    // The free offer is used up by the tap on the video button, before Done pays.
    EXPECT_FALSE(Sign().firstVideo());
    Tap(d->doneButtonNew);
    // Five times the 40 of day 1.
    EXPECT_EQ(Player().coins(), 100 + 200);
    EXPECT_FALSE(Sign().firstVideo());
    for (size_t i = callsBefore; i < android::ClassRegistry::S().calls().size(); ++i)
        EXPECT_EQ(android::ClassRegistry::S().calls()[i].method.find("Video"), std::string::npos);
}

// One visit to a day that was already collected before the dialog opened.
struct LaterVisit {
    const char* name;
    // Uses the stored multiple: 1 for a plain collection, 5 for one with the video.
    int state;   // today's claim state at open
    bool video;  // a paid video on offer
    // True when nothing is left to earn: either no video is on offer, or its reward has been taken
    // already.
    bool closeAndFinishOnly;
};

class DailySignLaterVisit : public DailySignDialogTest, public ::testing::WithParamInterface<LaterVisit> {};

TEST_P(DailySignLaterVisit, ADayCollectedBeforeOpeningOffersOnlyWhatIsLeft) {
    const LaterVisit& c = GetParam();
    Sign().set_firstVideo(false);
    Sign().SetTodayIsSigned(2);
    // The state has to be stored before Open, because the dialog chooses its buttons by the state
    // it opens with.
    Sign().SetDailyAwardMultiple(c.state, 2);
    if (c.video) OfferVideo();
    DailySignDialog* d = Open(2);
    Run(3);
    EXPECT_FALSE(d->m_imageClaimMask->gameObject()->activeSelf());
    // A later visit works with doneButton and videoButton; the pair ending in New belongs to the
    // visit that plays the collection.
    EXPECT_FALSE(Shown(d->doneButton));
    EXPECT_FALSE(Shown(d->doneButtonNew));
    EXPECT_TRUE(Shown(d->m_buttonClose));
    EXPECT_EQ(Shown(d->m_buttonFinish), c.closeAndFinishOnly);
    EXPECT_EQ(Shown(d->videoButton), !c.closeAndFinishOnly);
    // Shows what has been collected so far: 44 in state 1, 5 x 44 = 220 in state 5.
    EXPECT_EQ(RewardText(d), std::to_string(44 * c.state));
    if (c.closeAndFinishOnly) {
        Tap(d->m_buttonFinish);
        // Finish only closes: no coins, and no callback to whoever opened the dialog.
        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(Player().coins(), 100);
        return;
    }
    EXPECT_EQ(d->m_textVideoButton->text(), "x5");
    WatchVideo(d->videoButton);
    EXPECT_TRUE(Shown(d->doneButton));
    EXPECT_FALSE(d->doneButton->transform()->Find("Blue")->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(d->m_buttonClose));
    EXPECT_EQ(RewardText(d), "220");
    Tap(d->doneButton);
    // The label shows the full 220, but one share of 44 was paid at the earlier collection, so
    // Done adds 4 x 44 = 176 and the balance ends at 276. Paying all five here would reward the
    // first share twice.
    EXPECT_EQ(Player().coins(), 100 + 4 * 44);
    EXPECT_EQ(Sign().GetDailyAwardMultiple(2), 5);
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(States, DailySignLaterVisit,
                         ::testing::Values(LaterVisit{"collected_video_offered", 1, true, false},
                                           LaterVisit{"collected_no_video", 1, false, true},
                                           LaterVisit{"collected_with_video", 5, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailySignDialogTest, OpenAcrossMidnightAfterACollectionPaysTheMissingFourAndLeavesTheNewDay) {
    Sign().set_firstVideo(false);
    AtLocal(2024, 5, 10, 23, 59);
    Sign().SetTodayIsSigned(3);
    Sign().SetDailyAwardMultiple(1, 3);
    OfferVideo();
    DailySignDialog* d = Open(3);
    Run(1);
    // Two minutes later it is another day, while the dialog still stands for day 3.
    AtLocal(2024, 5, 11, 0, 1);
    WatchVideo(d->videoButton);
    Tap(d->doneButton);
    // Day 3 is worth 48 and one share was already collected, which leaves 4 x 48 = 192.
    EXPECT_EQ(Player().coins(), 100 + 4 * 48);
    EXPECT_EQ(Sign().GetCurrentSignedDay(), 4);
    // The late payment belongs to the day the dialog opened with. If it were recorded under the
    // current day, day 4 would count as signed and its reward would be lost.
    EXPECT_FALSE(Sign().GetTodayIsSigned());
    EXPECT_EQ(Sign().GetDailyAwardMultiple(4), 0);
}

TEST_F(DailySignDialogTest, TheLaunchPopupRecordsTheDayBeforeTheFlowHearsBack) {
    Sign().set_firstVideo(false);
    // Taken inside the callback, because a check after the tap could not tell which came first.
    // The order matters: the launch flow looks at the tasks' flags again once a popup closes, and
    // a day not yet recorded would bring up the same dialog again.
    bool signedWhenCalled = false;
    int flows = 0;
    Sign().ShowAppLaunchNotificationUI([&] {
        ++flows;
        signedWhenCalled = TaskDailySign::S()->GetTodayIsSigned();
    });
    Frame();
    auto* d = Opened<DailySignDialog>(UIDialogName::DailySignDialog);
    ASSERT_NE(d, nullptr);
    Run(6);
    Tap(d->doneButtonNew);
    EXPECT_EQ(flows, 1);
    EXPECT_TRUE(signedWhenCalled);
    EXPECT_FALSE(Sign().hasAppLaunchNotificationUI());
}

TEST_F(DailySignDialogTest, TheCollectionPlaysFrameByFrame) {
    Sign().set_firstVideo(false);
    DailySignDialog* d = Open(2);
    engine::Transform* page = d->currentDayTitlePanel->transform();
    auto* check = d->currentDayduiGouObg->GetComponent<DailySignCheckerCtrl>();
    std::vector<float> pageY, fills;
    for (int f = 0; f < 60 * 4; ++f) {
        Frame();
        // Samples are taken only while the page is visible, so the list ends with the last frame
        // before the flip hides it.
        if (page->gameObject()->activeSelf()) pageY.push_back(page->localScale().y);
        if (check->bUpdate) fills.push_back(check->fillAmout);
    }
    // The flip turns the page over, mirrored: its y scale falls from 1 through 0 to -1, x grows to 1.2.
    ASSERT_GT(pageY.size(), 60u);
    // The size check above must be an ASSERT, since front() on an empty vector is undefined.
    EXPECT_EQ(pageY.front(), 1.f);
    for (size_t i = 1; i < pageY.size(); ++i) EXPECT_LE(pageY[i], pageY[i - 1] + 1e-6f) << i;
    // The last visible frame may fall just short of the end of the flip, hence -0.9 and not -1.
    EXPECT_LT(pageY.back(), -0.9f);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    // The check mark fills by 0.04 a frame.
    ASSERT_GE(fills.size(), 24u);
    // At 0.04 a frame the mark needs 1 / 0.04 = 25 steps. The step that completes it also ends the
    // update, so 24 samples are enough above.
    for (size_t i = 1; i < fills.size(); ++i) EXPECT_NEAR(fills[i] - fills[i - 1], 0.04f, 1e-4f) << i;
    EXPECT_FALSE(check->bUpdate);
    // An exact comparison: the fill must end on 1 itself, without the rounding error of the added
    // steps.
    EXPECT_EQ(check->fillAmout, 1.f);
    EXPECT_TRUE(d->m_buttonPanel->activeSelf());
    EXPECT_NEAR(d->m_imageClaimMask->color().a, 0.75f, 1e-3f);
    // The icon flew into the light along its path, ending on the light.
    const auto end = d->currentDayToolIconObj->transform()->position();
    const auto light = d->m_imageLight->transform()->position();
    EXPECT_NEAR(end.x, light.x, 0.5f);
    EXPECT_NEAR(end.y, light.y, 0.5f);
    EXPECT_EQ(d->m_pathPos.size(), 10u);
}

TEST_F(DailySignDialogTest, TheCountdownShowsTheTimeLeftToMidnight) {
    EXPECT_EQ(DailySignDialog::RefreshText("Next: ", 3 * 3600 + 4 * 60 + 5, true), "Next: 03:04:05");
    // With the last argument false, the time moves to a second line in colour; with true it
    // follows the label directly.
    EXPECT_EQ(DailySignDialog::RefreshText("Next: ", 59, false), "Next: <color=#31B16C>\n00:00:59</color>");
    EXPECT_EQ(DailySignDialog::RefreshText("", 86400, true), "00:00:00");  // the hours part of the span
    AtLocal(2024, 5, 10, 22, 30, 15);
    // From 22:30:15 to midnight is 1:29:45, or 3600 + 29 x 60 + 45 = 5385 seconds. The dialog
    // below shows the same span as 01:29:45.
    EXPECT_EQ(DailySignDialog::SecondsToNextMidnight(), 5385);
    Sign().SetTodayIsSigned(1);
    Sign().SetDailyAwardMultiple(1, 1);
    DailySignDialog* d = Open(1);
    EXPECT_EQ(d->m_textNextRefreshTime->text(), Loc::Get("NextRefreshDailyTime") + "01:29:45");
    EXPECT_FLOAT_EQ(d->m_textNextRefreshTime->lineSpacing(), 1.2f);
}

TEST_F(DailySignDialogTest, TheEntryButtonShowsTheCycleAndOpensTheDialogOrWarns) {
    auto* canvas = uiCanvas->transform();
    ButtonDailySign* button = ButtonDailySign::Build(canvas, {0, 0});
    Frame();
    ASSERT_EQ(ButtonDailySign::S(), button);
    EXPECT_TRUE(button->m_imageNewtag->gameObject()->activeSelf());
    EXPECT_EQ(button->m_textCout->text(), "0/7");
    // This is the day of the month on the clock, not the place in the seven-day cycle, which the
    // text above gives.
    EXPECT_EQ(button->m_textDay->text(), "10");
    EXPECT_TRUE(button->m_textDay->gameObject()->activeSelf());
    EXPECT_FALSE(button->m_imageComplete->gameObject()->activeSelf());

    Tap(button->m_buttonSign);
    Frame();
    auto* d = Opened<DailySignDialog>(UIDialogName::DailySignDialog);
    ASSERT_NE(d, nullptr);
    Run(6);
    Tap(d->doneButtonNew);
    Frame();
    // A second frame, because the button can redraw only after the dialog has gone.
    Frame();
    // Redrawn when the dialog went away.
    EXPECT_EQ(button->m_textCout->text(), "1/7");
    EXPECT_FALSE(button->m_imageNewtag->gameObject()->activeSelf());
    EXPECT_FALSE(button->m_textDay->gameObject()->activeSelf());
    EXPECT_TRUE(button->m_imageComplete->gameObject()->activeSelf());

    AtLocal(2024, 5, 9, 10);  // the clock went back
    button->RefreshDailySignIcon();
    EXPECT_EQ(button->m_textCout->text(), "0/7");
    // The last signing, on 10 May, now lies in the future. The cycle reads 0/7, yet no new tag
    // invites a claim.
    EXPECT_FALSE(button->m_imageNewtag->gameObject()->activeSelf());
    Tap(button->m_buttonSign);
    Frame();
    // A tap then warns instead of opening the sign-in, so setting the clock back earns no second
    // reward.
    EXPECT_FALSE(IsOpen(UIDialogName::DailySignDialog));
    EXPECT_TRUE(IsOpen(UIDialogName::CommonAlert));
}

}  // namespace
