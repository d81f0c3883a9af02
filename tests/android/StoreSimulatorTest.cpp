// The simulated store: its sheet, ledger and answers, which come back between frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "AndroidTestSupport.h"
#include "android/JavaClass.h"
#include "android/sim/Simulator.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"

using namespace android;

namespace {

constexpr const char* kIap = "com.velmar.billing.VessaIap";
constexpr const char* kCoins = "com.velmar.spider.coins099";
constexpr const char* kNoAds = "com.velmar.spider.noads";

// Shared steps for the tests below. A request or an answer takes effect in two parts: the
// simulator's own state changes at once, while the sheet and the messages to the game come with
// the next frame, so the tests call Frame() between acting and checking.
class StoreSimulatorTest : public android_test::StandInTest {
protected:
    void SetUp() override {
        // The base set-up has to run before a receiver is made in the scene it prepares.
        StandInTest::SetUp();
        receiver = MakeReceiver({"productPurchaseSucceeded", "productPurchaseFailed", "productRestoreSucceeded",
                                 "productValidateSucceeded"});
    }
    static Simulator& Sim() { return Simulator::S(); }
    static void Frame() { engine::PlayerLoop::Tick(1.0 / 60); }
    // Runs one whole purchase: the request, a frame that brings the sheet up, the answer (true
    // buys, false cancels) and a frame that delivers the resulting message. On return the sheet is
    // closed and the receiver has been told.
    static void Buy(const char* pid, bool buy) {
        JavaClass(kIap).CallStatic("purchase", std::string(pid));
        Frame();
        Sim().AnswerPurchase(buy);
        Frame();
    }
    // The messages of one name since the last clear, their texts parsed.
    std::vector<nlohmann::json> Got(const std::string& method) const {
        // Recorded messages have the form name, colon, text. The prefix test includes the colon,
        // so a name that merely begins another name does not match, and substr skips the name and
        // that colon. Parsing with exceptions off turns malformed text into a discarded value, so
        // it still counts towards the size.
        std::vector<nlohmann::json> out;
        for (const std::string& m : receiver->got)
            if (m.rfind(method + ":", 0) == 0) out.push_back(nlohmann::json::parse(m.substr(method.size() + 1), nullptr, false));
        return out;
    }
    // Points at a component in the scene. It dangles once its game object is destroyed, so a test
    // that does that must assign a new receiver before calling Got().
    android_test::RecordingReceiver* receiver = nullptr;
};

TEST_F(StoreSimulatorTest, BuyingOnTheSheetRecordsThePaymentThenTellsTheGameAndHandsItOver) {
    EXPECT_TRUE(JavaClass(kIap).CallStatic<bool>("isIAPSupported"));
    JavaClass(kIap).CallStatic("purchase", std::string(kCoins));
    // The store already counts as the open native screen before any frame has run; the sheet's own
    // state is checked one frame later.
    EXPECT_EQ(Sim().nativeScreenOpen(), "store");
    Frame();
    ASSERT_EQ(Sim().adScreen(), Simulator::AdScreen::Store);
    EXPECT_TRUE(engine::GameObject::Find("SimulatedAdScreen")) << "the marked sheet is up";
    // The payment is written to the ledger by the answer itself. Its handedOver flag turns true in
    // the next frame, when the game's receiver gets the message.
    Sim().AnswerPurchase(true);
    ASSERT_EQ(Sim().storeLedger().payments.size(), 1u);
    EXPECT_FALSE(Sim().storeLedger().payments[0].handedOver) << "not before the game had the message";
    Frame();
    const auto got = Got("productPurchaseSucceeded");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["productId"], kCoins);
    EXPECT_EQ(got[0]["orderId"], Sim().storeLedger().payments[0].orderId);
    EXPECT_TRUE(got[0]["purchaseTime"].is_number_integer());
    EXPECT_TRUE(Sim().storeLedger().payments[0].handedOver);
    EXPECT_EQ(Sim().adScreen(), Simulator::AdScreen::None);
}

TEST_F(StoreSimulatorTest, ARequestFailsWhileTheSheetIsOpenForAnOwnedNonConsumableAndOnCancel) {
    JavaClass(kIap).CallStatic("purchase", std::string(kCoins));
    // The second request is refused because the first one's sheet is still pending. The first
    // stays open and fails later, on the cancel, which makes the count two.
    JavaClass(kIap).CallStatic("purchase", std::string(kCoins));
    Frame();
    EXPECT_EQ(Got("productPurchaseFailed").size(), 1u) << "one sheet at a time";
    Sim().AnswerPurchase(false);
    Frame();
    EXPECT_EQ(Got("productPurchaseFailed").size(), 2u) << "a cancel fails";
    Buy(kNoAds, true);
    // Drops the two earlier failures, so the single one counted below belongs to the owned
    // product.
    receiver->got.clear();
    JavaClass(kIap).CallStatic("purchase", std::string(kNoAds));
    Frame();
    EXPECT_EQ(Got("productPurchaseFailed").size(), 1u) << "owned already";
    EXPECT_EQ(Sim().adScreen(), Simulator::AdScreen::None);
}

