// The prize games in the built game's real window: the in-game wheel from the menu's spin button,
// doubled through a simulated video, then the watch-video button and its count-down; the flip card
// from the game page's button to its claim; the menu wheel from the coin shop (the menu's coin bar,
// then the shop's lucky-spin entry) to its claim. Each prize is paid once: the store holds the start coins
// plus one of the prizes the step can give. The screenshots are kept in the test output. Skipped,
// saying why, where Xvfb, xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/storage/PlayerPrefs.h"
#include "support/GameWindow.h"

namespace {

using Shot = std::shared_ptr<engine::Texture2D>;

class PrizeGamesWindowTest : public test_support::GameWindowTest {
protected:
    PrizeGamesWindowTest() : GameWindowTest("prize_games_window_test_", "prize_games_window_") {}

    static constexpr int kStartCoins = 100;
    static constexpr int kMenuX = 54, kBarY = 922;
    // Window pixels of what the steps tap: the menu's floating row above its panel, the wheel's
    // main and video buttons (one place), the stand-in ad's close button (the same place), the
    // game page's flip-card button in the top band.
    static constexpr int kFloatX = 270, kFloatY = 415;
    static constexpr int kWheelButtonX = 270, kWheelButtonY = 690;
    static constexpr int kFlipX = 170, kFlipY = 125;
    // The menu's coin bar and the coin shop's lucky-spin entry.
    static constexpr int kCoinBarX = 440, kCoinBarY = 46;
    static constexpr int kShopSpinX = 270, kShopSpinY = 777;

    struct Box {
        int x0, y0, x1, y1;
    };
    template <class F>
    static int Count(const engine::Texture2D& s, Box b, F match) {
        int n = 0;
        for (int y = b.y0; y < b.y1; y += 2)
            for (int x = b.x0; x < b.x1; x += 2)
                if (match(s.GetPixel(x, y))) ++n;
        return n;
    }
    static bool Near(engine::Color32 c, int r, int g, int b, int tol = 40) {
        return std::abs(c.r - r) < tol && std::abs(c.g - g) < tol && std::abs(c.b - b) < tol;
    }
    // Orange of the spin button's face, green of the watch-video one, grey of its cooling-down look,
    // blue of the flip-card one.
    static bool SpinFace(engine::Color32 c) { return c.r > 200 && c.g > 110 && c.g < 200 && c.b < 90; }
    static bool VideoFace(engine::Color32 c) { return Near(c, 0x50, 0xB8, 0x58, 45); }
    static bool CoolingFace(engine::Color32 c) { return Near(c, 0x96, 0x96, 0x9D, 25); }
    static bool FlipFace(engine::Color32 c) { return Near(c, 0x5C, 0x85, 0xDA, 45); }
    static bool Button(engine::Color32 c, int r, int g, int b) { return Near(c, r, g, b, 30); }
    static constexpr Box kFloat{kFloatX - 40, kFloatY - 40, kFloatX + 40, kFloatY + 40};
    static constexpr Box kWheelButton{kWheelButtonX - 100, kWheelButtonY - 25, kWheelButtonX + 100, kWheelButtonY + 25};
    static constexpr Box kFlip{kFlipX - 40, kFlipY - 40, kFlipX + 40, kFlipY + 40};
    // The stand-in ad's red stripe and its grey-blue close button: the button's grey alone is also
    // found in dimmed grey labels behind a dialog.
    static bool AdClose(const engine::Texture2D& s) {
        return Count(s, {40, 130, 500, 210}, [](engine::Color32 c) { return Button(c, 230, 51, 89); }) > 3000 &&
               Count(s, kWheelButton, [](engine::Color32 c) { return Button(c, 89, 89, 115); }) > 300;
    }
    // Where a point of the coin shop (window pixels without a banner) lies above a banner's strip
    // `strip` pixels high: the shop stands centred in the room left, shrunk to fit its 1640 units
    // and the margin.
    static std::pair<int, int> InShop(int x, int y, int strip) {
        const float scale = std::min(1.f, 2.f * static_cast<float>(kHeight - strip) * 0.96f / 1640);
        const float middle = static_cast<float>(kHeight - strip) / 2;
        return {static_cast<int>(std::lround(kWidth / 2 + (x - kWidth / 2) * scale)),
                static_cast<int>(std::lround(middle + (y - kHeight / 2) * scale))};
    }
    // The coin shop's light panel, its first pack's green price button and its green lucky-spin entry.
    static bool ShopShown(const engine::Texture2D& s) {
        auto green = [](engine::Color32 c) { return Button(c, 41, 148, 82); };
        const int strip = BannerStrip(s);
        const auto [packX, packY] = InShop(412, 200, strip);
        const auto [spinX, spinY] = InShop(kShopSpinX, kShopSpinY, strip);
        const auto [panelX, panelY] = InShop(32, 480, strip);
        return Near(s.GetPixel(panelX, panelY), 247, 242, 230, 12) && Count(s, {packX - 12, packY - 12, packX + 12, packY + 12}, green) > 100 &&
               Count(s, {spinX - 100, spinY - 20, spinX + 100, spinY + 20}, green) > 800;
    }

