// The update bonus: detection from the stored mark, flow A and its dialog; the update checker.
#include <gtest/gtest.h>

#include "android/sim/Simulator.h"
#include "engine/ui/Text.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/Player.h"
#include "foundation/ui/UpdateBonusDialog.h"
#include "tasks/GuideFixture.h"
#include "tasks/TaskUpdateBonus.h"
#include "tasks/TaskUpdateChecker.h"

namespace {

using UpdateBonusTest = guidetest::GuideTest;

TEST_F(UpdateBonusTest, AStartAfterAnUpdateMarksABonusAndTheRunningVersion) {
    struct Case {
        const char* stored;
        int wins;
        const char* version;
        bool bonus;
        const char* markAfter;
    };
    // A missing mark is settled by the win count: 3 wins show someone who played before and give
    // the bonus, 0 wins only store 1.3.0. A running version that is not three numbers (1.3,
    // 1.3.0-beta) gives nothing and leaves the stored mark alone. A mark newer than the running
    // version also stays, so going back from 2.0.0 to 1.3.0 does not lower it.
    const Case cases[] = {
        {"1.2.0", 0, "1.3.0", true, "1.3.0"},   {"", 3, "1.3.0", true, "1.3.0"},
        {"", 0, "1.3.0", false, "1.3.0"},       {"1.3", 0, "1.3.0", true, "1.3.0"},
        {"1.x.0", 5, "1.3.0", true, "1.3.0"},   {"1.0.0", 0, "1.3", false, "1.0.0"},
        {"1.2.0", 0, "1.3.0-beta", false, "1.2.0"}, {"1.3.0", 0, "1.3.0", false, "1.3.0"},
        {"2.0.0", 0, "1.3.0", false, "2.0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.stored << "' " << c.wins << " wins, running " << c.version);
        PlayerPrefsMgr::DeleteKey("Task_2_LastVersion", true);
        PlayerPrefsMgr::DeleteKey("Task_2_HasUpdateBonus", false);
        // An empty entry leaves the key absent instead of storing an empty string.
        if (*c.stored) PlayerPrefsMgr::SetString("Task_2_LastVersion", c.stored, true);
        DataMgr::S().player().set_totalWinCount(c.wins);
        android::Simulator::S().appVersion = c.version;
        TaskUpdateBonus task;
        task.OnStart();
        EXPECT_EQ(task.hasUpdateBonus(), c.bonus);
        EXPECT_EQ(task.hasAppLaunchNotificationUI(), c.bonus);
        EXPECT_EQ(PlayerPrefsMgr::GetString("Task_2_LastVersion"), c.markAfter);
    }
    // The mark is registered as a backup key and the bonus flag is not, in line with the last
    // argument of the deletes above.
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("Task_2_LastVersion"), 1u);
    EXPECT_EQ(PlayerPrefsMgr::backupKeyMap().count("Task_2_HasUpdateBonus"), 0u);
}

TEST_F(UpdateBonusTest, FlowAOpensTheBonusWhichCreditsOnOpeningAndAnnouncesOnClaim) {
    PlayerPrefsMgr::SetString("Task_2_LastVersion", "1.2.0", true);
    android::Simulator::S().appVersion = "1.3.0";
    DataMgr::S().player().set_coins(40);
    TaskUpdateBonus* task = TaskUpdateBonus::S();
    ASSERT_TRUE(task);
    task->OnStart();
    ASSERT_TRUE(task->hasAppLaunchNotificationUI());

    std::vector<int> announced;
    // The lambda writes to a local vector, so this id must be kept to end the registration before
    // the test returns.
    const engine::ListenerId listener = engine::ListenerId::Token();
    Tessel::EventSystem::S().Register(UICommonMessage::RefreshCoins, listener, [&](int, const Tessel::Args& a) {
        announced.push_back(std::any_cast<int>(a[0]));
    });
    int flowDone = 0;
    task->ShowAppLaunchNotificationUI([&] { ++flowDone; });
    UpdateBonusDialog* dialog = Opened<UpdateBonusDialog>(UIDialogName::UpdateBonusDialog);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->bonusNum, 150);
    EXPECT_FALSE(task->hasUpdateBonus()) << "cleared before the dialog shows";
    // The dialog starts on its first frame, and that is where 40 + 150 = 190 is credited. The
    // claim button adds no coins.
    Frame();
    EXPECT_EQ(DataMgr::S().player().coins(), 190) << "credited when it starts";
    EXPECT_EQ(dialog->m_rewardValueText->text(), "#coin# +150");
    EXPECT_TRUE(announced.empty());

    // A restart now gives no second bonus.
    TaskUpdateBonus restarted;
    // The restarted task finds the flag cleared and a mark equal to the running 1.3.0, so neither
    // source can raise the bonus again.
    restarted.OnStart();
    EXPECT_FALSE(restarted.hasUpdateBonus());

    Tap(dialog->m_claimButton);
    // The second tap must neither announce the coins nor call the flow back again; both counts
    // below stay at one.
    Tap(dialog->m_claimButton);
    EXPECT_EQ(announced, std::vector<int>{150});
    EXPECT_EQ(flowDone, 1);
    EXPECT_FALSE(IsOpen(UIDialogName::UpdateBonusDialog));
    EXPECT_EQ(DataMgr::S().player().coins(), 190);
    Tessel::EventSystem::S().UnRegister(UICommonMessage::RefreshCoins, listener);
}

TEST_F(UpdateBonusTest, AHugeRemoteBonusSaturatesTheBalance) {
    DataMgr::S().player().set_coins(100);
    // 100 + 2147483647 does not fit a 32-bit int, so the credit must stop at the maximum instead
    // of wrapping to a negative balance.
    ASSERT_TRUE(UpdateBonusDialog::Show(2147483647, nullptr));
    Frame();
    EXPECT_EQ(DataMgr::S().player().coins(), 2147483647);
}

TEST_F(UpdateBonusTest, TheTasksKeepTheirRegistryRows) {
    // Neither task is started here, so the checked values must already be in place after
    // construction.
    TaskUpdateBonus bonus;
    EXPECT_EQ(bonus.taskMinLevel, 1);
    EXPECT_EQ(bonus.taskAppLaunchPriority, TaskAppLaunchPriority::UpdateBonus);
    TaskUpdateChecker checker;
    EXPECT_EQ(static_cast<int>(checker.taskId), 1);
    EXPECT_EQ(checker.taskName, "UpdateChecker");
    EXPECT_FALSE(checker.hasAppLaunchNotificationUI());
    EXPECT_FALSE(checker.hasBackToHomeNotificationUI());
}

}  // namespace
