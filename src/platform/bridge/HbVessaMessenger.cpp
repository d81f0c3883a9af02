/*
 * Receives named text messages and turns them into typed events and calls. The constructor
 * registers a handler per message name from three sources: the relay table passes the text on
 * unchanged, the ad table informs KrAd first and may then raise an event, and the remaining names
 * have handlers of their own, several of which parse the text. MessageNames lists the same names,
 * and ResetForTests clears the events.
 */
#include "platform/bridge/HbVessaMessenger.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "platform/ad/KrAd.h"
#include "platform/attribution/SDKAdjust.h"
#include "platform/bridge/KrABTest.h"
#include "platform/bridge/KrGamePlugin.h"
#include "platform/crosspromotion/KrCB.h"

namespace {

using Json = JsonHelper::Json;
using Relay = std::pair<const char*, HbVessaMessenger::OnVessaMessenger*>;

// Messages passed on unchanged to the event named.
const std::vector<Relay>& Relays() {
    using H = HbVessaMessenger;
    // Built once, on the first call. A row holds the event's address, so listeners added after
    // registration are still reached. The constructor, MessageNames and ResetForTests walk this
    // list, so a new row needs no other edit there.
    static const std::vector<Relay> relays = {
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
    };
    return relays;
}

// The ad front's handlers, and the ad kinds (bit values of the native ad types).
enum class AdHandler { Load, Present, Click, Dismiss, Reward, Finished };
// These numbers are cast straight to KrAd::AdType in HandOverToAdFront, so they must stay equal to
// its values.
enum AdBits { Banner = 1, Bbanner = 4, Interstitial = 8, RewardedVideo = 16, Native = 32, Splash = 64 };
struct AdMessage {
    const char* name;
    AdHandler handler;
    int adType;
    HbVessaMessenger::OnVessaMessenger* raises;  // or none
};

const std::vector<AdMessage>& AdMessages() {
    using H = HbVessaMessenger;
    using A = AdHandler;
    // For example, onInterstitialShown goes to KrAd::OnAdPresentMessage with kind 8 and then
    // raises eventInterstitialShown, while onBannerShown stops after KrAd with kind 1. The list
    // must stay static, because the constructor's handlers keep references to its rows.
    static const std::vector<AdMessage> ads = {
        {"onBannerLoaded", A::Load, Banner, nullptr},
        {"onBbannerLoaded", A::Load, Bbanner, nullptr},
        {"onNativeAdLoaded", A::Load, Native, nullptr},
        {"onInterstitialLoaded", A::Load, Interstitial, nullptr},
        {"onRewardedVideoLoaded", A::Load, RewardedVideo, nullptr},
        {"onSplashAdDidLoad", A::Load, Splash, nullptr},
        {"onBannerShown", A::Present, Banner, nullptr},
        {"onSplashAdDidShown", A::Present, Splash, nullptr},
        {"onBbannerShown", A::Present, Bbanner, &H::eventBbannerShown},
        {"onNativeAdShown", A::Present, Native, &H::eventNativeAdShown},
        {"onInterstitialShown", A::Present, Interstitial, &H::eventInterstitialShown},
        {"onRewardedVideoShown", A::Present, RewardedVideo, &H::eventRewardedVideoShown},
        {"onBannerClicked", A::Click, Banner, nullptr},
        {"onBbannerClicked", A::Click, Bbanner, nullptr},
        {"onNativeAdClicked", A::Click, Native, nullptr},
        {"onRewardedVideoClicked", A::Click, RewardedVideo, nullptr},
        {"onSplashAdDidClicked", A::Click, Splash, nullptr},
        {"onInterstitialClicked", A::Click, Interstitial, &H::eventInterstitialClicked},
        {"onInterstitialDismissed", A::Dismiss, Interstitial, &H::eventInterstitialDismissed},
        {"onRewardedVideoDismissed", A::Dismiss, RewardedVideo, nullptr},
        {"onSplashAdDidDismissed", A::Dismiss, Splash, nullptr},
        {"onRewardedVideoCompleted", A::Reward, RewardedVideo, nullptr},
        {"onSplashAdFinished", A::Finished, Splash, nullptr},
    };
    return ads;
}

// Picks the KrAd entry for the row's handler; the finished entry takes no text, so the message is
// dropped there.
void HandOverToAdFront(AdHandler handler, int adType, const std::string& message) {
    const auto type = static_cast<KrAd::AdType>(adType);
    switch (handler) {
        case AdHandler::Load: KrAd::OnAdLoadMessage(type, message); break;
        case AdHandler::Present: KrAd::OnAdPresentMessage(type, message); break;
        case AdHandler::Click: KrAd::OnAdClickMessage(type, message); break;
        case AdHandler::Dismiss: KrAd::OnAdDismissMessage(type, message); break;
        case AdHandler::Reward: KrAd::OnAdRewardMessage(type, message); break;
        case AdHandler::Finished: KrAd::OnAdFinishedMessage(type); break;
    }
}

void HandOverToCrossPromotion(const std::string& message) { KrCB::OnMoreReadyMessage(message); }

// A message nobody listens for passes without effect. Arguments are evaluated before this test, so
// a parse written inside the call would run even without listeners.
template <class E, class... A>
void Raise(const E& event, A&&... args) {
    if (event.HasListeners()) event.Invoke(std::forward<A>(args)...);
}

// A value that is not an object, a missing key and a member of another type all give none, so
// callers need just one check.
std::optional<std::string> StringMember(const Json& j, const char* key) {
    if (!j.is_object()) return std::nullopt;
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The whole text as a decimal 32-bit integer, else an error that ends the message's handling.
int ParseInteger(const std::string& text) {
    int value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars accepts no leading plus, so it is skipped: "+15" gives 15, and a lone "+" leaves
    // begin at end, which is refused below.
    if (begin != end && *begin == '+') ++begin;
    // Parsing stops at the first character that does not fit, so "12a" leaves ptr before end, and
    // "2147483648" sets ec; both are refused.
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (begin == end || ec != std::errc() || ptr != end)
        throw std::invalid_argument("not an integer amount: \"" + text + "\"");
    return value;
}

}  // namespace

const std::vector<std::string>& HbVessaMessenger::MessageNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (auto& [name, event] : Relays()) n.push_back(name);
        for (auto& ad : AdMessages()) n.push_back(ad.name);
        // Names handled outside the tables must be added here as well as in the constructor,
        // because nothing links the two lists.
        for (const char* name :
             {"videoDismiss", "systemAlertDidDismiss", "onQueryNotificatonSetting", "onIabSetupFinished",
              "onCountryVersion", "onFirebaseRemoteConfig", "onFirebaseDynamicLink", "addTapjoyCurrency",
              "productPurchaseSucceeded", "productPurchaseFailed", "productRestoreSucceeded", "onSubscriptions",
              "moreDidRefresh", "onDataDidChange", "onAppQuit"})
            n.push_back(name);
        return n;
    }();
    return names;
}

