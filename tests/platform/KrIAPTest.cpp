// The purchase bridge: parsing store records and keeping the subscription table.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "android/MessageQueue.h"
#include "platform/PnJni.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/iap/KrIAP.h"

using namespace platform_test;

namespace {
using KrIAPTest = BridgeTest;
}

// Each row gives one store record and the fields expected from it. A field that is missing or has
// the wrong type takes its empty, zero or false value and does not fail the parse: an orderId of 5
// reads as "" and a purchaseTime of "12" reads as 0.
TEST_F(KrIAPTest, PurchaseRecordFromItsJson) {
    struct Case {
        const char* json;
        std::string productId;
        int64_t time;
        bool subscription;
        bool renewing;
        std::string orderId = "";
    };
    // Some rows pin down conversions. A purchaseTime of 1.9 is cut to 1, and an autoRenewing of 1
    // counts as true. 9007199254740993 is 2^53 + 1, which a double cannot hold, so that row would
    // fail if the time passed through a double on its way to int64_t. The array row is valid JSON
    // without being a record, and gives an empty purchase.
    const Case cases[] = {
        {R"({"productId":"p","purchaseTime":12})", "p", 12, false, false},
        {R"({"productId":"p","purchaseTime":12,"orderId":"GPA.1"})", "p", 12, false, false, "GPA.1"},
        {R"({"productId":"p","orderId":5})", "p", 0, false, false},
        // Only the presence of the renewal flag makes a subscription.
        {R"({"productId":"p","isAutoRenewing":true})", "p", 0, false, false},
        {R"({"productId":"s","autoRenewing":false})", "s", 0, true, false},
        {R"({"productId":"s","autoRenewing":true,"purchaseTime":1.9})", "s", 1, true, true},
        {R"({"productId":"s","autoRenewing":1})", "s", 0, true, true},
        {R"({"productId":7,"purchaseTime":"12"})", "", 0, false, false},
        {R"({"purchaseTime":9007199254740993})", "", 9007199254740993, false, false},
        {"[1,2]", "", 0, false, false},
    };
    for (auto& c : cases) {
        const KrPurchase p = KrPurchase::Parse(c.json);
        EXPECT_EQ(p.productId, c.productId) << c.json;
        EXPECT_EQ(p.purchaseTimeMs, c.time) << c.json;
        EXPECT_EQ(p.isSubscription, c.subscription) << c.json;
        EXPECT_EQ(p.isAutoRenewing, c.renewing) << c.json;
        EXPECT_EQ(p.orderId, c.orderId) << c.json;
    }
    // Broken JSON is the one input here that throws, so a caller has to be ready for an exception
    // as well as for empty fields.
    EXPECT_ANY_THROW(KrPurchase::Parse("{"));
}

TEST_F(KrIAPTest, InitLoadsSubscriptionsTheLaterOfTwoSameIdsWinning) {
    Sim().subscriptions = R"([{"productId":"vip","purchaseTime":1,"autoRenewing":true},)"
                          R"({"productId":"","autoRenewing":true},)"
                          R"({"productId":"vip","purchaseTime":2,"autoRenewing":false}])";
    // The simulator's list has to be in place first, because Init reads it during this call.
    KrIAP::Instance().Init();
    auto& subs = KrIAP::Instance().subscriptions();
    // Three entries leave one row: the empty id is dropped and the second "vip" overwrites the
    // first. The survivor has autoRenewing false, so a subscription that will not renew still
    // stays in the table.
    ASSERT_EQ(subs.size(), 1u);
    EXPECT_EQ(subs.at("vip").purchaseTimeMs, 2);
}

