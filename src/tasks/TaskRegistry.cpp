/*
 * Creates a fresh object for every task on each call, so values held in task members do not carry
 * over from one start to the next.
 */
#include "tasks/TaskRegistry.h"

#include "platform/cloud/TaskBackup.h"
#include "rewards/starchest/TaskStarChest.h"
#include "tasks/TaskDailyChallenge.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/TaskDailySign.h"
#include "tasks/TaskGuide.h"
#include "tasks/TaskGuideSuit.h"
#include "tasks/TaskIdlePush.h"
#include "tasks/TaskLanguageSetting.h"
#include "tasks/TaskNightPush.h"
#include "tasks/TaskNoonPush.h"
#include "tasks/TaskRate.h"
#include "tasks/TaskUpdateBonus.h"
#include "tasks/TaskUpdateChecker.h"

std::vector<std::shared_ptr<BasicTask>> TaskRegistry::MakeRegistry() {
    // The order has effects: acceptance and hooks follow it, and it settles ties in the launch
    // order. TaskRate and TaskUpdateChecker both leave their priority at 0, so TaskRate goes
    // first.
    return {std::make_shared<TaskDailySign>(),    std::make_shared<TaskRate>(),
            std::make_shared<TaskUpdateChecker>(), std::make_shared<TaskUpdateBonus>(),
            std::make_shared<TaskIdlePush>(),     std::make_shared<TaskLanguageSetting>(),
            std::make_shared<TaskBackup>(),       std::make_shared<TaskNightPush>(),
            std::make_shared<TaskNoonPush>(),     std::make_shared<TaskStarChest>(),
            std::make_shared<TaskDailyGoals>(),   std::make_shared<TaskGuide>(),
            std::make_shared<TaskDailyChallenge>(), std::make_shared<TaskGuideSuit>()};
}
