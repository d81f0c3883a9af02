// The star chest's model: stars per chest, the win's star, the item draw over seeded rolls, and what
// one opening pays, over stored counts a cloud restore may write back.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "rewards/starchest/TaskStarChest.h"
#include "rewards/theme/ThemeTestSupport.h"
#include "tasks/framework/TasksMgr.h"

namespace {

using theme_test::ThemeFixture;

// Tests the star chest's rules on a task object of its own, with no dialog involved. Each test
// writes the stored counts through the setters, triggers a win, a draw or an opening, and reads
// the result back from the task, the settings or the player's coins. Random draws are seeded and
// repeated over many seeds, so the checks are limits that hold for every roll rather than exact
// outcomes.
class StarChestModel : public ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        savedChallenge = TaskStarChest::isPlayingChallenge;
    }
    void TearDown() override {
        // The win test's hook refers to one of its local variables, so it must be gone before
        // another test calls it.
        TaskStarChest::isPlayingChallenge = savedChallenge;
        ThemeFixture::TearDown();
    }
    // Reads the setting itself, past the task's getters; -99 marks one that was never written.
    static int Stored(const char* name) { return TasksMgr::GetTaskSettingInt(TaskID::StarChest, name, -99, false); }

    TaskStarChest task;
    std::function<bool()> savedChallenge;
};

TEST_F(StarChestModel, EachChestNeedsTheStarsOfItsPlaceAndAStoredCountReadsWithinTheTable) {
    const std::vector<int> expected{2, 3, 4, 5, 5, 6, 6, 7, 7, 8, 9, 9, 9};
    // The last three entries are all 9: from the eleventh chest on the need no longer grows.
    for (int opened = 0; opened < static_cast<int>(expected.size()); ++opened) {
        task.set_openStarChestCount(opened);
        EXPECT_EQ(task.targetStars(), expected[static_cast<size_t>(opened)]) << opened << " opened";
    }
    // The smallest int is written as a subtraction because 2147483648 does not fit an int as a
    // literal.
    for (const int stored : {-3, -2147483647 - 1}) {
        task.set_openStarChestCount(stored);
        EXPECT_EQ(task.targetStars(), 2) << stored;
        EXPECT_EQ(task.ItemTier(), 0) << stored;
    }
    // The largest int must neither read past the end of the table nor overflow: it gives the last
    // entry and the highest tier.
    task.set_openStarChestCount(2147483647);
    EXPECT_EQ(task.targetStars(), 9);
    EXPECT_EQ(task.ItemTier(), 3);
}

TEST_F(StarChestModel, AWinAddsAStarUntilTheChestIsFullAndAlwaysMarksTheFlight) {
    bool challenge = true;
    TaskStarChest::isPlayingChallenge = [&] { return challenge; };
    task.OnGameWin();
    EXPECT_EQ(task.realStars(), 1);
    // The displayed count stays one behind the real one, which leaves the new star to fly in: 1
    // and 0 after the first win, 2 and 1 after the second.
    EXPECT_EQ(task.displayedStars(), 0);
    EXPECT_TRUE(task.bChallenge);
    EXPECT_EQ(Stored("isShowStarsFly"), 1);

    challenge = false;
    // Cleared before the win, so the stored 1 below can only come from OnGameWin.
    task.set_isShowStarsFly(false);
    task.OnGameWin();
    EXPECT_EQ(task.realStars(), 2);
    EXPECT_EQ(task.displayedStars(), 1);
    EXPECT_FALSE(task.bChallenge);
    EXPECT_EQ(Stored("isShowStarsFly"), 1);
    EXPECT_TRUE(task.hasAppLaunchNotificationUI()) << "a full chest waits for the launch popup";

    // Full: no star, the challenge mark stays that of the last star, the flight is marked again.
    challenge = true;
    task.set_isShowStarsFly(false);
    task.OnGameWin();
    EXPECT_EQ(task.realStars(), 2);
    EXPECT_EQ(task.displayedStars(), 1);
    EXPECT_FALSE(task.bChallenge);
    EXPECT_EQ(Stored("isShowStarsFly"), 1);
    EXPECT_TRUE(task.hasGameWinNotificationUI());
    EXPECT_FALSE(task.hasBackToHomeNotificationUI());
}

