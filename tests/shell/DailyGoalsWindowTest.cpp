// The daily goals in the built game's real window, on an X server of the test's own. A prepared
// profile is one win short of the day's first goal and one move short of winning its saved deal: a tap
// wins it, the win chain's goals dialog claims with its chest (Done tapped), and the balance grows by
// the win and the chest. A second run opens the developer page, whose goal button shows one goal of
// three and opens the dialog with the stamped row. Screenshots are kept in the test output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cardgame/spider/SpiderTestUtil.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "shell/GameMgr.h"
#include "support/GameWindow.h"
#include "tasks/TaskDailyGoals.h"
#include "tasks/framework/TasksMgr.h"

namespace {

using test_support::Sleep;

constexpr int kStartCoins = 1000;

class DailyGoalsWindowTest : public test_support::GameWindowTest {
protected:
    DailyGoalsWindowTest() : GameWindowTest("spider_goals_window_", "goals_window_") {}
    void TearDown() override {
        // Ended as the window's close button does, so that its store is written.
        Close();
        UseStore(ownData.value_or(""));
        GameWindowTest::TearDown();
    }
    // Points this process's store at a data folder.
    static void UseStore(const std::string& folder) {
        // First: the resets below may open the store again.
        setenv("SPIDER_DATA_DIR", folder.c_str(), 1);
        engine::PlayerPrefs::CloseForTests();
        PlayerPrefsMgr::ResetForTests();
        DataMgr::S().Reset();
    }
    // The profile: coins, the day's goals with "win games" one win short, and a saved deal that the
    // ace of spades' move onto the two wins.
    void Prepare() {
        UseStore(data.string());
        DataMgr::S().player().set_coins(kStartCoins);
        PlayerPrefsMgr::SetString("Task_5_Progress", "1-2-0,2-0-0,3-0-0", true);
        PlayerPrefsMgr::SetInt("Task_5_Day", TaskDailyGoals::TodayStamp(), true);
        SpiderTest::Position position;
        position.Column(0, "KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S").Column(1, "AS").CollectRest();
        engine::PlayerPrefs::SetString(GameMgr::Key("Save"), position.SavedGame());
        PlayerPrefsMgr::Save(true);
        engine::PlayerPrefs::Save();
        UseStore(ownData.value_or(""));
    }
    // What the game stored, read after it ended.
    int StoredCoins() {
        UseStore(data.string());
        const int coins = DataMgr::S().player().coins();
        const std::string progress = PlayerPrefsMgr::GetString("Task_5_Progress", "");
        storedProgress = progress;
        UseStore(ownData.value_or(""));
        return coins;
    }
    static bool Near(engine::Color32 p, int r, int g, int b) {
        return std::abs(p.r - r) < 14 && std::abs(p.g - g) < 14 && std::abs(p.b - b) < 14;
    }

    std::string storedProgress;
};

TEST_F(DailyGoalsWindowTest, AWinClaimsTheGoalWithItsChestAndTheGoalButtonShowsTheStampedRow) {
    Prepare();
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    // The first run's logo wait, the scenes, the saved deal resumed and the offer to finish it (its
    // dark panel at the bottom).
    ASSERT_TRUE(WaitFor("resumed", [](const engine::Texture2D& s) { return Near(s.GetPixel(30, 740), 20, 31, 51); }, 30))
        << "no offer to finish the game";
    // "Finish the game automatically?": OK.
    ASSERT_EQ(Tap(-170, -700), 0);

    // The win chain's goals dialog claims "win games": the stamp, the tokens, the bar, then the chest
    // popup, whose grey Done shows a second after it opens.
    auto doneShown = [](const engine::Texture2D& shot) { return Near(shot.GetPixel(kWidth / 2, kHeight / 2 + 185), 141, 141, 148); };
    const bool popup = WaitFor("claiming", doneShown, 30) != nullptr;
    ASSERT_TRUE(popup) << "no chest popup with its Done button";
    ASSERT_TRUE(Screenshot("chest"));
    // On a loaded machine a frame can swallow a short press: tap again while Done still shows.
    std::shared_ptr<engine::Texture2D> after;
    for (int attempt = 0; attempt < 3; ++attempt) {
        ASSERT_EQ(Tap(0, -370), 0);
        Sleep(1);
        ASSERT_TRUE(Screenshot("chest_done"));
        after = WaitFor("after_claim", [&](const engine::Texture2D& s) { return !doneShown(s); }, 4);
        if (after) break;
    }
    ASSERT_TRUE(after) << "the chest popup closed on Done";
    Close();
    EXPECT_EQ(StoredCoins(), kStartCoins + GameDefines::kDefaultWinCoins + GameDefines::kDefaultDailyGoalBaseReward)
        << "the win and chest 1";
    EXPECT_EQ(storedProgress, "1-3-1,2-0-0,3-1-0");

    // The goal button shows one of three and opens the dialog with the stamped row.
    Launch({"--dialogs"});
    ASSERT_FALSE(FindGameWindow().empty());
    // The goal button's cream list below the harness's buttons.
    ASSERT_TRUE(WaitFor("goal_button", [](const engine::Texture2D& s) { return Near(s.GetPixel(kWidth / 2 - 10, 800), 251, 241, 224); }, 20))
        << "no goal button";
    ASSERT_EQ(Tap(0, -700), 0);
    // The stamp's red ring on the first row, where the Go button stands on the others.
    const int sx = kWidth / 2 + 335 * kWidth / 1080, sy = kHeight / 2 - (-200 + 240) * kHeight / 1920;
    auto stamped = [&](const engine::Texture2D& s) {
        int red = 0;
        for (int y = sy - 35; y <= sy + 35; ++y)
            for (int x = sx - 35; x <= sx + 35; ++x) {
                const engine::Color32 p = s.GetPixel(x, y);
                red += p.r > 180 && p.g < 110 && p.b < 110;
            }
        return red > 60;
    };
    EXPECT_TRUE(WaitFor("stamped_row", stamped, kDeadline)) << "the first row carries the stamp";
}

}  // namespace
