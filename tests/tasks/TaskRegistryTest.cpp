// The game's registry, as the start-up wiring installs it on the task framework.
#include <gtest/gtest.h>

#include <iterator>

#include "foundation/data/DataMgr.h"
#include "foundation/storage/FreshStore.h"
#include "platform/cloud/TaskBackup.h"
#include "rewards/starchest/TaskStarChest.h"
#include "tasks/TaskDailySign.h"
#include "tasks/framework/TasksMgr.h"

namespace {

// The real registry, without spies.
struct RegistryTest : FreshStore {
    // Rebuilds the task list before the player data is reset, so the next test does not start with
    // this one's tasks.
    void TearDown() override {
        TasksMgr::S().Init();
        DataMgr::S().Reset();
        FreshStore::TearDown();
    }
};

}  // namespace

TEST_F(RegistryTest, RegistryHoldsTheFourteenTasksInItsOrder) {
    // Start from fresh player data, because the number of user tasks checked below depends on it.
    DataMgr::S().Reset();
    TasksMgr::S().OnStart();
    // One expected task; its position in the table is checked too, as rows and tasks are compared
    // by index.
    struct Row {
        int id;
        const char* name;
        int level;
        int priority;
        bool countDown;
    } expected[] = {
        {4, "DailySign", 1, 601, false},     {9, "Rate", 7, 0, false},         {1, "UpdateChecker", 1, 0, false},
        {2, "UpdateBonus", 1, 1001, false},  {12, "IdlePush", 1, 0, false},    {11, "LanguageSetting", 1, 1101, false},
        {10, "Backup", 1, 0, true},          {14, "NightPush", 1, 0, false},   {13, "NoonPush", 1, 0, false},
        {8, "StarChest", 1, 801, false},     {5, "DailyGoals", 1, 701, false}, {16, "Guide", 1, 401, false},
        {6, "DailyChallenge", 1, 301, false}, {18, "GuideSuit", 0, 0, false},
    };
    const auto& tasks = TasksMgr::S().GetAllBasicTasks();
    // Must stop the test on a mismatch, because the loop indexes the table by the task count and
    // would otherwise read past its end.
    ASSERT_EQ(tasks.size(), std::size(expected));
    for (size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(static_cast<int>(tasks[i]->taskId), expected[i].id);
        EXPECT_EQ(tasks[i]->taskName, expected[i].name);
        EXPECT_EQ(tasks[i]->taskMinLevel, expected[i].level);
        EXPECT_EQ(static_cast<int>(tasks[i]->taskAppLaunchPriority), expected[i].priority);
        EXPECT_EQ(tasks[i]->isCountDown, expected[i].countDown);
    }
    // One fewer than the fourteen: Rate asks for level 7, which fresh data does not reach.
    EXPECT_EQ(TasksMgr::S().GetAllUserTasks().size(), 13u);

    // Each class's accessor answers the instance of the current start.
    TaskDailySign* before = TaskDailySign::S();
    // Stops here on null, before the second start.
    ASSERT_NE(before, nullptr);
    EXPECT_NE(TaskStarChest::S(), nullptr);
    EXPECT_NE(TaskBackup::S(), nullptr);
    TasksMgr::S().OnStart();
    // DailySign is the first row, so the accessor must return the very object at the front of the
    // new list; one still pointing at the instance of the first start would not match.
    EXPECT_EQ(TaskDailySign::S(), TasksMgr::S().GetAllBasicTasks().front().get());
}