// Runs of misses over many seeded draws: never longer than the tier allows, and a run that reaches
// it is followed by an item.
TEST_F(StarChestModel, TheDrawGivesAnItemByChanceOrOnceTheMissesReachTheTiersGuarantee) {
    struct Case {
        int opened;
        int missesBefore;
        int longestRun;  // of misses in a row, the stored ones included
    };
    // The cases sit at the tiers' edges: up to 1 opened no miss is allowed, from 2 to 5 one, from
    // 6 to 10 two, from 11 on three. Some start with misses already stored, one with more than its
    // tier allows and one with a negative count.
    for (const Case c : {Case{0, 0, 0}, Case{1, 5, 0}, Case{2, 0, 1}, Case{5, 1, 1}, Case{6, 0, 2}, Case{10, 2, 2},
                         Case{11, 0, 3}, Case{400, 3, 3}, Case{11, -7, 3}}) {
        SCOPED_TRACE("opened " + std::to_string(c.opened) + ", misses before " + std::to_string(c.missesBefore));
        task.set_openStarChestCount(c.opened);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            engine::Random::InitState(seed);
            task.set_starChestNoItemsTimes(c.missesBefore);
            // A negative stored count works as none, so -7 followed by a miss must store 1. The
            // longest run starts at 0, so misses stored before the first draw count only if that
            // draw misses too.
            int run = std::max(c.missesBefore, 0), longest = 0, items = 0;
            for (int draw = 0; draw < 60; ++draw) {
                const bool item = task.GetStarChestWillGetItem();
                // Looks at the run before this draw. With a limit of 2, two misses make the run 2,
                // the third draw must give an item, and the run goes back to 0.
                if (run >= c.longestRun) {
                    ASSERT_TRUE(item) << "seed " << seed << ", draw " << draw << " after " << run << " misses";
                }
                run = item ? 0 : run + 1;
                longest = std::max(longest, run);
                items += item ? 1 : 0;
                ASSERT_EQ(task.starChestNoItemsTimes(), run);
            }
            EXPECT_LE(longest, c.longestRun);
            // With a limit of 0 each draw gives an item, so only the other tiers can be expected
            // to miss.
            if (c.longestRun > 0) {
                EXPECT_LT(items, 60) << "a tier below 100 % misses now and then";
            }
        }
    }
    // A restored count far past the guarantee gives an item at once, whatever the roll.
    task.set_openStarChestCount(11);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        task.set_starChestNoItemsTimes(1000);
        EXPECT_TRUE(task.GetStarChestWillGetItem()) << seed;
        EXPECT_EQ(task.starChestNoItemsTimes(), 0);
    }
}

TEST_F(StarChestModel, OpeningPaysPilesOfAtLeastThreeBesideTheItemsTheStoreHasLeft) {
    struct Case {
        const char* name;
        int backgrounds, effects, backs;  // looks of each kind; all but the first are locked
        int opened;
        // Piles and items fill three slots together, so each item the store cannot give becomes a
        // pile. The second chest gives one item although nine looks are locked.
        size_t piles, items;
    };
    for (const Case c : {Case{"first chest, two locked", 2, 2, 1, 0, 1, 2}, Case{"first chest, one locked", 2, 1, 1, 0, 2, 1},
                         Case{"first chest, none locked", 1, 1, 1, 0, 3, 0}, Case{"second chest, many locked", 4, 4, 4, 1, 2, 1}}) {
        SCOPED_TRACE(c.name);
        for (uint32_t seed = 1; seed <= 25; ++seed) {
            // An opening changes the status of the items it gives, so each seed needs a fresh
            // store to have the same looks locked.
            FreshStore::Wipe();
            SetLooks(Ids("t", c.backgrounds), Ids("e", c.effects), {"w"}, {"f"}, Ids("b", c.backs));
            Defines().themeBackgroundInfo.orders = Ids("t", c.backgrounds);
            Defines().themeEffectInfo.orders = Ids("e", c.effects);
            Defines().themeCardBackInfo.orders = Ids("b", c.backs);
            Reload();
            // Seeded after the store is built, so the rolls of the opening start right at the
            // seed.
            engine::Random::InitState(seed);
            task.set_openStarChestCount(c.opened);
            // Exactly full, whatever the number of stars this chest needs.
            task.set_realStars(task.targetStars());
            task.set_displayedStars(task.targetStars());
            DataMgr::S().player().set_coins(100);

            task.OpenOnce();
            std::vector<int> piles;
            std::vector<ThemeItem*> items;
            for (const auto& r : task.m_rewardInfos) {
                if (r.rewardType == TaskStarChest::RewardType::Coin) {
                    ASSERT_TRUE(items.empty()) << "the piles come first";
                    piles.push_back(r.coins);
                } else {
                    ASSERT_NE(r.item, nullptr);
                    // A given item is marked as new, neither locked any more nor chosen yet.
                    EXPECT_EQ(r.item->status, ThemeItem::ItemStatus::NewAvailable);
                    items.push_back(r.item);
                }
            }
            ASSERT_EQ(piles.size(), c.piles) << "seed " << seed;
            ASSERT_EQ(items.size(), c.items) << "seed " << seed;
            for (int pile : piles) EXPECT_GE(pile, 3);
            const int sum = std::accumulate(piles.begin(), piles.end(), 0);
            EXPECT_GE(sum, 10);
            EXPECT_LE(sum, 19);
            // The full sum is paid by OpenOnce itself; a dialog that shows the piles later must
            // not pay them again.
            EXPECT_EQ(DataMgr::S().player().coins(), 100 + sum) << "the coins reach the balance at the opening";
            EXPECT_EQ(task.realStars(), 0);
            EXPECT_EQ(task.displayedStars(), 0);
            EXPECT_EQ(task.openStarChestCount(), c.opened + 1);
        }
    }
}

TEST_F(StarChestModel, AChestShortOfStarsDoesNotOpen) {
    // The first chest needs two stars. With one, OpenOnce has to leave rewards, coins, stars and
    // count untouched.
    task.set_realStars(1);
    DataMgr::S().player().set_coins(5);
    task.OpenOnce();
    EXPECT_TRUE(task.m_rewardInfos.empty());
    EXPECT_EQ(DataMgr::S().player().coins(), 5);
    EXPECT_EQ(task.realStars(), 1);
    EXPECT_EQ(task.openStarChestCount(), 0);
    EXPECT_FALSE(task.hasAppLaunchNotificationUI());
}

}  // namespace