TEST_F(KrIAPTest, InitWithAListThatIsNotJsonStillListens) {
    for (const char* list : {"[]", "", "garbage!", "{}"}) {
        // Without this reset the next Init would do nothing, since a second Init is ignored. The
        // counts of one below also need the previous round's listeners gone, otherwise they would
        // grow with each text.
        KrIAP::ResetForTests();
        Sim().subscriptions = list;
        EXPECT_NO_THROW(KrIAP::Instance().Init()) << list;
        EXPECT_TRUE(KrIAP::Instance().subscriptions().empty()) << list;
        EXPECT_EQ(HbVessaMessenger::eventIabSubscriptions.size(), 1u) << list;
        EXPECT_EQ(HbVessaMessenger::eventIabPurchaseFinished.size(), 1u) << list;
    }
}

TEST_F(KrIAPTest, TableFollowsPurchaseAndSubscriptionMessages) {
    Platform::Init();
    // The reference is taken once and read after each message, so the bridge has to update this
    // same table and not hand out a new one.
    auto& subs = KrIAP::Instance().subscriptions();
    // Posting only queues the message; the tick delivers it, so every check after a send sees the
    // table already updated.
    auto send = [](const char* m, const std::string& t) {
        android::MessageQueue::S().PostToReceiver(m, t);
        engine::PlayerLoop::Tick(1.0 / 60);
    };
    send("productPurchaseSucceeded", R"({"productId":"coins","purchaseTime":3})");
    EXPECT_TRUE(subs.empty()) << "a plain purchase is no subscription";
    send("productPurchaseSucceeded", R"({"productId":"vip","autoRenewing":true})");
    EXPECT_EQ(subs.count("vip"), 1u);
    // "vip" from the purchase before is gone, which leaves "a" and "". Unlike the load in Init,
    // this path keeps an entry with an empty id.
    send("onSubscriptions", R"([{"productId":"a","autoRenewing":true},{"productId":"","autoRenewing":true}])");
    EXPECT_EQ(subs.size(), 2u) << "the list replaces the table, empty ids included";
    EXPECT_EQ(subs.count(""), 1u);
    send("onSubscriptions", "[]");
    EXPECT_TRUE(subs.empty());
    // A second Init neither reloads nor doubles the listeners.
    KrIAP::Instance().Init();
    EXPECT_EQ(HbVessaMessenger::eventIabPurchaseFinished.size(), 1u);
}

TEST_F(KrIAPTest, FailedPurchaseFromTheStoreComesBackBetweenFrames) {
    Platform::Init();
    std::vector<std::pair<std::string, std::optional<std::string>>> got;
    // This listener sits beside the one the bridge added in Platform::Init, so the failure reaches
    // both. The bridge's own handler must not enter the failed product in its table, as the last
    // check shows.
    HbVessaMessenger::eventIabPurchaseFinished.Add(
        [&](const KrPurchase& p, const std::optional<std::string>& e) { got.emplace_back(p.productId, e); });
    PnJni::Startpurchase("coins_5");
    // The flag is set by the call itself, before any answer from the store, while the result waits
    // for the next frame.
    EXPECT_TRUE(PnJni::sIsPausedByApp);
    EXPECT_TRUE(got.empty()) << "never inside the call";
    Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, "coins_5");
    EXPECT_EQ(got[0].second, std::optional<std::string>("failed"));
    EXPECT_TRUE(KrIAP::Instance().subscriptions().empty());
}

TEST_F(KrIAPTest, NoAdsAsksTheCheckOnlyWhenTheStoreSaysNo) {
    int asked = 0;
    KrIAP::delegateCheckNoAd = [&] {
        ++asked;
        return true;
    };
    // A yes from the store settles the answer and the delegate is not called, so asked stays 0.
    // With a no, the delegate's answer becomes the result and asked goes to 1.
    Sim().noAds = true;
    EXPECT_TRUE(KrIAP::IsIAPNoAD());
    EXPECT_EQ(asked, 0);
    Sim().noAds = false;
    EXPECT_TRUE(KrIAP::IsIAPNoAD());
    EXPECT_EQ(asked, 1);
    // The delegate is static and captures the local counter by reference, so it must be cleared
    // before the test returns. With no delegate set, the store's no stands.
    KrIAP::delegateCheckNoAd = nullptr;
    EXPECT_FALSE(KrIAP::IsIAPNoAD());
}
