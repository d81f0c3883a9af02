/*
 * Counts stars from wins, opens full chests and passes control to the dialogs that show the
 * result. OnGameWin raises the stored stars up to the target; OpenOnce draws and pays the rewards,
 * then resets the stars. ShowStarFlyToBox calls OpenOnce before showing StarChestDialog, so the
 * rewards are already booked when the dialog appears. The notification methods store their
 * callback and hand it on to the flow that will run it.
 */
#include "rewards/starchest/TaskStarChest.h"

#include <atomic>

#include "engine/core/Random.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/UnsetHook.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "rewards/starchest/StarChestDialog.h"
#include "rewards/theme/Theme.h"

// The bounds are inclusive: 0 or 1 opened chests give tier 0, 2 to 5 tier 1, 6 to 10 tier 2 and
// more than 10 tier 3. The result therefore fits the four-entry tables.
int TaskStarChest::ItemTier() const {
    const int opened = OpenedCount();
    for (size_t i = 0; i < kStarChestItemRandomIndexes.size(); ++i)
        if (opened <= kStarChestItemRandomIndexes[i]) return static_cast<int>(i);
    return static_cast<int>(kStarChestItemRandomIndexes.size());
}

void TaskStarChest::OnGameWin() {
    if (realStars() < targetStars()) {
        // Copies the old count before it is raised: going from 2 to 3 stars leaves 2 displayed and
        // 3 real.
        set_displayedStars(realStars());
        set_realStars(realStars() + 1);
        static std::atomic_flag told = ATOMIC_FLAG_INIT;
        if (!isPlayingChallenge) Tessel::LogUnsetHookOnce(told, "TaskStarChest::isPlayingChallenge is not set");
        bChallenge = isPlayingChallenge && isPlayingChallenge();
    }
    set_isShowStarsFly(true);
}

bool TaskStarChest::GetStarChestWillGetItem() {
    const auto tier = static_cast<size_t>(ItemTier());
    if (engine::Random::Range(0, 100) < kStarChestItemRandomRates[tier]) {
        set_starChestNoItemsTimes(0);
        return true;
    }
    const int misses = Tessel::SaturatingAdd(std::max(starChestNoItemsTimes(), 0), 1);
    // In tier 1 a first miss stores 1 and gives nothing; a second miss in a row reaches 2 and
    // gives an item.
    if (misses >= kStarChestItemMinGuarantees[tier]) {
        set_starChestNoItemsTimes(0);
        return true;
    }
    set_starChestNoItemsTimes(misses);
    return false;
}

void TaskStarChest::OpenOnce() {
    if (realStars() < targetStars()) return;
    const int coins = engine::Random::Range(kMinCoins, kMaxCoins + 1);
    Theme& theme = DataMgr::S().theme();
    // The generator owns the item and marks it new.
    ThemeItem* first = GetStarChestWillGetItem() ? theme.GeneratorNewBagItem() : nullptr;
    ThemeItem* second = nullptr;
    // Only the first chest draws twice. Tier 0 has a 100 percent chance, so both draws succeed
    // and, if the generator returns two items, one coin pile remains.
    if (OpenedCount() == 0 && GetStarChestWillGetItem()) second = theme.GeneratorNewBagItem();
    const int piles = 3 - (first ? 1 : 0) - (second ? 1 : 0);

    std::vector<int> split(static_cast<size_t>(piles), kMinPile);
    // Deals out the coins above the minimum one by one, so the piles add up to the total. With 14
    // coins and 3 piles, each starts at 3 and the other 5 are spread at random. Three minimum
    // piles take 9, below the smallest total of 10.
    for (int left = coins - kMinPile * piles; left > 0; --left)
        ++split[static_cast<size_t>(engine::Random::Range(0, piles))];
    m_rewardInfos.clear();
    for (int pile : split) m_rewardInfos.push_back({RewardType::Coin, pile, nullptr});
    for (ThemeItem* item : {first, second})
        if (item) m_rewardInfos.push_back({RewardType::ThemeItem, 0, item});

    Player& player = DataMgr::S().player();
    player.AddCoins(coins);
    set_realStars(0);
    set_displayedStars(0);
    // Raised last, because the draws above depend on the count before this chest.
    set_openStarChestCount(Tessel::SaturatingAdd(OpenedCount(), 1));
}

void TaskStarChest::ShowStarFlyToBox(std::function<void()> finishedCallback) {
    OpenOnce();
    StarChestDialog::Show(engine::Vector3::zero(), [finishedCallback = std::move(finishedCallback)] {
        if (TaskStarChest* task = S()) {
            task->set_displayedStars(task->realStars());
            task->set_isShowStarsFly(false);
        }
        if (finishedCallback) finishedCallback();
    });
}

void TaskStarChest::ShowAppLaunchNotificationUI(TaskProcessFinishedCallback callback) {
    // Copied here first, since the next line moves the callback away.
    showAppLaunchNotificationUICallback = callback;
    ShowStarFlyToBox(std::move(callback));
}

void TaskStarChest::ShowBackToHomeNotificationUI(TaskProcessFinishedCallback callback) {
    showBackToHomeNotificationUICallback = callback;
    ShowStarFlyToBox(std::move(callback));
}

void TaskStarChest::ShowGameWinNotificationUI(TaskProcessFinishedCallback callback) {
    showGameWinNotificationUICallback = callback;
    static std::atomic_flag told = ATOMIC_FLAG_INIT;
    if (!showWinRewardDialog) {
        Tessel::LogUnsetHookOnce(told, "TaskStarChest::showWinRewardDialog is not set");
        if (callback) callback();
        return;
    }
    showWinRewardDialog(std::move(callback));
}
