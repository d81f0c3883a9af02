#pragma once
// Star progress and chests: every win adds a star until the chest is full; a full chest opens once,
// pays 10 to 19 coins in piles and sometimes one or two new theme items. It shows the progress as a
// game-win popup and opens a chest left full as a launch popup.
//
// Stored counts are read within the tables they index, since a cloud restore writes back any number:
// a negative count of chests reads as 0 and one past the table as its last entry; a negative miss
// count reads as 0, and the guarantee fires once the misses reach it or pass it.
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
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

    // Stars each chest needs, by the chests opened before it; the last entry holds for all later ones.
    static constexpr std::array<int, 11> kStarChestOpenRequires = {2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 9};
    // Tier bounds on the chests opened before, the item chance of each tier in percent, and the draw of
    // each tier that gives an item whatever the roll (misses in a row + 1).
    static constexpr std::array<int, 3> kStarChestItemRandomIndexes = {1, 5, 10};
    static constexpr std::array<int, 4> kStarChestItemRandomRates = {100, 50, 40, 30};
    static constexpr std::array<int, 4> kStarChestItemMinGuarantees = {1, 2, 3, 4};
    static constexpr int kMinCoins = 10, kMaxCoins = 19, kMinPile = 3;

    // Stars collected toward the current chest (task setting "RealStars").
    int realStars() const { return TasksMgr::GetTaskSettingInt(taskId, "RealStars", 0, false); }
    void set_realStars(int v) { TasksMgr::SetTaskSettingInt(taskId, "RealStars", v, false, true); }
    // Stars already shown on the bars before the latest win (task setting "DisplayedStars").
    int displayedStars() const { return TasksMgr::GetTaskSettingInt(taskId, "DisplayedStars", 0, false); }
    void set_displayedStars(int v) { TasksMgr::SetTaskSettingInt(taskId, "DisplayedStars", v, false, true); }
    // Chests opened so far (task setting "openStarChestCount").
    int openStarChestCount() const { return TasksMgr::GetTaskSettingInt(taskId, "openStarChestCount", 0, false); }
    void set_openStarChestCount(int v) { TasksMgr::SetTaskSettingInt(taskId, "openStarChestCount", v, false, true); }
    // Item draws missed in a row (task setting "starChestNoItemsTimes").
    int starChestNoItemsTimes() const { return TasksMgr::GetTaskSettingInt(taskId, "starChestNoItemsTimes", 0, false); }
    void set_starChestNoItemsTimes(int v) { TasksMgr::SetTaskSettingInt(taskId, "starChestNoItemsTimes", v, false, true); }
    // Set by every win, cleared when the launch popup's chest closes; nothing reads it.
    void set_isShowStarsFly(bool v) { TasksMgr::SetTaskSettingBool(taskId, "isShowStarsFly", v, false, true); }

    // Stars the current chest needs: the table's entry at the chests opened so far, unless a test set one.
    int targetStars() const {
        if (m_targetStars > 0) return m_targetStars;
        const int opened = std::min(OpenedCount(), static_cast<int>(kStarChestOpenRequires.size()) - 1);
        return kStarChestOpenRequires[static_cast<size_t>(opened)];
    }
    void set_targetStars(int v) { m_targetStars = v > 0 ? v : 1; }
    bool isStartChestFull() const { return displayedStars() == realStars(); }
    // The item tier of the chests opened so far: 0 to 3.
    int ItemTier() const;

    // The win that added the latest star was a daily-challenge deal.
    bool bChallenge = false;
    // What the last opened chest gave: the coin piles, then the items.
    std::vector<RewardInfo> m_rewardInfos;

    // Whether a daily-challenge deal is in play; the challenge task lives above this library, so the
    // wiring fills it. Unset reads as no challenge.
    static inline std::function<bool()> isPlayingChallenge;
    // Opens the shell's win reward dialog, which calls back once when it closes; filled by the wiring.
    // Unset, the flow goes on at once.
    static inline std::function<void(std::function<void()>)> showWinRewardDialog;

    void OnGameWin() override;
    // One item draw; counts the misses in a row.
    bool GetStarChestWillGetItem();
    // Opens the chest when it is full: pays its coins, draws its items, counts the chest and starts
    // the stars again at 0. Does nothing otherwise.
    void OpenOnce();
    // Opens the full chest in its dialog with no flight; when the dialog closes the shown stars catch
    // up and the callback runs.
    void ShowStarFlyToBox(std::function<void()> finishedCallback);

    bool hasAppLaunchNotificationUI() const override { return realStars() >= targetStars(); }
    bool hasBackToHomeNotificationUI() const override { return false; }
    bool hasGameWinNotificationUI() const override { return true; }
    void ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) override;
    void ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) override;
    void ShowGameWinNotificationUI(TaskProcessFinishedCallback callback) override;

private:
    int OpenedCount() const { return std::max(openStarChestCount(), 0); }
    int m_targetStars = 0;
};
