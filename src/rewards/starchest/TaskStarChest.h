#pragma once
// Star progress and chests. Its popups and its reward draw come with the star chest's own work; until
// then a chest pays a few coins.
#include <algorithm>
#include <array>
#include <vector>

#include "rewards/theme/ThemeItem.h"
#include "tasks/framework/BasicTaskCreator.h"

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
    // Stars each chest needs, by the chests opened before it; the last entry holds for all later ones.
    static constexpr std::array<int, 11> kStarChestOpenRequires = {2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 9};
    // Chests opened so far (task setting "openStarChestCount").
    int openStarChestCount() const { return TasksMgr::GetTaskSettingInt(taskId, "openStarChestCount", 0, false); }
    void set_openStarChestCount(int v) { TasksMgr::SetTaskSettingInt(taskId, "openStarChestCount", v, false, true); }
    // Stars the current chest needs: the table's entry at the chests opened so far, unless a test set one.
    int targetStars() const {
        if (m_targetStars > 0) return m_targetStars;
        const int opened = std::clamp(openStarChestCount(), 0, static_cast<int>(kStarChestOpenRequires.size()) - 1);
        return kStarChestOpenRequires[static_cast<size_t>(opened)];
    }
    void set_targetStars(int v) { m_targetStars = v > 0 ? v : 1; }
    bool isStartChestFull() const { return displayedStars() == realStars(); }

    // The win that added the latest star was a daily-challenge deal.
    bool bChallenge = false;
    // What the last opened chest gave.
    std::vector<RewardInfo> m_rewardInfos;

    // Opens one chest once the stars are in: pays its coins, counts the chest and starts the bar
    // again at 0.
    void OpenOnce();

private:
    int m_targetStars = 0;
};
