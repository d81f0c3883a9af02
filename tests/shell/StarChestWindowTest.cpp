// The star chest in the built game's real window, on an X server of the test's own: two scripted
// one-suit deals, each a saved game the play driver brought to where it finishes by itself. The first
// win's star flies to 1 of 2; the second fills the chest, which flies in from the progress dialog and
// opens; Claim sends its rewards away (the coins to the coin bar, the theme items to the theme button
// where the page has one) and the win chain goes on. A screenshot of each step is kept in the test
// output; the store afterwards holds one chest opened, its coins and its new items. Skipped, saying
// why, where Xvfb, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/DataMgr.h"
#include "cardgame/spider/PlayDriver.h"
#include "cardgame/spider/Round.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "shell/GameMgr.h"
#include "support/GameWindow.h"

namespace {

using CardGame::Spider::Round;
using Shot = std::shared_ptr<engine::Texture2D>;

// Window pixels (540 x 960): the finish offer's panel and its OK, the chest dialog's grey Claim left of
// its caption.
constexpr int kOfferX = 30, kOfferY = 740, kOkX = 185, kOkY = 830;
constexpr int kClaimX = 190, kClaimY = 760, kClaimTapX = 270, kClaimTapY = 775;

bool Near(engine::Color32 p, int r, int g, int b, int tolerance = 14) {
    return std::abs(p.r - r) < tolerance && std::abs(p.g - g) < tolerance && std::abs(p.b - b) < tolerance;
}
bool Offer(const engine::Texture2D& s) { return Near(s.GetPixel(kOfferX, kOfferY), 20, 31, 51); }
bool ClaimShown(const engine::Texture2D& s) { return Near(s.GetPixel(kClaimX, kClaimY), 140, 140, 148, 12); }
// The result dialog's light panel in the window's middle.
bool ResultShown(const engine::Texture2D& s) { return Near(s.GetPixel(270, 480), 255, 248, 236, 10); }
// The chest dialog's mask darkens the screen's edges.
bool Dimmed(const engine::Texture2D& s) {
    const engine::Color32 a = s.GetPixel(10, 300), b = s.GetPixel(530, 300);
    return a.r + a.g + a.b < 90 && b.r + b.g + b.b < 90;
}

class StarChestWindowTest : public test_support::GameWindowTest {
protected:
    StarChestWindowTest() : GameWindowTest("spider_star_chest_window_", "star_chest_window_") { waitByClock = true; }
    void TearDown() override {
        Close();
        if (!data.empty()) UseStore(ownData);
        GameWindowTest::TearDown();
    }
    // The saved games of the first two seeds that the driver brings to their end.
    static std::vector<std::string> FinishingGames() {
        std::vector<std::string> games;
        for (int seed = 1; seed < 80 && games.size() < 2; ++seed) {
            Round round;
            round.InitByDatas(CardGame::DataMgr::DealFromSeed(seed), CardGame::Spider::GameMode::OneSuit);
            CardGame::Spider::PlayDriver driver(round);
            while (round.status() == Round::Status::Playing && driver.Step()) {
            }
            if (round.status() == Round::Status::Autocompletable) games.push_back(round.jsonString());
        }
        return games;
    }
    void SaveGame(const std::string& game) {
        UseStore(data.string());
        PlayerPrefsMgr::SetString(GameMgr::Key("Save"), game, true);
        PlayerPrefsMgr::Save(true);
        engine::PlayerPrefs::Save();
        UseStore(ownData);
    }
    int StoredInt(const std::string& key) {
        UseStore(data.string());
        const int value = PlayerPrefsMgr::GetInt(key, -1);
        UseStore(ownData);
        return value;
    }
    std::string Stored(const std::string& key) {
        UseStore(data.string());
        const std::string value = PlayerPrefsMgr::GetString(key, "");
        UseStore(ownData);
        return value;
    }
    // Resumes the saved game and plays it out with the offer's OK.
    void Finish(const std::string& step) {
        Launch();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
        ASSERT_TRUE(WaitFor(step + "_resumed", Offer, 40)) << "no offer to finish the game";
        ASSERT_TRUE(TapUntil(kOkX, kOkY, step + "_finishing", [](const engine::Texture2D& s) { return !Offer(s); })) << "OK did nothing";
    }
};

TEST_F(StarChestWindowTest, TwoWinsFillTheFirstChestAndClaimSendsItsRewardsAway) {
    UseStore(data.string());
    WritePastGuidesProfile();
    const int coinsBefore = PlayerPrefsMgr::GetInt("Player_coins", -1);
    UseStore(ownData);
    const std::vector<std::string> games = FinishingGames();
    ASSERT_EQ(games.size(), 2u) << "no two seeds the driver brings to their finish";

    // The first win: the progress dialog's star flies to 1 of 2 and it closes by itself; the chain
    // goes on to the result, whose panel covers the middle.
    SaveGame(games[0]);
    Finish("1");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitFor("1_result", ResultShown, 60)) << "the chain did not reach the result";
    ASSERT_TRUE(Close()) << "the game did not end by itself";
    ASSERT_EQ(StoredInt("Task_8_RealStars"), 1) << "the first win's star";
    EXPECT_EQ(StoredInt("Task_8_openStarChestCount"), -1) << "no chest yet";

    // The second win fills the chest: it flies in and opens; Claim shows after its delay.
    SaveGame(games[1]);
    Finish("2");
    ASSERT_FALSE(HasFatalFailure());
    const Shot chest = WaitFor("2_chest_open", [](const engine::Texture2D& s) { return Dimmed(s) && ClaimShown(s); }, 60, 0.3);
    ASSERT_TRUE(chest) << "no chest with its Claim";
    ASSERT_TRUE(TapUntil(kClaimTapX, kClaimTapY, "3_claimed", [](const engine::Texture2D& s) { return !ClaimShown(s); }, 4, 2))
        << "Claim did nothing";
    // The slots leave one after another, the coins fly to the bar and it counts up.
    int frames = 0;
    WaitFor("4_claiming", [&](const engine::Texture2D&) { return ++frames >= 6; }, 10, 0.2);
    const Shot gone = WaitFor("5_chest_gone", [](const engine::Texture2D& s) { return !Dimmed(s); }, 20);
    ASSERT_TRUE(gone) << "the chest stayed";
    ASSERT_TRUE(WaitFor("6_result", ResultShown, 60)) << "the chain did not go on to the result";
    ASSERT_TRUE(Close()) << "the game did not end by itself";

    EXPECT_EQ(StoredInt("Task_8_openStarChestCount"), 1);
    EXPECT_EQ(StoredInt("Task_8_RealStars"), 0);
    // Two wins' coins and the chest's 10 to 19.
    const int coins = StoredInt("Player_coins");
    const int wins = 2 * 25;
    EXPECT_GE(coins, coinsBefore + wins + 10);
    EXPECT_LE(coins, coinsBefore + wins + 19);
}

}  // namespace
