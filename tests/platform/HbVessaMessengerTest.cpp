// The receiver: every native message is accepted, reaches the right event with the right value,
// and a malformed one changes nothing but the log.
#include <gtest/gtest.h>

#include <optional>

#include "PlatformTestSupport.h"
#include "android/MessageQueue.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/bridge/KrABTest.h"
#include "platform/bridge/KrGamePlugin.h"
#include "support/ScopedHook.h"

using namespace platform_test;
using H = HbVessaMessenger;

namespace {

// Gives the tests the live receiver and a way to send it messages. The events they listen to are
// static members of the receiver class, so a listener is tied to the class and not to this object.
class ReceiverTest : public BridgeTest {
protected:
    void SetUp() override {
        BridgeTest::SetUp();
        receiver = Platform::VessaMessenger();
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the pointer without asking again.
        ASSERT_NE(receiver, nullptr);
    }
    // Through the native queue, as the device delivers it.
    void Send(const std::string& method, const std::string& text = {}) {
        // Posting only queues the message. The frame after it delivers it, so by the time Send
        // returns the listeners have run and the test can check at once.
        android::MessageQueue::S().PostToReceiver(method, text);
        Frame();
    }
    HbVessaMessenger* receiver = nullptr;
};

// Records what a text event got.
struct TextSpy {
    // The listener holds the address of this spy, so a spy must stay where it was built; lists of
    // spies therefore hold them by pointer. The destructor removes the listener, because the event
    // is static and would otherwise call into a dead object.
    explicit TextSpy(H::OnVessaMessenger& e) : event(e) { id = e.Add([this](const std::string& t) { got.push_back(t); }); }
    ~TextSpy() { event.Remove(id); }
    H::OnVessaMessenger& event;
    engine::ListenerId id;
    std::vector<std::string> got;
};

// Works like TextSpy and has the same limit on moving. Keeping a list instead of the last value
// tells a raise with false from no raise at all.
struct BoolSpy {
    explicit BoolSpy(H::OnVessaMessengerBool& e) : event(e) { id = e.Add([this](bool b) { got.push_back(b); }); }
    ~BoolSpy() { event.Remove(id); }
    H::OnVessaMessengerBool& event;
    engine::ListenerId id;
    std::vector<bool> got;
};

}  // namespace

TEST_F(ReceiverTest, AcceptsEveryNativeMessage) {
    const char* names[] = {
        "onEcpmLaunched", "onConsentDismissWithResult", "willPresentNotification", "didReceiveNotification",
        "startInterstitialDidClose", "startInterstitialDidShow", "startInterstitialDidClick", "interstitialDidShow",
        "interstitialDidClick", "interstitialDidClose", "stickeeDidShow", "stickeeDidClick", "moreDidShow",
        "moreDidClick", "productRestoreFailed", "productValidateSucceeded", "onCloudAuth", "onCloudPullData",
        "onCloudPushData", "onCloudPullDeviceData", "onCloudPushDeviceData", "onNetworkInfo", "tapjoyContentIsReady",
        "tapjoyContentDidAppear", "tapjoyContentDidDisappear", "onFBLogin", "onFBFriends", "onFBShare",
        "onFBAppInvite", "onFBGameRequest", "onFBGraphRequest", "onFBPromotionCode", "onVessaShareResult",
        "onRequestPermissionsResult", "onNativeXDismissed", "adDidLoad", "onFirebaseShortUrl", "onBannerLoaded",
        "onBbannerLoaded", "onNativeAdLoaded", "onInterstitialLoaded", "onRewardedVideoLoaded", "onSplashAdDidLoad",
        "onBannerShown", "onSplashAdDidShown", "onBbannerShown", "onNativeAdShown", "onInterstitialShown",
        "onRewardedVideoShown", "onBannerClicked", "onBbannerClicked", "onNativeAdClicked", "onRewardedVideoClicked",
        "onSplashAdDidClicked", "onInterstitialClicked", "onInterstitialDismissed", "onRewardedVideoDismissed",
        "onSplashAdDidDismissed", "onRewardedVideoCompleted", "onSplashAdFinished", "videoDismiss",
        "systemAlertDidDismiss", "onQueryNotificatonSetting", "onIabSetupFinished", "onCountryVersion",
        "onFirebaseRemoteConfig", "onFirebaseDynamicLink", "addTapjoyCurrency", "productPurchaseSucceeded",
        "productPurchaseFailed", "productRestoreSucceeded", "onSubscriptions", "moreDidRefresh", "onDataDidChange",
        "onAppQuit",
    };
    // Checks name by name that the receiver knows each message. The size check after it works the
    // other way: a message added to the receiver but not to this list makes the counts differ.
    for (auto* n : names) EXPECT_TRUE(receiver->HasMethod(n)) << n;
    EXPECT_EQ(H::MessageNames().size(), std::size(names));
    EXPECT_STREQ(H::kObjectName, android::kReceiverObject) << "the native side addresses this object";
}

