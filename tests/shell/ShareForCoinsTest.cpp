// Sharing: the entry's choice between the share-for-coins dialog and the sheet, the day's mark and
// the entry button it hides, and the dialog that pays its reward once for a completed share only.
#include <gtest/gtest.h>

#include "android/ClassRegistry.h"
#include "android/MessageQueue.h"
#include "engine/ui/GUIUtility.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "platform/PnJni.h"
#include "platform/bridge/Platform.h"
#include "platform/facebook/UIFBMessengerInviteDialog.h"
#include "platform/share/KrVessaShare.h"
#include "platform/share/ZuShare.h"
#include "shell/ButtonFBMessenger.h"
#include "shell/DialogFixture.h"

namespace {

using android::Simulator;

// The share events, the clipboard, the recorded native calls and the paused flag are global, so
// the fixture and the tests reset them; otherwise one share would show up in the next check.
class ShareForCoins : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // Shares() counts all recorded calls, so those made during start-up must not be included.
        android::ClassRegistry::S().ClearCalls();
        engine::GUIUtility::set_systemCopyBuffer("");
        // The receiver the native answers go to, made at start-up in the game.
        ASSERT_NE(Platform::VessaMessenger(), nullptr);
    }
    void TearDown() override {
        // Both events are static and outlive the dialogs, so a listener left by a test that failed
        // halfway must not be called in the next one.
        ZuShare::eventMessengerShare.Clear();
        KrVessaShare::eventShareResult.Clear();
        DialogTest::TearDown();
    }
    // A player `days` past the first day with `wins` wins in all.
    static void Player(int days, int wins) {
        ::Player& p = DataMgr::S().player();
        (void)p.days();  // stores today as the first day
        const int today = PlayerPrefsMgr::GetInt("Player_FirstDay", 0);
        // The first day is moved back in seconds: Player(1, 10) stores a value 86400 lower than
        // today's. days() has to run first, or the read above would find no stored day and fall
        // back to 0.
        PlayerPrefsMgr::SetInt("Player_FirstDay", today - days * 86400, true);
        p.set_totalWinCount(wins);
    }
    static size_t Shares() {
        return android::ClassRegistry::S().CallsTo("com.cocos2d.velmar.template.VessaShare", "shareViaOS").size();
    }
    static void Frames(int n = 3) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // The player answers the stand-in sheet.
    static void Answer(bool share) {
        // The sheet needs frames to open before it can be answered, and the answer needs frames to
        // travel back through the message queue, hence the wait on both sides.
        Frames();
        ASSERT_EQ(Simulator::S().adScreen(), Simulator::AdScreen::Share);
        Simulator::S().AnswerShare(share);
        Frames();
    }
    ButtonFBMessenger* EntryButton() {
        ButtonFBMessenger* button = ButtonFBMessenger::Build(uiCanvas->transform(), {0, 0});
        Frame();
        return button;
    }
};

TEST_F(ShareForCoins, TheEntryOpensTheDialogOnlyForARewardedShareFromTheHomeScreen) {
    struct Case {
        bool rewardSwitch;
        int days, wins;
        bool fromResult;
        bool opensDialog;
    };
    // The first case meets every condition and the others each break one: 9 wins instead of 10,
    // day 0, the switch off, and the call from the result dialog.
    const Case cases[] = {
        {true, 1, 10, false, true},  {true, 1, 9, false, false}, {true, 0, 10, false, false},
        {false, 1, 10, false, false}, {true, 1, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "switch " << c.rewardSwitch << ", days " << c.days << ", wins " << c.wins
                                          << ", from result " << c.fromResult);
        // Each case starts from an empty store; otherwise the day marked as shared by an earlier
        // case would still be set. The receiver is checked again after the wipe.
        WipeStore();
        ASSERT_NE(Platform::VessaMessenger(), nullptr);
        test_support::WriteRemoteSettings(c.rewardSwitch ? R"({"ShareHasReawrd": true})" : R"({"ShareHasReawrd": false})");
        Player(c.days, c.wins);
        android::ClassRegistry::S().ClearCalls();
        PnJni::sIsPausedByApp = false;
        UIFBMessengerInviteDialog::Show(nullptr, c.fromResult);
        Frame();
        EXPECT_EQ(IsOpen(UIDialogName::FBMessengerInviteDialog), c.opensDialog);
        EXPECT_EQ(Shares(), c.opensDialog ? 0u : 1u);
        // The flag is raised only for the native sheet, not for the game's own dialog. It was
        // lowered before Show, so true here comes from this share.
        EXPECT_EQ(PnJni::sIsPausedByApp, !c.opensDialog);
        EXPECT_EQ(UIFBMessengerInviteDialog::s_bResult, c.fromResult);
        if (c.opensDialog) {
            UIMgr::S().CloseUIDialog(UIDialogName::FBMessengerInviteDialog);
            Frames();
            continue;
        }
        const int coins = DataMgr::S().player().coins();
        Answer(true);
        // Shared from the home screen: the day is marked; from the result dialog nothing is.
        EXPECT_EQ(DataMgr::S().gameInfo().isSharedToday(), !c.fromResult);
        EXPECT_EQ(DataMgr::S().player().coins(), coins) << "a share from the entry pays nothing";
    }
}

