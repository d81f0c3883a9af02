#pragma once
// Star progress and chests. Its popups, its table of chest requirements and its reward draw come
// with the star chest's own work; until then a chest pays a few coins.
#include <vector>

#include "rewards/theme/ThemeItem.h"
#include "tasks/BasicTaskCreator.h"

class TaskStarChest : public BasicTaskCreator<TaskStarChest> {
public:
    enum class RewardType { Coin = 0, ThemeItem = 1 };
    struct RewardInfo {
        RewardType rewardType = RewardType::Coin;
        int coins = 0;
        ::ThemeItem* item = nullptr;  // for ThemeItem rewards; owned by the theme store
    };

    TaskStarChest() {
        taskId = TaskID::StarChest;
        taskName = "StarChest";
        taskAppLaunchPriority = TaskAppLaunchPriority::StarChest;
    }

    // Stars collected toward the current chest (task setting "RealStars").
    int realStars() const { return TasksMgr::GetTaskSettingInt(taskId, "RealStars", 0, false); }
    void set_realStars(int v) { TasksMgr::SetTaskSettingInt(taskId, "RealStars", v, false, true); }
    // Stars already shown on the bars before the latest win (task setting "DisplayedStars").
    int displayedStars() const { return TasksMgr::GetTaskSettingInt(taskId, "DisplayedStars", 0, false); }
    void set_displayedStars(int v) { TasksMgr::SetTaskSettingInt(taskId, "DisplayedStars", v, false, true); }
    // Stars the current chest needs.
    int targetStars() const { return m_targetStars; }
    void set_targetStars(int v) { m_targetStars = v > 0 ? v : 1; }
    bool isStartChestFull() const { return displayedStars() == realStars(); }

    // The win that added the latest star was a daily-challenge deal.
    bool bChallenge = false;
    // What the last opened chest gave.
    std::vector<RewardInfo> m_rewardInfos;

    // Opens one chest once the stars are in: pays its coins and starts the bar again at 0.
    void OpenOnce();

private:
    int m_targetStars = 5;
};