TEST_F(ReceiverTest, RelaysPassTheTextUnchangedToTheirOwnEvent) {
    const std::pair<const char*, H::OnVessaMessenger*> relays[] = {
        {"onEcpmLaunched", &H::eventEcpmDidLaunch},
        {"onConsentDismissWithResult", &H::eventConsentDismiss},
        {"willPresentNotification", &H::eventWillPresentNotification},
        {"didReceiveNotification", &H::eventDidReceiveNotification},
        {"startInterstitialDidClose", &H::eventStartInterstitialDidClose},
        {"startInterstitialDidShow", &H::eventStartInterstitialDidShow},
        {"startInterstitialDidClick", &H::eventStartInterstitialDidClick},
        {"interstitialDidShow", &H::eventInterstitialDidShow},
        {"interstitialDidClick", &H::eventInterstitialDidClick},
        {"interstitialDidClose", &H::eventInterstitialDidClose},
        {"stickeeDidShow", &H::eventStickeeDidShow},
        {"stickeeDidClick", &H::eventStickeeDidClick},
        {"moreDidShow", &H::eventMoreDidShow},
        {"moreDidClick", &H::eventMoreDidClick},
        {"productRestoreFailed", &H::eventIabRestoreFailed},
        {"productValidateSucceeded", &H::eventIabValidateFinished},
        {"onCloudAuth", &H::eventCloudAuth},
        {"onCloudPullData", &H::eventCloudPullData},
        {"onCloudPushData", &H::eventCloudPushData},
        {"onCloudPullDeviceData", &H::eventCloudPullDeviceData},
        {"onCloudPushDeviceData", &H::eventCloudPushDeviceData},
        {"onNetworkInfo", &H::eventNetworkInfo},
        {"tapjoyContentIsReady", &H::eventTapjoyContentReady},
        {"tapjoyContentDidAppear", &H::eventTapjoyContentDidAppear},
        {"tapjoyContentDidDisappear", &H::eventTapjoyContentDidDisappear},
        {"onFBLogin", &H::eventPlatformLogin},
        {"onFBFriends", &H::eventPlatformFriends},
        {"onFBShare", &H::eventPlatformShare},
        {"onFBAppInvite", &H::eventPlatformAppInvite},
        {"onFBGameRequest", &H::eventPlatformGameRequest},
        {"onFBGraphRequest", &H::eventPlatformGraphRequest},
        {"onFBPromotionCode", &H::eventPlatformPromotionCode},
        {"onVessaShareResult", &H::eventVessaShareResult},
        {"onRequestPermissionsResult", &H::eventVessaPermissionResult},
        {"onNativeXDismissed", &H::eventNativeXDismissed},
        {"adDidLoad", &H::eventBannerDidLoad},
        {"onFirebaseShortUrl", &H::eventFirebaseShortUrl},
        // Ad messages that raise an event of their own.
        {"onBbannerShown", &H::eventBbannerShown},
        {"onNativeAdShown", &H::eventNativeAdShown},
        {"onInterstitialShown", &H::eventInterstitialShown},
        {"onRewardedVideoShown", &H::eventRewardedVideoShown},
        {"onInterstitialClicked", &H::eventInterstitialClicked},
        {"onInterstitialDismissed", &H::eventInterstitialDismissed},
    };
    // The spies are made on the heap so that a growing vector moves only pointers and not the
    // spies whose addresses the events hold.
    std::vector<std::unique_ptr<TextSpy>> spies;
    // All spies listen before the first message goes out, so a message that reaches a second event
    // is caught too.
    for (auto& [name, event] : relays) spies.push_back(std::make_unique<TextSpy>(*event));
    for (size_t i = 0; i < std::size(relays); ++i) {
        // The number makes each text different, as in {"n":0} for the first row. The space at the
        // end shows that the text is neither trimmed nor parsed and written again.
        const std::string text = std::string("{\"n\":") + std::to_string(i) + "} ";
        Send(relays[i].first, text);
        for (size_t k = 0; k < spies.size(); ++k) {
            // Events may share a type but never a message.
            if (k == i)
                EXPECT_EQ(spies[k]->got, std::vector<std::string>{text}) << relays[i].first;
            else
                EXPECT_TRUE(spies[k]->got.empty()) << relays[i].first << " reached the event of " << relays[k].first;
        }
        // Only this spy has received anything, so clearing it alone leaves all of them empty for
        // the next row.
        spies[i]->got.clear();
    }
}

