// Purchases in the built game's real window, on an X server of the test's own: the menu's coin bar
// opens the coin shop, the first pack is bought on the simulated store's stand-in sheet and its coins
// come in, no ads is bought and both sold-out marks show; after a restart the coins and the marks are
// kept. A screenshot of each step is kept in the test output. Skipped, saying why, where Xvfb,
// xdotool or ImageMagick's import cannot run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "support/GameWindow.h"

namespace {

namespace fs = std::filesystem;

bool Near(const engine::Color32& c, int r, int g, int b, int d = 24) {
    return std::abs(c.r - r) < d && std::abs(c.g - g) < d && std::abs(c.b - b) < d;
}
// Pixels of a colour in a square around a point.
int Count(const engine::Texture2D& s, int cx, int cy, int r, int g, int b, int half = 12) {
    int n = 0;
    for (int y = cy - half; y <= cy + half; y += 2)
        for (int x = cx - half; x <= cx + half; x += 2) n += Near(s.GetPixel(x, y), r, g, b);
    return n;
}

// Window pixels (540 x 960) of what the test taps: reference units halved from the centre.
constexpr int kMenuX = 54, kMenuY = 922;        // the tool bar's Menu
constexpr int kCoinBarX = 440, kCoinBarY = 46;  // the menu's coin bar
constexpr int kPack0X = 412, kPack0Y = 200;     // the first pack's price button
constexpr int kNoAdX = 412, kNoAdY = 492;       // the no-ads price button
constexpr int kBundleX = 412, kBundleY = 590;   // the sale bundle's price button
constexpr int kBuyX = 155, kBuyY = 630;         // the stand-in sheet's Buy
constexpr int kAlertCloseX = 455, kAlertCloseY = 349;

class PurchaseWindowTest : public test_support::GameWindowTest {
protected:
    PurchaseWindowTest() : GameWindowTest("spider_purchase_window_", "purchase_window_") { waitByClock = true; }
    void TearDown() override {
        Close();
        std::error_code ec;
        if (!data.empty() && !std::getenv("SPIDER_KEEP_TEST_DATA")) fs::remove_all(data.string() + "-store", ec);
        if (!data.empty()) UseStore(ownData);
        GameWindowTest::TearDown();
    }
    void PrepareProfile() {
        UseStore(data.string());
        WritePastGuidesProfile();
        UseStore(ownData);
    }
    int StoredCoins() {
        UseStore(data.string());
        const int coins = DataMgr::S().player().coins();
        UseStore(ownData);
        return coins;
    }
    nlohmann::json Ledger() const {
        std::ifstream in(data.string() + "-store/ledger.json");
        return nlohmann::json::parse(in, nullptr, false);
    }

