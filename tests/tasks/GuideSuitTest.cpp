// The suit guide: its steps at the end of games, its popup flags and the three-page dialog.
#include <gtest/gtest.h>

#include "foundation/core/GameMessage.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/Player.h"
#include "foundation/data/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "shell/RateDialog.h"
#include "tasks/GuideFixture.h"
#include "tasks/TaskDailySign.h"
#include "tasks/TaskGuideSuit.h"
#include "tasks/TaskRate.h"
#include "tasks/ui/GuideSuitDialog.h"

namespace {

// Runs the suit guide with listeners that count new games and new-tag refreshes, while `flowDone`
// counts the callback handed to flow B. A test can so tell at which tap each effect happens.
class GuideSuitTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // Today's sign-in is taken, so its popup stays out of flow B whether or not an earlier test in
        // this process registered the sign-in dialog.
        ASSERT_NE(TaskDailySign::S(), nullptr);
        TaskDailySign::S()->SetTodayIsSigned(TaskDailySign::S()->GetCurrentSignedDay());
        // The event must carry exactly one int, -1. The size check leaves the lambda early on a
        // mismatch, so the read of the first argument never touches an empty list.
        Tessel::EventSystem::S().Register(GameMessage::StartNewGame, m_listener, [this](int, const Tessel::Args& a) {
            ++newGames;
            ASSERT_EQ(a.size(), 1u);
            EXPECT_EQ(std::any_cast<int>(a[0]), -1);
        });
        Tessel::EventSystem::S().Register(UICommonMessage::RefreshSettingNewTag, m_listener,
                                          [this](int, const Tessel::Args&) { ++newTags; });
    }
    void TearDown() override {
        // Both listeners capture this fixture, so they go before it is torn down; an event sent
        // later would reach a dead object.
        Tessel::EventSystem::S().UnRegister(GameMessage::StartNewGame, m_listener);
        Tessel::EventSystem::S().UnRegister(UICommonMessage::RefreshSettingNewTag, m_listener);
        GuideTest::TearDown();
    }
    static TaskGuideSuit& Suit() { return *TaskGuideSuit::S(); }
    static GuideSuitDialog* Dialog() { return Opened<GuideSuitDialog>(UIDialogName::GuideSuitDialog); }
    // Reads the object's own active flag, so a hidden parent makes no difference; an unset button
    // counts as hidden.
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
    // Which page's buttons show: 0, 1, 2, or -1 for a mix.
    static int Page(GuideSuitDialog* d) {
        const bool p0 = Shown(d->m_buttonNotNow) && Shown(d->m_buttonTryNow);
        const bool p1 = Shown(d->m_buttonNo) && Shown(d->m_buttonYes);
        const bool p2 = Shown(d->m_buttonOk);
        // Each bool adds 0 or 1, so exactly one complete page passes: no full page, or two at
        // once, gives -1.
        if (p0 + p1 + p2 != 1) return -1;
        return p0 ? 0 : p1 ? 1 : 2;
    }
    // Opens the dialog through flow B with a counting callback.
    GuideSuitDialog* ShowThroughFlowB() {
        // Gives null when no dialog is open after the frame, as with a finished guide. The
        // callback adds to `flowDone` and nothing here resets it, so tests compare running totals.
        Suit().ShowBackToHomeNotificationUI([this] { ++flowDone; });
        Frame();
        return Dialog();
    }

    int newGames = 0, newTags = 0, flowDone = 0;
    // One token serves both registrations, and TearDown needs the same one to remove them.
    engine::ListenerId m_listener = engine::ListenerId::Token();
};