    // A past-guides player with `wins` wins, the tutorial's free spin used up.
    void Profile(int wins) {
        UseStore(data.string());
        WritePastGuidesProfile();
        engine::PlayerPrefs::SetInt("Player_totalWinCount", wins);
        engine::PlayerPrefs::SetInt("Player_coins", kStartCoins);
        engine::PlayerPrefs::SetInt("Task_16_LuckySpin", -1);
        engine::PlayerPrefs::Save();
        UseStore(ownData);
    }
    int StoredCoins() {
        UseStore(data.string());
        const int coins = engine::PlayerPrefs::GetInt("Player_coins", -1);
        UseStore(ownData);
        return coins;
    }
    // The simulated video or interstitial shows; it is closed with its button once `seconds` passed.
    void CloseAd(const std::string& name, double seconds) {
        ASSERT_TRUE(WaitFor(name + "_ad", AdClose, kDeadline)) << "no stand-in ad";
        test_support::Sleep(seconds);
        ASSERT_TRUE(TapUntil(kWheelButtonX, kWheelButtonY, name + "_ad_closed", [](const engine::Texture2D& s) { return !AdClose(s); }));
    }
    void Ends() {
        const auto status = Close();
        ASSERT_TRUE(status);
        EXPECT_EQ(*status, 0);
    }
};

TEST_F(PrizeGamesWindowTest, TheInGameWheelThroughAVideoThenTheWatchVideoCountDown) {
    Profile(1);
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    ASSERT_TRUE(WaitForTable("ingame_1_table"));
    // The menu's spin button comes 3 s after the menu opens, once a video is ready.
    ASSERT_TRUE(TapUntil(kMenuX, kBarY, "ingame_2_menu", [](const engine::Texture2D& s) { return Count(s, kFloat, SpinFace) > 200; }, 4, 10))
        << "the spin button did not show";
    // The day's first spin stops by itself; then its video doubles the prize.
    ASSERT_TRUE(TapUntil(kFloatX, kFloatY, "ingame_3_wheel", [](const engine::Texture2D& s) {
        return Count(s, kWheelButton, [](engine::Color32 c) { return Button(c, 41, 115, 217); }) > 300;
    }, 3, 15)) << "the wheel's video button did not come";
    ASSERT_EQ(TapPixel(kWheelButtonX, kWheelButtonY), 0);
    ASSERT_NO_FATAL_FAILURE(CloseAd("ingame_4_video", 5.5));
    ASSERT_TRUE(WaitFor("ingame_5_doubled", [](const engine::Texture2D& s) {
        return Count(s, kWheelButton, [](engine::Color32 c) { return Button(c, 41, 148, 82); }) > 300;
    }, kDeadline)) << "the claim did not come";
    ASSERT_TRUE(TapUntil(kWheelButtonX, kWheelButtonY, "ingame_6_claimed", [](const engine::Texture2D& s) {
        return Count(s, kWheelButton, [](engine::Color32 c) { return Button(c, 41, 148, 82); }) < 30;
    })) << "the wheel stayed";
    // After the wheel the watch-video button takes the spin button's place; its video pays and it
    // then counts its cool-down down.
    ASSERT_TRUE(WaitFor("ingame_7_watch_video", [](const engine::Texture2D& s) { return Count(s, kFloat, VideoFace) > 150; }, kDeadline))
        << "the watch-video button did not show";
    ASSERT_EQ(TapPixel(kFloatX, kFloatY), 0);
    ASSERT_NO_FATAL_FAILURE(CloseAd("ingame_8_video", 5.5));
    ASSERT_TRUE(WaitFor("ingame_9_count_down", [](const engine::Texture2D& s) { return Count(s, kFloat, CoolingFace) > 150; }, kDeadline))
        << "the count-down did not show";
    test_support::Sleep(1.5);  // the store's flush
    Ends();
    const int won = StoredCoins() - kStartCoins - 100;  // the video's reward
    EXPECT_TRUE((std::set<int>{250, 300, 350, 400}).count(won)) << "the doubled prize paid once: " << won;
}

TEST_F(PrizeGamesWindowTest, TheFlipCardFromTheGamePageToItsClaim) {
    Profile(3);
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    ASSERT_TRUE(WaitForTable("flip_1_table"));
    ASSERT_TRUE(WaitFor("flip_2_flip_button", [](const engine::Texture2D& s) { return Count(s, kFlip, FlipFace) > 150; }, kDeadline))
        << "the flip-card button did not show";
    // Dealt, gathered, shuffled and spread before a card can be chosen.
    ASSERT_TRUE(TapUntil(kFlipX, kFlipY, "flip_3_dealing", [](const engine::Texture2D& s) { return Count(s, kFlip, FlipFace) < 30; }))
        << "the flip card did not open";
    test_support::Sleep(7);
    ASSERT_EQ(TapPixel(270, 480), 0);  // the middle card
    ASSERT_NO_FATAL_FAILURE(CloseAd("flip_4_interstitial", 0.5));
    // The claim button at (0, -420) units.
    ASSERT_TRUE(WaitFor("flip_5_chosen", [](const engine::Texture2D& s) {
        return Count(s, {170, 675, 370, 705}, [](engine::Color32 c) { return Button(c, 41, 148, 82); }) > 300;
    }, kDeadline)) << "the claim did not come";
    ASSERT_TRUE(TapUntil(270, 690, "flip_6_claimed", [](const engine::Texture2D& s) {
        return Count(s, {170, 675, 370, 705}, [](engine::Color32 c) { return Button(c, 41, 148, 82); }) < 30;
    })) << "the flip card stayed";
    test_support::Sleep(2.5);
    Screenshot("flip_7_after");
    Ends();
    const int won = StoredCoins() - kStartCoins;
    EXPECT_TRUE((std::set<int>{25, 50, 75, 100, 125}).count(won)) << "the card's coins paid once: " << won;
}

TEST_F(PrizeGamesWindowTest, TheMenuWheelFromTheCoinShopToItsClaim) {
    Profile(3);
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    const auto table = WaitForTable("menu_0_table");
    ASSERT_TRUE(table);
    // The tool bar stands on the banner's strip, shown to this player.
    ASSERT_TRUE(TapUntil(kMenuX, kBarY - BannerStrip(*table), "menu_0_menu", [](const engine::Texture2D& s) {
        return Near(s.GetPixel(30, 700), 247, 242, 230, 12);
    }, 6, 4)) << "the menu did not open";
    ASSERT_TRUE(TapUntil(kCoinBarX, kCoinBarY, "menu_0_shop", ShopShown, 6, 4)) << "the coin bar opened no shop";
    auto spinNow = [](const engine::Texture2D& s) {
        return Count(s, kWheelButton, [](engine::Color32 c) { return Button(c, 41, 148, 82); }) > 300;
    };
    const auto [spinX, spinY] = InShop(kShopSpinX, kShopSpinY, BannerStrip(*table));
    ASSERT_TRUE(TapUntil(spinX, spinY, "menu_1_menu_wheel", spinNow, 4, 5)) << "the wheel did not open";
    ASSERT_TRUE(TapUntil(kWheelButtonX, kWheelButtonY, "menu_2_turning", [&](const engine::Texture2D& s) { return !spinNow(s); }));
    ASSERT_TRUE(WaitFor("menu_3_stop", spinNow, kDeadline)) << "no stop button";
    ASSERT_EQ(TapPixel(kWheelButtonX, kWheelButtonY), 0);
    ASSERT_NO_FATAL_FAILURE(CloseAd("menu_4_interstitial", 0.5));
    ASSERT_TRUE(WaitFor("menu_5_claim", spinNow, kDeadline)) << "no claim";
    ASSERT_TRUE(TapUntil(kWheelButtonX, kWheelButtonY, "menu_6_claimed", [&](const engine::Texture2D& s) { return !spinNow(s); }));
    test_support::Sleep(2);
    Screenshot("menu_7_after");
    Ends();
    const int won = StoredCoins() - kStartCoins;
    EXPECT_TRUE((std::set<int>{50, 75, 100, 150, 200}).count(won)) << "the slot's coins paid once: " << won;
}

}  // namespace