TEST_F(ReceiverTest, AdMessagesWithoutAnEventOfTheirOwnRaiseNone) {
    // These are the ad events that other messages do raise. Messages with similar names must stay
    // away from them: onBannerShown, for one, must not raise the event of onBbannerShown.
    H::OnVessaMessenger* adEvents[] = {&H::eventBbannerShown,      &H::eventNativeAdShown,
                                       &H::eventInterstitialShown, &H::eventRewardedVideoShown,
                                       &H::eventInterstitialClicked, &H::eventInterstitialDismissed};
    std::vector<std::unique_ptr<TextSpy>> spies;
    for (auto* e : adEvents) spies.push_back(std::make_unique<TextSpy>(*e));
    platform_test::LogRecorder log;
    for (const char* m : {"onBannerLoaded", "onBbannerLoaded", "onNativeAdLoaded", "onInterstitialLoaded",
                          "onRewardedVideoLoaded", "onSplashAdDidLoad", "onBannerShown", "onSplashAdDidShown",
                          "onBannerClicked", "onBbannerClicked", "onNativeAdClicked", "onRewardedVideoClicked",
                          "onSplashAdDidClicked", "onRewardedVideoDismissed", "onSplashAdDidDismissed",
                          "onRewardedVideoCompleted", "onSplashAdFinished"})
        Send(m, "{\"token\":\"t\"}");
    for (auto& s : spies) EXPECT_TRUE(s->got.empty());
    // Silence alone could also mean that a message was refused, so the log must hold no error or
    // exception either.
    EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Exception), 0);
}

TEST_F(ReceiverTest, VideoDismissGivesTheResultExceptForNoResult) {
    // Only "1" means true. "0", the empty text and even "true" give false, while "2" stands for no
    // result, so the event is not raised and the list stays empty.
    const std::pair<const char*, std::vector<bool>> cases[] = {
        {"1", {true}}, {"0", {false}}, {"", {false}}, {"true", {false}}, {"2", {}},
    };
    for (auto& [text, want] : cases) {
        // Made anew for each case, so the listener of the case before is gone and the list starts
        // empty.
        BoolSpy spy(H::eventRewardedVideoResult);
        Send("videoDismiss", text);
        EXPECT_EQ(spy.got, want) << '"' << text << '"';
    }
}

TEST_F(ReceiverTest, TrueTextMessagesAreTrueOnlyForExactlyTrue) {
    const std::pair<const char*, H::OnVessaMessengerBool*> messages[] = {
        {"onQueryNotificatonSetting", &H::eventQueryNotificatonSetting},
        {"onIabSetupFinished", &H::eventIabSetupFinished},
        {"onCountryVersion", &H::eventCountryVersion},
    };
    for (auto& [name, event] : messages) {
        BoolSpy spy(*event);
        // The comparison is exact, case included: "True" and "1" give false. The event is still
        // raised for them, so four messages must give four values.
        for (const char* text : {"true", "True", "1", ""}) Send(name, text);
        EXPECT_EQ(spy.got, (std::vector<bool>{true, false, false, false})) << name;
    }
}

TEST_F(ReceiverTest, RemoteConfigAnswersOnlyForOneOrZero) {
    BoolSpy spy(H::eventFirebaseRemoteConfig);
    // Here a text other than "1" or "0" is dropped and not taken as false, unlike the messages
    // above. Five messages give two values, and "01" shows that the text is compared and not
    // converted to a number.
    for (const char* text : {"1", "0", "true", "", "01"}) Send("onFirebaseRemoteConfig", text);
    EXPECT_EQ(spy.got, (std::vector<bool>{true, false}));
}