HbVessaMessenger::HbVessaMessenger() {
    // The init-capture copies the event pointer, since C++17 does not let a lambda capture a
    // structured binding directly.
    for (auto& [name, event] : Relays())
        RegisterMethod(name, [event = event](const std::string& text) { Raise(*event, text); });
    // The row is captured by reference, which holds because it lives in a static list and not in
    // this loop.
    for (auto& ad : AdMessages())
        RegisterMethod(ad.name, [&ad](const std::string& text) {
            HandOverToAdFront(ad.handler, ad.adType, text);
            if (ad.raises) Raise(*ad.raises, text);
        });

    // Wraps a member function as a handler. The handler keeps this, so the messenger must outlive
    // its registrations.
    auto bind = [this](const char* name, void (HbVessaMessenger::*m)(const std::string&)) {
        RegisterMethod(name, [this, m](const std::string& text) { (this->*m)(text); });
    };
    bind("videoDismiss", &HbVessaMessenger::videoDismiss);
    bind("systemAlertDidDismiss", &HbVessaMessenger::systemAlertDidDismiss);
    // Anything but the exact text "true" counts as false, even "True" or "1"; the next two
    // registrations read their text the same way.
    RegisterMethod("onQueryNotificatonSetting",
                   [](const std::string& text) { Raise(eventQueryNotificatonSetting, text == "true"); });
    RegisterMethod("onIabSetupFinished", [](const std::string& text) { Raise(eventIabSetupFinished, text == "true"); });
    RegisterMethod("onCountryVersion", [](const std::string& text) { Raise(eventCountryVersion, text == "true"); });
    bind("onFirebaseRemoteConfig", &HbVessaMessenger::onFirebaseRemoteConfig);
    bind("onFirebaseDynamicLink", &HbVessaMessenger::onFirebaseDynamicLink);
    bind("addTapjoyCurrency", &HbVessaMessenger::addTapjoyCurrency);
    bind("productPurchaseSucceeded", &HbVessaMessenger::productPurchaseSucceeded);
    bind("productPurchaseFailed", &HbVessaMessenger::productPurchaseFailed);
    bind("productRestoreSucceeded", &HbVessaMessenger::productRestoreSucceeded);
    bind("onSubscriptions", &HbVessaMessenger::onSubscriptions);
    bind("moreDidRefresh", &HbVessaMessenger::moreDidRefresh);
    bind("onDataDidChange", &HbVessaMessenger::onDataDidChange);
    RegisterMethod("onAppQuit", [this](const std::string&) { onAppQuit(); });
}