// The step runs from -2 (not started) to 0 (the offer) at the third win, to 3 when the player
// tries it, and to 1 (go on or not) once that game is lost.
TEST_F(GuideSuitTest, TheThirdWinOffersTwoSuitsAndTheGameAfterTryingAsksToGoOn) {
    Player& player = DataMgr::S().player();
    EXPECT_EQ(Suit().step(), -2);
    player.set_totalWinCount(2);
    Suit().OnGameWin();
    EXPECT_EQ(Suit().step(), -2);
    EXPECT_FALSE(Suit().hasBackToHomeNotificationUI());
    player.set_totalWinCount(3);
    Suit().OnGameWin();
    EXPECT_EQ(Suit().step(), 0);
    EXPECT_TRUE(Suit().hasAppLaunchNotificationUI());
    EXPECT_TRUE(Suit().hasBackToHomeNotificationUI());
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("Task_18_Step"), 1u);
    // Only a guide not started moves on the third win.
    Suit().OnGameFailed();
    EXPECT_EQ(Suit().step(), 0);

    GuideSuitDialog* dialog = ShowThroughFlowB();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(Page(dialog), 0);
    EXPECT_EQ(dialog->m_textTitle->text(), Loc::Get("Challenge Yourself"));
    EXPECT_EQ(dialog->m_textContent->text(), Loc::Get("Change yourself detail"));
    EXPECT_EQ(dialog->m_imageContent->sprite(), dialog->m_sprites[0]);
    Tap(dialog->m_buttonTryNow);
    // Trying now skips the closing hint: the one tap sets the step, the suit and the new tag, and
    // starts the game.
    EXPECT_EQ(Suit().step(), 3);
    EXPECT_EQ(DataMgr::S().settings().suit(), 1);
    EXPECT_TRUE(DataMgr::S().settings().settingNewTag());
    EXPECT_EQ(newTags, 1);
    EXPECT_EQ(newGames, 1);
    EXPECT_EQ(flowDone, 0) << "trying now calls no flow callback";
    EXPECT_FALSE(IsOpen(UIDialogName::GuideSuitDialog));
    EXPECT_FALSE(Suit().hasBackToHomeNotificationUI());

    // The total stays at three, so the move from step 3 to 1 comes from the lost game and not from
    // another win.
    player.set_totalWinCount(3);
    Suit().OnGameFailed();  // the two-suit game given up
    EXPECT_EQ(Suit().step(), 1);
    EXPECT_TRUE(Suit().hasAppLaunchNotificationUI());
}