TEST_F(ReceiverTest, SystemAlertGivesTagAndButtonOrNone) {
    using Opt = std::optional<std::string>;
    // Optional texts keep a missing member apart from an empty one.
    std::vector<std::pair<Opt, Opt>> got;
    H::eventSystemAlert.Add([&](const Opt& tag, const Opt& button) { got.emplace_back(tag, button); });
    Send("systemAlertDidDismiss", "{}");  // too short to hold anything
    Send("systemAlertDidDismiss", R"({"tag":"rate","button":"ok"})");
    // The tag is a number and the button is missing. Neither stops the event; each just arrives as
    // none.
    Send("systemAlertDidDismiss", R"({"tag":7,"other":"x"})");
    // An array that holds the two words is valid JSON but has no members of those names, so both
    // values are none.
    Send("systemAlertDidDismiss", R"(["tag","button"])");
    // Four messages were sent and three raises are expected, because the two-character "{}" is
    // dropped before it gets that far.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0], (std::pair<Opt, Opt>{"rate", "ok"}));
    EXPECT_EQ(got[1], (std::pair<Opt, Opt>{std::nullopt, std::nullopt}));
    EXPECT_EQ(got[2], (std::pair<Opt, Opt>{std::nullopt, std::nullopt}));
}

TEST_F(ReceiverTest, DynamicLinkNeedsBothMembers) {
    std::vector<std::pair<KrFirebase::MatchType, std::string>> got;
    H::eventFirebaseDynamicLink.Add([&](KrFirebase::MatchType m, const std::string& url) { got.emplace_back(m, url); });
    // The number 3 becomes Unique. In the next message matchType is present but is text, so the
    // event is raised with None. The last two messages each lack a member and raise nothing, which
    // leaves two raises out of four.
    Send("onFirebaseDynamicLink", R"({"url":"https://x/a","matchType":3})");
    Send("onFirebaseDynamicLink", R"({"url":"https://x/b","matchType":"strong"})");
    Send("onFirebaseDynamicLink", R"({"url":"https://x/c"})");
    Send("onFirebaseDynamicLink", R"({"matchType":2})");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], std::make_pair(KrFirebase::MatchType::Unique, std::string("https://x/a")));
    EXPECT_EQ(got[1], std::make_pair(KrFirebase::MatchType::None, std::string("https://x/b")));
}

TEST_F(ReceiverTest, TapjoyCurrencyMustBeAWholeIntegerText) {
    {
        // No listener has been added yet, so the amount has nowhere to go and an error is logged.
        // The inner block ends this recorder before the second one is made, and the 5 does not
        // turn up later in got.
        LogRecorder log;
        Send("addTapjoyCurrency", "5");
        EXPECT_TRUE(log.Has(engine::LogType::Error, "addTapjoyCurrency is missing!"));
    }
    std::vector<int> got;
    H::eventTapjoyAddCurrency.Add([&](int v) { got.push_back(v); });
    LogRecorder log;
    // The whole text must be an integer that fits an int, with an optional sign: "+7" gives 7.
    // "4.5", the empty text, "12abc", " 3" with its leading space and the too large 99999999999
    // each end in an exception, which makes the five counted below.
    for (const char* text : {"42", "-5", "+7", "4.5", "", "12abc", " 3", "99999999999"}) Send("addTapjoyCurrency", text);
    EXPECT_EQ(got, (std::vector<int>{42, -5, 7}));
    EXPECT_EQ(log.Count(engine::LogType::Exception), 5) << "each bad amount ends its message in the log";
}

TEST_F(ReceiverTest, PurchaseMessagesBecomeRecords) {
    std::vector<std::pair<KrPurchase, std::optional<std::string>>> finished;
    std::vector<KrPurchase> restored;
    H::eventIabPurchaseFinished.Add(
        [&](const KrPurchase& p, const std::optional<std::string>& e) { finished.emplace_back(p, e); });
    H::eventIabRestoreFinished.Add([&](const KrPurchase& p) { restored.push_back(p); });
    // The time is in milliseconds and too large for 32 bits, so a narrower field on the way would
    // change the value checked below.
    Send("productPurchaseSucceeded", R"({"productId":"coins_1","purchaseTime":1700000000123,"orderId":"x"})");
    // A failed purchase sends the bare product id and not JSON. The record then holds only that
    // id, with a time of 0, and the error text "failed" comes from the receiver.
    Send("productPurchaseFailed", "coins_2");
    Send("productRestoreSucceeded", R"({"productId":"noads","purchaseTime":5,"autoRenewing":true})");
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_EQ(finished[0].first.productId, "coins_1");
    EXPECT_EQ(finished[0].first.purchaseTimeMs, 1700000000123);
    // The message had no autoRenewing member, and that is what makes this a purchase and not a
    // subscription.
    EXPECT_FALSE(finished[0].first.isSubscription);
    // An absent error text is how a listener recognises success, since both outcomes arrive
    // through the same event.
    EXPECT_FALSE(finished[0].second);
    EXPECT_EQ(finished[1].first.productId, "coins_2");
    EXPECT_EQ(finished[1].first.purchaseTimeMs, 0);
    EXPECT_EQ(finished[1].second, std::optional<std::string>("failed"));
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_TRUE(restored[0].isSubscription);
    EXPECT_TRUE(restored[0].isAutoRenewing);
}

TEST_F(ReceiverTest, SubscriptionListShorterThanThreeIsNoneNotEmpty) {
    std::vector<std::optional<std::vector<KrPurchase>>> got;
    H::eventIabSubscriptions.Add([&](const std::optional<std::vector<KrPurchase>>& s) { got.push_back(s); });
    // "[]" has two characters and so counts as no list at all. The event is still raised, and
    // listeners get none instead of an empty vector.
    Send("onSubscriptions", "[]");
    Send("onSubscriptions", "");
    // The null entry is kept as a record with an empty id, so the list still has three entries and
    // "b" stays in third place.
    Send("onSubscriptions", R"([{"productId":"a","autoRenewing":false},null,{"productId":"b"}])");
    ASSERT_EQ(got.size(), 3u);
    EXPECT_FALSE(got[0]);
    EXPECT_FALSE(got[1]);
    ASSERT_TRUE(got[2]);
    ASSERT_EQ(got[2]->size(), 3u);
    EXPECT_EQ((*got[2])[0].productId, "a");
    // autoRenewing is false here, yet the record is a subscription: the member being present
    // decides that, not its value.
    EXPECT_TRUE((*got[2])[0].isSubscription);
    EXPECT_EQ((*got[2])[1].productId, "");
    EXPECT_EQ((*got[2])[2].productId, "b");
}

TEST_F(ReceiverTest, MalformedJsonEndsTheMessageInTheLogAndRaisesNothing) {
    // One counter serves six events, so a raise of the wrong event is noticed as well as one of
    // the expected event.
    int raised = 0;
    H::eventIabPurchaseFinished.Add([&](const KrPurchase&, const std::optional<std::string>&) { ++raised; });
    H::eventIabRestoreFinished.Add([&](const KrPurchase&) { ++raised; });
    H::eventIabSubscriptions.Add([&](const std::optional<std::vector<KrPurchase>>&) { ++raised; });
    H::eventSystemAlert.Add([&](const std::optional<std::string>&, const std::optional<std::string>&) { ++raised; });
    H::eventFirebaseDynamicLink.Add([&](KrFirebase::MatchType, const std::string&) { ++raised; });
    KrGamePlugin::eventAccountId.Add([&](const std::string&) { ++raised; });
    LogRecorder log;
    // Most of these texts are broken JSON. The object sent to onSubscriptions is well formed, but
    // it is not a list, and it must end in the same way.
    const std::pair<const char*, const char*> cases[] = {
        {"productPurchaseSucceeded", "{\"productId\":"}, {"productRestoreSucceeded", "not json"},
        {"onSubscriptions", "[{]"},                      {"onSubscriptions", R"({"productId":"a"})"},
        {"systemAlertDidDismiss", "{tag}"},              {"onFirebaseDynamicLink", "{{"},
        {"onDataDidChange", "{\"key\":"},
    };
    for (auto& [name, text] : cases) Send(name, text);
    EXPECT_EQ(raised, 0);
    // One exception for each row also shows that the receiver goes on working: a message that
    // fails does not stop the ones after it.
    EXPECT_EQ(log.Count(engine::LogType::Exception), static_cast<int>(std::size(cases)));
}

TEST_F(ReceiverTest, DataChangeRoutesByKey) {
    std::vector<std::string> ids;
    KrGamePlugin::eventAccountId.Add([&](const std::string& id) { ids.push_back(id); });
    std::vector<int> codes;
    // The A/B code arrives through a callback that is set as a whole, while the account id goes to
    // listeners that are added to an event, so the two are observed in different ways.
    testsupport::ScopedHook hook(KrABTest::eventReady, KrABTest::ABIsDefindCallback([&](int code) { codes.push_back(code); }));
    LogRecorder log;
    // Five messages that must reach neither side: no key with an empty object, an unknown key, a
    // key that is not text, data without a key, and attribution, which is a known key but touches
    // neither the id nor the code.
    Send("onDataDidChange", "{}");
    Send("onDataDidChange", R"({"key":"other","data":"x"})");
    Send("onDataDidChange", R"({"key":5,"data":"x"})");
    Send("onDataDidChange", R"({"data":"x"})");
    Send("onDataDidChange", R"({"key":"attribution","data":{"network":"n"}})");
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(codes.empty());
    // Without a data member the id is raised as an empty text. This differs from data that is
    // present but null, which is refused further down.
    Send("onDataDidChange", R"({"key":"account_id"})");
    Send("onDataDidChange", R"({"key":"account_id","data":"acc-9"})");
    EXPECT_EQ(ids, (std::vector<std::string>{"", "acc-9"}));
    // An id that is not text is refused rather than stored as the player's id.
    Send("onDataDidChange", R"({"key":"account_id","data":null})");
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_TRUE(log.Has(engine::LogType::Error, "account_id"));
    // Only a JSON number gives its value. The text "3" and a missing member both give 0, and the
    // callback still runs, so three messages give three codes.
    Send("onDataDidChange", R"({"key":"ab_code","data":3})");
    Send("onDataDidChange", R"({"key":"ab_code","data":"3"})");
    Send("onDataDidChange", R"({"key":"ab_code"})");
    EXPECT_EQ(codes, (std::vector<int>{3, 0, 0}));
}

TEST_F(ReceiverTest, AppQuitMessageQuitsAndMarksTheReceiverQuitting) {
    Send("onAppQuit");
    EXPECT_FALSE(engine::Application::isPlaying());
    // The flag is static, so it can be read without going through the receiver object.
    EXPECT_TRUE(H::applicationIsQuitting);
}

TEST_F(ReceiverTest, ListenersRunInOrderAndOneAddedTwiceRunsTwice) {
    std::vector<std::string> order;
    // Holds a pointer to the list because a local struct cannot use the local variables of the
    // function around it.
    struct Target {
        std::vector<std::string>* order;
        void On(const std::string& t) { order->push_back("member " + t); }
    } target{&order};
    // Only a lambda without captures converts to a plain function pointer. It can still use a
    // static variable, so the list is reached through this one, which is set again on each run
    // because the list itself is local.
    static std::vector<std::string>* sOrder = nullptr;
    sOrder = &order;
    void (*freeFn)(const std::string&) = [](const std::string& t) { sOrder->push_back("free " + t); };
    auto& e = H::eventCloudAuth;
    e.Add(&target, &Target::On);
    e.Add(freeFn);
    e.Add(&target, &Target::On);
    Send("onCloudAuth", "a");
    EXPECT_EQ(order, (std::vector<std::string>{"member a", "free a", "member a"}));
    // Removal takes out the last matching add.
    order.clear();
    // The order that is left shows which add was taken out: removing the last gives member, free;
    // removing the first would have given free, member.
    EXPECT_TRUE(e.Remove(&target, &Target::On));
    Send("onCloudAuth", "b");
    EXPECT_EQ(order, (std::vector<std::string>{"member b", "free b"}));
    EXPECT_TRUE(e.Remove(freeFn));
    EXPECT_TRUE(e.Remove(&target, &Target::On));
    // Both adds of the member function are gone by now, so a further removal finds no match and
    // returns false.
    EXPECT_FALSE(e.Remove(&target, &Target::On));
    EXPECT_FALSE(e.HasListeners());
}

TEST_F(ReceiverTest, ListenerRemovedDuringARaiseIsSkipped) {
    std::vector<int> calls;
    // Declared before the first listener, which captures it by reference, and given its value only
    // when the second one is added. No raise happens in between, so the listener does not see it
    // unset.
    engine::ListenerId second;
    auto& e = H::eventNetworkInfo;
    e.Add([&](const std::string&) {
        // The second listener was still registered when the raise began. Being removed before its
        // turn is enough to skip it, so only the 1 is recorded.
        calls.push_back(1);
        e.Remove(second);
    });
    second = e.Add([&](const std::string&) { calls.push_back(2); });
    Send("onNetworkInfo", "wifi");
    EXPECT_EQ(calls, std::vector<int>{1});
}