void HbVessaMessenger::OnApplicationQuit() { applicationIsQuitting = true; }

// "1" gives true and "2" raises nothing; other text, such as "0", gives false.
void HbVessaMessenger::videoDismiss(const std::string& text) {
    if (text == "2") return;  // the native side's "no result"
    Raise(eventRewardedVideoResult, text == "1");
}

void HbVessaMessenger::systemAlertDidDismiss(const std::string& text) {
    // Text of two characters or fewer, such as "{}", is dropped before parsing.
    if (!eventSystemAlert.HasListeners() || text.size() <= 2) return;
    const Json j = Json::parse(text);
    eventSystemAlert.Invoke(StringMember(j, "tag"), StringMember(j, "button"));
}

// Unlike in videoDismiss, text other than "1" and "0" raises nothing instead of counting as false.
void HbVessaMessenger::onFirebaseRemoteConfig(const std::string& text) {
    if (!eventFirebaseRemoteConfig.HasListeners()) return;
    if (text == "1")
        eventFirebaseRemoteConfig.Invoke(true);
    else if (text == "0")
        eventFirebaseRemoteConfig.Invoke(false);
}

void HbVessaMessenger::onFirebaseDynamicLink(const std::string& text) {
    if (!eventFirebaseDynamicLink.HasListeners()) return;
    const Json j = Json::parse(text);
    // Both members are required: a link without its match type is dropped instead of being
    // reported with the default 0.
    if (!JsonHelper::ContainsKey(j, "url") || !JsonHelper::ContainsKey(j, "matchType")) return;
    eventFirebaseDynamicLink.Invoke(static_cast<KrFirebase::MatchType>(JsonHelper::GetInt(j, "matchType", 0)),
                                    JsonHelper::GetString(j, "url", ""));
}

void HbVessaMessenger::addTapjoyCurrency(const std::string& text) {
    if (!eventTapjoyAddCurrency.HasListeners()) {
        engine::Debug::LogError("addTapjoyCurrency is missing!");
        return;
    }
    // A text that is not an integer throws before Invoke, so listeners do not get a partial
    // amount: "12a" does not become 12.
    eventTapjoyAddCurrency.Invoke(ParseInteger(text));
}

// Success and failure share one event. Here the second argument is none, in productPurchaseFailed
// it is the text "failed", and listeners tell the two apart by it.
void HbVessaMessenger::productPurchaseSucceeded(const std::string& text) {
    if (eventIabPurchaseFinished.HasListeners()) eventIabPurchaseFinished.Invoke(KrPurchase::Parse(text), std::nullopt);
}

