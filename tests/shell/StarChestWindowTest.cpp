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
#include "foundation/services/GameDefines.h"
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
// The window fixture's reading of the banner's strip, for the checks below.
struct Strip : test_support::GameWindowTest {
    using GameWindowTest::BannerStrip;
};
// How much higher a dialog stands once the banner shows: centred in the room above its strip.
int Lift(const engine::Texture2D& s) { return Strip::BannerStrip(s) / 2; }
// The progress dialog's light panel in the window's middle.
bool ProgressShown(const engine::Texture2D& s) { return Near(s.GetPixel(270, 470 - Lift(s)), 255, 248, 236, 10); }
// The level-up dialog's green Done.
bool LevelUpShown(const engine::Texture2D& s) { return Near(s.GetPixel(200, 625 - Lift(s)), 41, 148, 82, 14); }
// The opened chest's violet body left of its star.
bool ChestShown(const engine::Texture2D& s) {
    const engine::Color32 p = s.GetPixel(225, 420);
    return p.b > 150 && p.b > p.r + 40 && p.g < 120;
}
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
    ASSERT_TRUE(WaitFor("1_progress", ProgressShown, 60)) << "no star progress after the win";
    ASSERT_TRUE(WaitFor("1_progress_closed", [](const engine::Texture2D& s) { return !ProgressShown(s); }, 20))
        << "the progress dialog stayed";
    ASSERT_TRUE(Close()) << "the game did not end by itself";
    ASSERT_EQ(StoredInt("Task_8_RealStars"), 1) << "the first win's star";
    EXPECT_EQ(StoredInt("Task_8_openStarChestCount"), -1) << "no chest yet";

    // The second win fills the chest: it flies in and opens; Claim shows after its delay.
    SaveGame(games[1]);
    Finish("2");
    ASSERT_FALSE(HasFatalFailure());
    // A level gained on the way: its Done goes on. Pressed whenever it shows: popping in, its light
    // panel reads as the progress dialog's before its Done stands where it is looked for.
    Shot chest;
    for (int i = 0; i < 3 && !chest; ++i) {
        const Shot shot = WaitFor("2_chest_open", [](const engine::Texture2D& s) { return LevelUpShown(s) || (Dimmed(s) && ClaimShown(s)); },
                                  60, 0.3);
        ASSERT_TRUE(shot) << "no level up nor chest after the win";
        if (!LevelUpShown(*shot)) {
            chest = shot;
            break;
        }
        ASSERT_TRUE(TapUntil(270, 625 - Lift(*shot), "2_level_done", [](const engine::Texture2D& s) { return !LevelUpShown(s); }))
            << "Done did nothing";
    }
    ASSERT_TRUE(chest) << "no chest with its Claim";
    ASSERT_TRUE(TapUntil(kClaimTapX, kClaimTapY, "3_claimed", [](const engine::Texture2D& s) { return !ClaimShown(s); }, 4, 2))
        << "Claim did nothing";
    // The slots leave one after another, the coins fly to the bar and it counts up; a picture of
    // each step.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(WaitFor("4_claim_" + std::to_string(i), [](const engine::Texture2D&) { return true; }, 2));
    const Shot gone = WaitFor("5_chest_gone", [](const engine::Texture2D& s) { return !ClaimShown(s) && !ChestShown(s); }, 20);
    ASSERT_TRUE(gone) << "the chest stayed";
    // The chain goes on: the day's goals, whose second goal the two wins finished.
    ASSERT_TRUE(Close()) << "the game did not end by itself";

    EXPECT_EQ(StoredInt("Task_8_openStarChestCount"), 1);
    EXPECT_EQ(StoredInt("Task_8_RealStars"), 0);
    // Two wins' coins, the day's goal that the second win finished, and the chest's 10 to 19.
    const int coins = StoredInt("Player_coins");
    const int paid = 2 * GameDefines::kDefaultWinCoins + 50;
    EXPECT_GE(coins, coinsBefore + paid + 10);
    EXPECT_LE(coins, coinsBefore + paid + 19);
    // The first chest's two items are the player's, new.
    EXPECT_NE(Stored("Theme_Background").find("-3"), std::string::npos) << Stored("Theme_Background");
}

}  // namespace
