// The star chest's five stored settings ("Task_8_RealStars", "Task_8_DisplayedStars",
// "Task_8_openStarChestCount", "Task_8_starChestNoItemsTimes", "Task_8_isShowStarsFly") as the task
// reads them, whatever number a restore wrote back. Any number gives a chest within its tables: the
// stars it needs are an entry of the table, the draw's tier one of the four, and a run of misses never
// passes the tier's guarantee; a win adds at most one star and never past a full chest; an opening
// pays piles of at least 3 that sum to 10 to 19 beside at most two items, into the balance, and
// starts the stars again at 0 with one more chest counted.
//
// Input, one field a line: the five stored numbers (an empty field leaves the key unset) and the
// actions to take (w win, o open, d draw).
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "cardgame/DataMgr.h"
#include "engine/core/Random.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/ThemeCatalogue.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "rewards/starchest/TaskStarChest.h"

namespace {

const char* const kKeys[] = {"Task_8_RealStars", "Task_8_DisplayedStars", "Task_8_openStarChestCount",
                             "Task_8_starChestNoItemsTimes", "Task_8_isShowStarsFly"};

// The authored catalogue's looks, so the theme store has items to give.
void SetLooks()
{
    const ThemeCatalogue& c = ThemeCatalogue::Builtin();
    CardGame::CardGameDefines d;
    auto fill = [](auto& list, const std::vector<std::string>& ids) {
        for (const std::string& id : ids)
            list.emplace_back().id = id;
    };
    fill(d.tableThemes, c.themeBackgroundInfo.orders);
    fill(d.effectThemes, c.themeEffectInfo.orders);
    fill(d.winAnimationThemes, c.themeWinAnimationInfo.orders);
    fill(d.cardFaces, c.themeCardFaceInfo.orders);
    fill(d.cardBacks, c.themeCardBackInfo.orders);
    CardGame::DataMgr::S().set_cardGameDefines(std::move(d));
}

void RequireWithinTables(const TaskStarChest& task, const std::string& when)
{
    const auto& table = TaskStarChest::kStarChestOpenRequires;
    fuzz::Require(std::find(table.begin(), table.end(), task.targetStars()) != table.end(),
                  "the chest needs " + std::to_string(task.targetStars()) + " stars " + when);
    fuzz::Require(task.ItemTier() >= 0 && task.ItemTier() <= 3, "the item tier is " + std::to_string(task.ItemTier()) + " " + when);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<std::string> f = fuzz::Fields(data, size, 6);
    fuzz::FreshStore(2024, 5, 10);
    const fuzz::DeviceRun device;
    for (size_t i = 0; i < 5; ++i)
        if (!f[i].empty())
            PlayerPrefsMgr::SetInt(kKeys[i], fuzz::IntField(f[i]), false);
    SetLooks();
    DataMgr::S().Reset();
    engine::Random::InitState(static_cast<uint32_t>(size));
    TaskStarChest::isPlayingChallenge = [] { return false; };

    TaskStarChest task;
    RequireWithinTables(task, "at the start");
    for (size_t i = 0; i < f[5].size() && i < 32; ++i) {
        switch (f[5][i]) {
        case 'w': {
            const int before = task.realStars(), target = task.targetStars();
            task.OnGameWin();
            const int after = task.realStars();
            fuzz::Require(after == (before < target ? before + 1 : before), "a win took the stars from " +
                                                                                std::to_string(before) + " to " + std::to_string(after));
            fuzz::Require(PlayerPrefsMgr::GetInt("Task_8_isShowStarsFly") == 1, "a win does not mark the flight");
            break;
        }
        case 'o': {
            const bool full = task.realStars() >= task.targetStars();
            const int coins = DataMgr::S().player().coins(), opened = std::max(task.openStarChestCount(), 0);
            task.m_rewardInfos.clear();
            task.OpenOnce();
            if (!full) {
                fuzz::Require(task.m_rewardInfos.empty() && DataMgr::S().player().coins() == coins, "a chest short of stars opened");
                break;
            }
            int sum = 0, piles = 0, items = 0;
            for (const auto& r : task.m_rewardInfos) {
                if (r.rewardType == TaskStarChest::RewardType::Coin) {
                    fuzz::Require(r.coins >= 3, "a pile of " + std::to_string(r.coins));
                    sum += r.coins;
                    ++piles;
                } else {
                    fuzz::Require(r.item != nullptr, "an item reward without an item");
                    ++items;
                }
            }
            fuzz::Require(piles + items == 3 && items <= 2 && sum >= 10 && sum <= 19,
                          std::to_string(piles) + " piles of " + std::to_string(sum) + " beside " + std::to_string(items) + " items");
            fuzz::Require(DataMgr::S().player().coins() == std::min<int64_t>(int64_t{coins} + sum, 2147483647), "the balance did not grow by the chest's coins");
            fuzz::Require(task.realStars() == 0 && task.displayedStars() == 0, "an opened chest kept its stars");
            fuzz::Require(task.openStarChestCount() == std::min<int64_t>(int64_t{opened} + 1, 2147483647), "an opening counted other than one chest");
            break;
        }
        case 'd': {
            const int misses = std::max(task.starChestNoItemsTimes(), 0);
            const int guarantee = TaskStarChest::kStarChestItemMinGuarantees[static_cast<size_t>(task.ItemTier())];
            const bool item = task.GetStarChestWillGetItem();
            fuzz::Require(item || misses + 1 < guarantee, "a draw after " + std::to_string(misses) + " misses gave nothing");
            fuzz::Require(task.starChestNoItemsTimes() == (item ? 0 : misses + 1), "the miss count did not follow the draw");
            break;
        }
        default: continue;
        }
        RequireWithinTables(task, std::string("after action ") + f[5][i]);
    }
    return 0;
}