void HbVessaMessenger::productPurchaseFailed(const std::string& text) {
    if (!eventIabPurchaseFinished.HasListeners()) return;
    KrPurchase failed;
    // On failure the message text is the product id itself, not JSON, so it is stored without
    // parsing.
    failed.productId = text;
    eventIabPurchaseFinished.Invoke(failed, std::string("failed"));
}

void HbVessaMessenger::productRestoreSucceeded(const std::string& text) {
    if (eventIabRestoreFinished.HasListeners()) eventIabRestoreFinished.Invoke(KrPurchase::Parse(text));
}

void HbVessaMessenger::onSubscriptions(const std::string& text) {
    if (!eventIabSubscriptions.HasListeners()) return;
    // Catches "[]" too, which has two characters: listeners get none instead of an empty list.
    if (text.size() < 3) {
        eventIabSubscriptions.Invoke(std::nullopt);
        return;
    }
    const Json list = Json::parse(text);
    // Ends the handling before the event, so a malformed message is not reported as having no
    // subscriptions.
    if (!list.is_array()) throw std::invalid_argument("subscription list is not an array");
    std::vector<KrPurchase> subs;
    for (auto& element : list) {
        KrPurchase p;
        p.ParseJson(element);
        subs.push_back(std::move(p));
    }
    // Raised once with the whole list, after the loop has read its elements.
    eventIabSubscriptions.Invoke(subs);
}

void HbVessaMessenger::moreDidRefresh(const std::string& text) { HandOverToCrossPromotion(text); }

// Routes the data by its "key": {"key":"attribution","data":{"network":"x"}} goes whole to
// SDKAdjust, which looks up "data" itself. Texts under three characters, a key that is missing or
// not a string, and unknown keys are dropped without a log entry.
void HbVessaMessenger::onDataDidChange(const std::string& text) {
    if (text.size() < 3) return;
    const Json j = Json::parse(text);
    const std::optional<std::string> key = StringMember(j, "key");
    if (!key) return;
    if (*key == "ab_code") {
        KrABTest::OnABDataDidChange(*key, j);
    } else if (*key == "attribution") {
        SDKAdjust::OnAttributionChanged(*key, j);
    } else if (*key == "account_id") {
        // Missing data is still reported, but data of another type is not:
        // {"key":"account_id","data":42} is logged and stops here, while "42" as text reaches
        // KrGamePlugin.
        if (!JsonHelper::ContainsKey(j, "data")) {
            KrGamePlugin::OnAccountIdChanged("");
            return;
        }
        // An id that is not text is no id: listeners would store it and stop waiting for a real one.
        const std::optional<std::string> id = StringMember(j, "data");
        if (!id) {
            engine::Debug::LogError("onDataDidChange: account_id data is not a string: " + text);
            return;
        }
        KrGamePlugin::OnAccountIdChanged(*id);
    }
}

// Asks the engine to quit and leaves applicationIsQuitting alone; OnApplicationQuit sets that
// flag.
void HbVessaMessenger::onAppQuit() { engine::Application::Quit(); }

void HbVessaMessenger::ResetForTests() {
    applicationIsQuitting = false;
    for (auto& [name, event] : Relays()) event->Clear();
    // Many ad rows raise no event, hence the null test.
    for (auto& ad : AdMessages())
        if (ad.raises) ad.raises->Clear();
    // Events outside the tables have to be named one by one; one left out would carry its
    // listeners into the next test.
    eventRewardedVideoResult.Clear();
    eventQueryNotificatonSetting.Clear();
    eventCountryVersion.Clear();
    eventIabSetupFinished.Clear();
    eventFirebaseRemoteConfig.Clear();
    eventSystemAlert.Clear();
    eventFirebaseDynamicLink.Clear();
    eventTapjoyAddCurrency.Clear();
    eventIabPurchaseFinished.Clear();
    eventIabRestoreFinished.Clear();
    eventIabSubscriptions.Clear();
}