TEST_F(StoreSimulatorTest, APaymentNotHandedOverIsToldAgainAfterTheNextValidateOnly) {
    // With no receiver in the scene the success message reaches nobody, so the payment must stay
    // in the ledger as not handed over.
    engine::DestroyImmediate(receiver->gameObject());
    Frame();
    JavaClass(kIap).CallStatic("purchase", std::string(kCoins));
    Frame();
    Sim().AnswerPurchase(true);
    Frame();  // told while the game has no receiver
    ASSERT_FALSE(Sim().storeLedger().payments[0].handedOver);
    // A new process reads the ledger from its file.
    Sim().ForgetStoreForTests();
    receiver = MakeReceiver({"productPurchaseSucceeded", "productValidateSucceeded"});
    // Product ids are joined with a bar. The id the store does not know gets no entry in the price
    // answer and does not spoil the other two.
    JavaClass(kIap).CallStatic("validate", std::string(kCoins) + "|" + kNoAds + "|unknown");
    Frame();
    const auto prices = Got("productValidateSucceeded");
    ASSERT_EQ(prices.size(), 1u);
    EXPECT_EQ(prices[0], nlohmann::json::parse(R"({"com.velmar.spider.coins099":"$0.99","com.velmar.spider.noads":"$2.99"})"));
    ASSERT_EQ(Got("productPurchaseSucceeded").size(), 1u);
    EXPECT_TRUE(Sim().storeLedger().payments[0].handedOver);
    receiver->got.clear();
    // The payment was handed over after the first validate, so a second one must not tell it
    // again; the game would otherwise grant the coins twice.
    JavaClass(kIap).CallStatic("validate", std::string(kCoins));
    Frame();
    EXPECT_TRUE(Got("productPurchaseSucceeded").empty()) << "handed over once";
}

TEST_F(StoreSimulatorTest, NoAdsIsAnOwnedMarkedProductThatRestoreReportsAndTheTestSwitchForgets) {
    Buy(kNoAds, true);
    EXPECT_FALSE(JavaClass(kIap).CallStatic<bool>("isIAPNoAD")) << "not marked as removing ads yet";
    JavaClass(kIap).CallStatic("setNoAd", std::string(kNoAds), true);
    EXPECT_TRUE(JavaClass(kIap).CallStatic<bool>("isIAPNoAD"));
    // A consumable is bought as well, so that the restore has something to leave out.
    Buy(kCoins, true);
    receiver->got.clear();
    JavaClass(kIap).CallStatic("restore");
    Frame();
    const auto restored = Got("productRestoreSucceeded");
    ASSERT_EQ(restored.size(), 1u) << "consumables are not restored";
    EXPECT_EQ(restored[0]["productId"], kNoAds);
    EXPECT_EQ(JavaClass(kIap).CallStatic<std::string>("getSubscriptions"), "[]");
    // Drops the state in memory. What the next call answers must therefore come from the ledger's
    // file, including the mark set by setNoAd.
    Sim().ForgetStoreForTests();
    EXPECT_TRUE(JavaClass(kIap).CallStatic<bool>("isIAPNoAD")) << "a new process knows it before the game names its products";
    JavaClass(kIap).CallStatic("testClearNoAd");
    EXPECT_FALSE(JavaClass(kIap).CallStatic<bool>("isIAPNoAD"));
    Sim().ForgetStoreForTests();
    EXPECT_FALSE(JavaClass(kIap).CallStatic<bool>("isIAPNoAD")) << "forgotten on disk too";
}

// The banner asked for goes with its room when a product marked as removing ads is bought; a coin
// pack, or no ads bought before it was marked, leaves it.
TEST_F(StoreSimulatorTest, BuyingAMarkedNoAdsProductTakesTheBannerAway) {
    const auto showBanner = [] { JavaClass("com.cocos2d.velmar.template.PnJni").CallStatic("showAD", true, false, 0, std::string("b")); };
    showBanner();
    ASSERT_EQ(Sim().bannerHeightPx, 150);
    // The coin pack comes first as the counter-case: a completed purchase alone must not touch the
    // banner or the height reserved for it.
    Buy(kCoins, true);
    EXPECT_EQ(Sim().bannerHeightPx, 150);
    EXPECT_TRUE(Sim().banner.visible);
    JavaClass(kIap).CallStatic("setNoAd", std::string(kNoAds), true);
    Buy(kNoAds, true);
    EXPECT_EQ(Sim().bannerHeightPx, 0);
    EXPECT_FALSE(Sim().banner.visible);
}

TEST_F(StoreSimulatorTest, TheLedgerLiesBesideTheDataFolderAndTheBackKeyCancelsTheSheet) {
    namespace fs = std::filesystem;
    const fs::path data = fs::path(engine::Application::persistentDataPath());
    // The two checks together make the ledger's folder a sibling of the data folder. With data at
    // /a/files and a ledger at /a/store/ledger, the ledger's parent /a/store differs from
    // /a/files, while both have /a as parent.
    EXPECT_NE(fs::path(Simulator::LedgerPath()).parent_path(), data);
    EXPECT_EQ(fs::path(Simulator::LedgerPath()).parent_path().parent_path(), data.parent_path());
    JavaClass(kIap).CallStatic("purchase", std::string(kCoins));
    Frame();
    // The back key has to be reported as handled while the sheet is up, and it ends like a cancel:
    // one failure message and no payment in the ledger.
    EXPECT_TRUE(Sim().BackPressed());
    Frame();
    Frame();
    EXPECT_EQ(Sim().adScreen(), Simulator::AdScreen::None);
    EXPECT_EQ(Got("productPurchaseFailed").size(), 1u);
    EXPECT_TRUE(Sim().storeLedger().payments.empty());
}

}  // namespace