    // The menu's light panel under the tool bar's rows, with the coin bar's gold coin in the top bar.
    static bool MenuShown(const engine::Texture2D& s) {
        return Near(s.GetPixel(30, 700), 247, 242, 230, 12) && Count(s, 371, 46, 240, 180, 40, 14) > 10;
    }
    // The shop's light panel at its left edge and the first pack's green price button.
    static bool ShopShown(const engine::Texture2D& s) {
        return Near(s.GetPixel(32, 480), 247, 242, 230, 12) && Count(s, kPack0X, kPack0Y, 41, 148, 82) > 100;
    }
    // The stand-in sheet's purple backdrop and its green Buy.
    static bool SheetShown(const engine::Texture2D& s) {
        return Near(s.GetPixel(30, 900), 41, 26, 77) && Count(s, kBuyX, kBuyY, 51, 153, 77) > 100;
    }
    // The alert's light panel over the middle of the shop, where a pack's dark cell would be.
    static bool AlertShown(const engine::Texture2D& s) { return Near(s.GetPixel(270, 400), 247, 242, 230, 10) && !SheetShown(s); }
    // Both offers show their grey sold-out marks in place of their orange buttons.
    static bool SoldOut(const engine::Texture2D& s) {
        return Count(s, kNoAdX, kNoAdY, 140, 140, 148) > 100 && Count(s, kBundleX, kBundleY, 140, 140, 148) > 100;
    }
    // The coin bar's counter, the band the count's digits are drawn in.
    static int CounterChanged(const engine::Texture2D& a, const engine::Texture2D& b) {
        int changed = 0;
        for (int y = 30; y < 64; ++y)
            for (int x = 400; x < 520; ++x) changed += !(a.GetPixel(x, y) == b.GetPixel(x, y));
        return changed;
    }
    std::shared_ptr<engine::Texture2D> OpenShop(const std::string& prefix) {
        if (!WaitForTable(prefix + "table")) {
            ADD_FAILURE() << "no table";
            return nullptr;
        }
        if (!TapUntil(kMenuX, kMenuY, prefix + "menu", MenuShown, 6, 4)) {
            ADD_FAILURE() << "no menu with its coin bar";
            return nullptr;
        }
        auto shop = TapUntil(kCoinBarX, kCoinBarY, prefix + "shop", ShopShown, 6, 4);
        if (!shop) ADD_FAILURE() << "the coin bar opened no shop";
        return shop;
    }
    // Taps an offer, buys it on the sheet, and waits for the thanks.
    bool BuyOnTheSheet(int x, int y, const std::string& name) {
        if (!TapUntil(x, y, name + "_sheet", SheetShown, 4, 5)) {
            ADD_FAILURE() << name << ": no stand-in sheet";
            return false;
        }
        if (!TapUntil(kBuyX, kBuyY, name + "_thanks", AlertShown, 4, 5)) {
            ADD_FAILURE() << name << ": no thanks after buying";
            return false;
        }
        return true;
    }
};

TEST_F(PurchaseWindowTest, ACoinPackAndNoAdsBoughtOnTheSheetAreKeptAcrossARestart) {
    PrepareProfile();
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    auto shop = OpenShop("1_");
    ASSERT_TRUE(shop);
    ASSERT_TRUE(BuyOnTheSheet(kPack0X, kPack0Y, "2_pack"));
    auto shopAgain = TapUntil(kAlertCloseX, kAlertCloseY, "3_shop_again", ShopShown);
    ASSERT_TRUE(shopAgain);
    // The coins flew to the bar, which counts up from what it showed.
    EXPECT_GT(CounterChanged(*shop, *shopAgain), 40) << "the coin bar counted the pack's coins";
    ASSERT_TRUE(BuyOnTheSheet(kNoAdX, kNoAdY, "5_noads"));
    ASSERT_TRUE(TapUntil(kAlertCloseX, kAlertCloseY, "6_sold_out", SoldOut)) << "both sold-out marks, without reopening";

    const nlohmann::json ledger = Ledger();
    ASSERT_TRUE(ledger.is_object());
    ASSERT_EQ(ledger["payments"].size(), 2u);
    for (const auto& pay : ledger["payments"]) EXPECT_TRUE(pay["handedOver"].get<bool>());
    ASSERT_TRUE(Close().has_value()) << "the game ends on a close request";
    EXPECT_EQ(StoredCoins(), 100 + 1000);

    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window again";
    auto again = OpenShop("7_restarted_");
    ASSERT_TRUE(again);
    EXPECT_TRUE(WaitFor("8_still_sold_out", SoldOut, kDeadline));
    ASSERT_TRUE(Close().has_value());
    EXPECT_EQ(StoredCoins(), 100 + 1000) << "credited once";
}

// A purchase the store took while the game was away (paid, never handed over) is credited when the
// game starts again, without the shop being opened: the thanks shows over the table, the coins are
// kept and the store marks it handed over.
TEST_F(PurchaseWindowTest, APurchaseTheStoreTookWhileTheGameWasAwayIsCreditedAtLaunch) {
    PrepareProfile();
    fs::create_directories(data.string() + "-store");
    {
        std::ofstream out(data.string() + "-store/ledger.json");
        out << R"({"owned": [], "payments": [{"productId": "com.velmar.spider.coins099", "orderId": "owed-1",
                   "purchaseTime": 1798761600000, "handedOver": false}]})";
    }
    Launch();
    ASSERT_FALSE(FindGameWindow().empty()) << "the game opened no window";
    EXPECT_TRUE(WaitFor("owed_thanks", AlertShown, kDeadline)) << "no thanks for the owed purchase";
    ASSERT_TRUE(Close().has_value()) << "the game ends on a close request";
    EXPECT_EQ(StoredCoins(), 100 + 1000);
    const nlohmann::json ledger = Ledger();
    ASSERT_TRUE(ledger.is_object());
    ASSERT_EQ(ledger["payments"].size(), 1u);
    EXPECT_TRUE(ledger["payments"][0]["handedOver"].get<bool>());
}

}  // namespace