TEST_F(GuideSuitTest, EachAnswerEndsOnTheClosingHintWhoseOkFinishesTheGuide) {
    DataMgr::S().player().set_totalWinCount(4);
    struct Case {
        int page;
        const char* answer;
        int suitAfter, newGames, newTags;
    };
    // Each row starts from suit 1 with the new tag cleared, so what differs after OK comes from
    // the answer: "no" puts the suit back to 0 and starts a game, "yes" changes nothing, and "not
    // now" keeps suit 1 but raises the new tag.
    const Case cases[] = {
        {1, "no", 0, 1, 0},
        {1, "yes", 1, 0, 0},
        {0, "not now", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The listeners live through the whole test, so the counts of the row before have to be
        // cleared.
        newGames = newTags = flowDone = 0;
        DataMgr::S().settings().set_suit(1);
        DataMgr::S().settings().set_settingNewTag(false);
        // The stored step chooses the page: 0 opens the offer, 1 the question whether to go on.
        Suit().set_step(c.page);
        GuideSuitDialog* dialog = ShowThroughFlowB();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(Page(dialog), c.page);
        if (c.page == 1) {
            EXPECT_EQ(dialog->m_textTitle->text(), Loc::Get("ContinueOrNot"));
        }
        const std::string answer = c.answer;
        Tap(answer == "no" ? dialog->m_buttonNo : answer == "yes" ? dialog->m_buttonYes : dialog->m_buttonNotNow);
        EXPECT_EQ(Suit().step(), 2);
        // The answer opens the hint as a new dialog under the same name, so the old pointer must
        // not be used for the OK button.
        GuideSuitDialog* last = Dialog();
        ASSERT_TRUE(last);
        EXPECT_NE(last, dialog);
        EXPECT_EQ(Page(last), 2);
        EXPECT_EQ(last->m_textContent->text(), Loc::Get("Change any time detail"));
        // The new game and the flow callback are held back until OK; the answer alone sets off
        // neither.
        EXPECT_EQ(newGames, 0);
        EXPECT_EQ(flowDone, 0);
        Frame();
        Tap(last->m_buttonOk);
        EXPECT_EQ(Suit().step(), -1);
        EXPECT_EQ(DataMgr::S().settings().suit(), c.suitAfter);
        EXPECT_EQ(newGames, c.newGames);
        EXPECT_EQ(newTags, c.newTags);
        EXPECT_EQ(DataMgr::S().settings().settingNewTag(), c.newTags == 1);
        EXPECT_EQ(flowDone, 1);
        EXPECT_FALSE(IsOpen(UIDialogName::GuideSuitDialog));
        // Taps the closed dialog again before the test steps another frame: a double tap on OK
        // must not let the flow go on twice.
        Tap(last->m_buttonOk);
        EXPECT_EQ(flowDone, 1) << "once";
        Frame();
    }
    // Finished: never offered again, and a dialog shown anyway closes at once and goes on.
    EXPECT_FALSE(Suit().hasAppLaunchNotificationUI());
    // `flowDone` was 1 after the last row, so 2 shows that the callback still ran; without it the
    // flow would hang on a finished guide.
    EXPECT_EQ(ShowThroughFlowB(), nullptr);
    EXPECT_EQ(flowDone, 2);
}

TEST_F(GuideSuitTest, AnAnswerAfterTheFrameworkStartedAgainCallsNothingOfTheOldStart) {
    DataMgr::S().player().set_totalWinCount(3);
    Suit().set_step(1);
    GuideSuitDialog* dialog = ShowThroughFlowB();
    ASSERT_TRUE(dialog);
    // The dialog is already open and holds on to a flow of the old tasks. It can still be
    // answered, but the old callback must stay silent.
    TasksMgr::S().Init();  // the tasks are built anew
    Tap(dialog->m_buttonYes);
    Frame();
    Tap(Dialog()->m_buttonOk);
    EXPECT_EQ(flowDone, 0);
    // `Suit()` asks for the instance on each call, so this reads the rebuilt guide: the answer is
    // recorded even though the old flow is not continued.
    EXPECT_EQ(Suit().step(), -1);
}

TEST_F(GuideSuitTest, TheRatingPromptJoinsFlowBAfterTheSixthWinAheadOfTheSuitGuide) {
    Player& player = DataMgr::S().player();
    player.set_totalWinCount(5);
    TasksMgr::S().OnStart();
    Suit().set_step(1);
    EXPECT_TRUE(RateDialog::HasAutoShow());
    int finished = 0;
    TasksMgr::S().ShowBackToHomeNotification([&] { ++finished; });
    Frame();
    EXPECT_FALSE(IsOpen(UIDialogName::RateDialog)) << "not accepted before the sixth win";
    ASSERT_TRUE(IsOpen(UIDialogName::GuideSuitDialog));
    Tap(Dialog()->m_buttonYes);
    Frame();
    Tap(Dialog()->m_buttonOk);
    // The flow's end is reported only once the closing hint is confirmed, not at the first answer.
    EXPECT_EQ(finished, 1);

    player.set_totalWinCount(6);
    TasksMgr::S().OnGameWin();
    // The first round left the guide finished at -1. It is put back to 1 so that a suit dialog
    // waits behind the rating prompt.
    Suit().set_step(1);
    TasksMgr::S().ShowBackToHomeNotification([&] { ++finished; });
    Frame();
    ASSERT_TRUE(IsOpen(UIDialogName::RateDialog));
    // The flow shows one dialog at a time; the suit guide opens only after the rating prompt has
    // closed.
    EXPECT_FALSE(IsOpen(UIDialogName::GuideSuitDialog));
    Opened<RateDialog>(UIDialogName::RateDialog)->OnClickClose();
    Frame();
    ASSERT_TRUE(IsOpen(UIDialogName::GuideSuitDialog));
    Tap(Dialog()->m_buttonYes);
    Frame();
    Tap(Dialog()->m_buttonOk);
    EXPECT_EQ(finished, 2);
    // Shown once: the prompt no longer offers itself.
    EXPECT_FALSE(TaskRate::S()->hasBackToHomeNotificationUI());
}

}  // namespace

namespace {

TEST_F(GuideSuitTest, WithoutItsDialogTheLaunchFlowPassesTheGuideByAndKeepsItsStep) {
    DataMgr::S().player().set_totalWinCount(3);
    Suit().set_step(0);
    TasksMgr::S().OnStart();
    // No templates at all: nothing can open.
    engine::DestroyImmediate(defines->gameObject());
    ASSERT_EQ(GameDefines::S(), nullptr);
    TasksMgr::S().ShowAppLaunchNotification();
    EXPECT_FALSE(TasksMgr::S().willShowAppLaunch()) << "the flow went through to its end";
    EXPECT_EQ(Suit().step(), 0);
    // At step 0 the guide offered itself in the third-win test; here the offer is gone while the
    // step stays 0, so the guide is passed by and not finished.
    EXPECT_FALSE(Suit().hasAppLaunchNotificationUI());
}

}  // namespace