TEST_F(ShareForCoins, ASuccessFromTheEntryHidesTheShareButtonForTheDayACancelMarksNothing) {
    // This player has the days and wins for the dialog, so turning the switch off is what sends
    // the entry straight to the sheet.
    test_support::WriteRemoteSettings(R"({"ShareHasReawrd": false})");
    Player(1, 10);
    // The menu holds one entry per orientation; both hide.
    ButtonFBMessenger* button = EntryButton();
    ButtonFBMessenger* landscape = EntryButton();
    ASSERT_TRUE(button->gameObject()->activeSelf());
    UIFBMessengerInviteDialog::Show(nullptr, false);
    Answer(false);
    EXPECT_FALSE(DataMgr::S().gameInfo().isSharedToday());
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "") << "a cancelled share copies nothing";

    UIFBMessengerInviteDialog::Show(nullptr, false);
    Answer(true);
    EXPECT_TRUE(DataMgr::S().gameInfo().isSharedToday());
    EXPECT_FALSE(button->gameObject()->activeSelf());
    EXPECT_FALSE(landscape->gameObject()->activeSelf());
    // The stand-in sheet put the localised text and the link on the clipboard.
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), Loc::Get("ShareMessageContent") + "\n" + ZuShare::shareLink);
    EXPECT_NE(ZuShare::shareLink.find(".invalid"), std::string::npos);
}

TEST_F(ShareForCoins, TheDialogPaysItsRewardOnceForACompletedShareAndNothingForACancelOrALateAnswer) {
    Player(1, 10);
    ButtonFBMessenger* button = EntryButton();
    const int reward = defines->kMessengerShareReward;
    // The texts below spell out 50, so a changed reward stops the test here with a clear reason.
    ASSERT_EQ(reward, 50);
    UIFBMessengerInviteDialog::Show(nullptr, false);
    Frame();
    auto* dialog = Opened<UIFBMessengerInviteDialog>(UIDialogName::FBMessengerInviteDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_textCon->text(), Tessel::Format(Loc::Get("ShareThisGame"), "<color=#ff0000>50</color>"));
    EXPECT_EQ(dialog->m_textCoins->text(), "+50");
    const int coins = DataMgr::S().player().coins();
    int closed = 0;
    // Set on the dialog after opening, because Show was given no callback.
    dialog->closeCallback = [&] { ++closed; };

    Tap(dialog->m_shareButton);
    Answer(false);
    EXPECT_TRUE(IsOpen(UIDialogName::FBMessengerInviteDialog)) << "a cancel leaves it open";
    EXPECT_EQ(DataMgr::S().player().coins(), coins);
    EXPECT_FALSE(DataMgr::S().gameInfo().isSharedToday());

    Tap(dialog->m_shareButton);
    Answer(true);
    EXPECT_FALSE(IsOpen(UIDialogName::FBMessengerInviteDialog));
    // The cancelled attempt before this one paid nothing, so the balance is exactly one reward
    // higher after two shares.
    EXPECT_EQ(DataMgr::S().player().coins(), coins + reward);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(DataMgr::S().gameInfo().isSharedToday());
    EXPECT_FALSE(button->gameObject()->activeSelf());

    // A second answer, after the dialog is gone, pays nothing.
    android::MessageQueue::S().PostToReceiver("onVessaShareResult", "true");
    Frames();
    EXPECT_EQ(DataMgr::S().player().coins(), coins + reward);
}

TEST_F(ShareForCoins, AShareLeftOpenWhenTheDialogClosesPaysNothingWhenItIsAnsweredLaterOrNever) {
    Player(1, 10);
    UIFBMessengerInviteDialog::Show(nullptr, false);
    Frame();
    auto* dialog = Opened<UIFBMessengerInviteDialog>(UIDialogName::FBMessengerInviteDialog);
    ASSERT_NE(dialog, nullptr);
    const int coins = DataMgr::S().player().coins();
    Tap(dialog->m_shareButton);
    Frames();
    // The sheet is still unanswered when the dialog closes. A completed share reported after that
    // finds no dialog to pay it out.
    Tap(dialog->m_closeButton);
    Frames();
    EXPECT_FALSE(IsOpen(UIDialogName::FBMessengerInviteDialog));
    Simulator::S().AnswerShare(true);  // late
    Frames();
    EXPECT_EQ(DataMgr::S().player().coins(), coins);
    // No listener remains, so a share that is never answered leaves nothing behind that could pay
    // later.
    EXPECT_FALSE(ZuShare::eventMessengerShare.HasListeners());
}

}  // namespace
