// The built game in a 1920 x 1080 window on an X screen of that size, through a win with an ad: a
// saved one-suit game the play driver brought to where it finishes by itself is resumed, played out,
// and the win chain runs; the stand-in ad that follows the result fits the window, the back key
// (Escape) closes it and the game goes on to the next deal with the win's coins kept. A screenshot of
// each step is kept in the test output. Skipped, saying why, where Xvfb, xdotool or ImageMagick's
// import cannot run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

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

constexpr int kW = 1920, kH = 1080;

bool Near(engine::Color32 p, int r, int g, int b, int tolerance = 14) {
    return std::abs(p.r - r) < tolerance && std::abs(p.g - g) < tolerance && std::abs(p.b - b) < tolerance;
}

// Pixels (every fourth one each way) near a colour.
int Count(const engine::Texture2D& s, int r, int g, int b, int x0 = 0, int y0 = 0, int x1 = kW, int y1 = kH,
          int tolerance = 14) {
    int n = 0;
    for (int y = y0; y < y1; y += 4)
        for (int x = x0; x < x1; x += 4) n += Near(s.GetPixel(x, y), r, g, b, tolerance);
    return n;
}

// The stand-in ad: its backdrop, and its red stripe and grey Close button wholly inside the window.
[[maybe_unused]] bool AdShown(const engine::Texture2D& s) { return Count(s, 41, 26, 77) > 20000; }
[[maybe_unused]] bool AdFits(const engine::Texture2D& s) {
    // The stripe's band and the button's band lie between the top and bottom rows, which are backdrop.
    bool stripe = false, close = false;
    for (int y = 4; y < kH - 4; y += 2) {
        stripe = stripe || Near(s.GetPixel(kW / 2 + 300, y), 230, 51, 89);
        close = close || Near(s.GetPixel(kW / 2, y), 89, 89, 115);
    }
    return stripe && close && Near(s.GetPixel(kW / 2, 1), 41, 26, 77) && Near(s.GetPixel(kW / 2, kH - 2), 41, 26, 77);
}

class LandscapeWindowTest : public test_support::GameWindowTest {
protected:
    LandscapeWindowTest() : GameWindowTest("spider_landscape_window_", "landscape_window_") {
        windowWidth = kW;
        windowHeight = kH;
        screen = "1920x1080x24";
        waitByClock = true;
    }
    void TearDown() override {
        Close();
        if (!data.empty()) UseStore(ownData);
        GameWindowTest::TearDown();
    }
    void LaunchGame() {
        GameWindowTest::Launch();
        if (HasFatalFailure()) return;
        ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    }
    int Key(const std::string& key) { return RunTool({"xdotool", "key", "--window", id, key}); }
    int StoredInt(const std::string& key) {
        UseStore(data.string());
        const int value = PlayerPrefsMgr::GetInt(key, -1);
        UseStore(ownData);
        return value;
    }
};

TEST_F(LandscapeWindowTest, AWinWithAnAdFitsTheWindowAndTheBackKeyClosesTheAd) {
    // A past-guides player with a saved one-suit game the driver brought to its self-finishing end.
    UseStore(data.string());
    WritePastGuidesProfile();
    bool saved = false;
    for (int seed = 1; seed < 60 && !saved; ++seed) {
        Round round;
        round.InitByDatas(CardGame::DataMgr::DealFromSeed(seed), CardGame::Spider::GameMode::OneSuit);
        CardGame::Spider::PlayDriver driver(round);
        while (round.status() == Round::Status::Playing && driver.Step()) {
        }
        if (round.status() != Round::Status::Autocompletable) continue;
        PlayerPrefsMgr::SetString(GameMgr::Key("Save"), round.jsonString(), true);
        saved = true;
    }
    PlayerPrefsMgr::Save(true);
    engine::PlayerPrefs::Save();
    const int coinsBefore = PlayerPrefsMgr::GetInt("Player_coins", -1);
    UseStore(ownData);
    ASSERT_TRUE(saved) << "no seed the driver brings to its finish";

    LaunchGame();
    ASSERT_FALSE(HasFatalFailure());
    const Shot resumed = WaitFor("1_resumed", [](const engine::Texture2D& s) { return Count(s, 20, 31, 51) > 3000; }, 40);
    ASSERT_TRUE(resumed) << "no offer to finish the game";
    // OK plays it out.
    auto offer = [](const engine::Texture2D& s) { return Count(s, 20, 31, 51) > 3000; };
    ASSERT_TRUE(TapUntil(790, 820, "2_finishing", [&](const engine::Texture2D& s) { return !offer(s); })) << "OK did nothing";
    const Shot ad = WaitFor("3_ad", AdShown, 30, 0.3);
    ASSERT_TRUE(ad) << "no stand-in ad";
    EXPECT_TRUE(AdFits(*ad)) << "the stand-in's stripe and Close inside the window";
    // The back key closes it; the game goes on.
    ASSERT_EQ(Key("Escape"), 0);
    ASSERT_TRUE(WaitFor("4_ad_closed", [](const engine::Texture2D& s) { return !AdShown(s); }, 10, 0.3)) << "the ad stayed";
    // The win dialog, its panel within the window; Done goes on.
    auto winDialog = [](const engine::Texture2D& s) { return Near(s.GetPixel(960, 560), 255, 248, 236, 8); };
    ASSERT_TRUE(WaitFor("5_win_dialog", winDialog, 30)) << "no win dialog";
    ASSERT_TRUE(TapUntil(770, 784, "6_done", [&](const engine::Texture2D& s) { return !winDialog(s); }, 4, 6)) << "Done did nothing";
    // The chest's video offer; No, thanks goes on to the next deal.
    auto chest = [](const engine::Texture2D& s) { return Near(s.GetPixel(960, 854), 41, 148, 82); };
    ASSERT_TRUE(WaitFor("7_chest", chest, 30)) << "no chest offer";
    ASSERT_TRUE(TapUntil(960, 980, "8_no_thanks", [&](const engine::Texture2D& s) { return !chest(s); })) << "No, thanks did nothing";
    // The next deal: card faces on the columns' band again.
    const Shot next = WaitFor("9_next_deal", [](const engine::Texture2D& s) { return Count(s, 250, 246, 236, 200, 260, 1400, 700, 24) > 300; }, 30);
    ASSERT_TRUE(next) << "no next deal";
    Screenshot("10_next_deal_settled");
    ASSERT_TRUE(Close()) << "the game did not end by itself";
    EXPECT_EQ(StoredInt("Player_coins"), coinsBefore + 25) << "the win's coins kept";
}

}  // namespace
