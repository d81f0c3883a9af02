// com.cocos2d.velmar.template.PnJni on the desktop.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "android/MessageQueue.h"
#include "android/sim/SimulatedClasses.h"
#include "android/sim/Simulator.h"
#include "engine/core/Debug.h"

namespace android::sim {

namespace {
constexpr const char* kClass = "com.cocos2d.velmar.template.PnJni";

JavaValue Nothing() { return {}; }

// Ads cached for a placement, and of a native ad kind (bit values: interstitial 8, video 16).
int CachedFor(const std::string& placement) {
    const auto& ads = Simulator::S().ads;
    // Both screen placements share the one interstitial count, so with interstitials at 2 either
    // name gives 2. A placement not listed here counts as 0, which makes hasAdWithGrades and
    // hasAdWithPlatforms answer false for it.
    if (placement == "fullscreen_0" || placement == "halfscreen_0") return ads.interstitials;
    if (placement == "rewardedvideo_0") return ads.videos;
    return 0;
}
// The kind is compared whole, not tested as a mask: 8 gives the interstitial count, 16 the video
// count, and 24 (both bits) gives 0.
int32_t CachedOfType(int64_t adType) {
    const auto& ads = Simulator::S().ads;
    if (adType == 8) return ads.interstitials;
    if (adType == 16) return ads.videos;
    return 0;
}

// The native SDK learns the account id once it starts and announces it as a data change.
void StartSdk() {
    Simulator& sim = Simulator::S();
    // The flag is set before the work below, so a second doInitSdk neither requests a fill nor
    // announces an account again.
    if (sim.sdkStarted) return;
    sim.sdkStarted = true;
    sim.RequestFill();
    // An account id that is already set is kept and not announced; the message goes out only when
    // this call makes the id.
    if (!sim.accountId.empty()) return;
    // Derived from the device id rather than drawn at random, so the same device gets the same
    // account: device "d1" gives "acct-d1".
    sim.accountId = "acct-" + sim.deviceId();
    nlohmann::ordered_json change;
    change["key"] = "account_id";
    change["data"] = sim.accountId;
    // The receiver gets one JSON text, for example {"key":"account_id","data":"acct-d1"}.
    // accountId is already stored when the message is posted.
    MessageQueue::S().PostToReceiver("onDataDidChange", change.dump());
}
}  // namespace

void RegisterAppClass(ClassRegistry& r) {
    // The lambda borrows r by reference and is used only while this function runs. The handlers
    // capture nothing and ask Simulator::S() at call time, so their answers follow the current
    // state, not the state at registration.
    auto add = [&](const char* name, JavaMethod m) { r.RegisterStatic(kClass, name, std::move(m)); };

    add("showAD", Method(V, {Z, Z, I, Str}, [](const JavaArgs& a) {
            Simulator& sim = Simulator::S();
            // The index and type of each Arg must agree with the signature list above: {Z, Z, I,
            // Str} is read as bool 0, bool 1, int32_t 2 and string 3. Change one and the other has
            // to follow.
            sim.banner = {Arg<bool>(a, 0), Arg<bool>(a, 1), Arg<int32_t>(a, 2), Arg<std::string>(a, 3)};
            // The room is kept while a banner is asked for; the next frame draws a marked strip in it.
            sim.bannerHeightPx = sim.banner.visible ? sim.ads.bannerHeightPxShown : 0;
            return Nothing();
        }));
    // Reads back what showAD stored, so after a showAD that hides the banner the answer is 0.
    add("getAdHeight", Method(F, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().bannerHeightPx); }));
    add("gotoRateApp", OpensScreen("store page", {}));
    add("doNotificationAuthorization", OpensScreen("permission question", {}));
    // The arguments change places on the way to the simulator: a call with ("A", "B", 60, 7)
    // becomes ScheduleNotification(7, "B", "A", 60). The two strings have the same type, so
    // swapping them by mistake would still compile.
    add("setNotificationNew", Method(V, {Str, Str, I, I}, [](const JavaArgs& a) {
            Simulator::S().ScheduleNotification(Arg<int32_t>(a, 3), Arg<std::string>(a, 1), Arg<std::string>(a, 0),
                                                Arg<int32_t>(a, 2));
            return Nothing();
        }));
    add("cancelNotificationNew", Method(V, {I}, [](const JavaArgs& a) {
            Simulator::S().CancelNotification(Arg<int32_t>(a, 0));
            return Nothing();
        }));
    add("cacheStartInterstitial", Answer(V, {}));
    // The text is both appended to the toasts list and logged; nothing in this handler removes
    // earlier toasts.
    add("toast", Method(V, {Str}, [](const JavaArgs& a) {
            const std::string text = Arg<std::string>(a, 0);
            Simulator::S().toasts.push_back(text);
            engine::Debug::Log("Toast: " + text);
            return Nothing();
        }));
    add("getAppVersion", Method(Str, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().appVersion); }));
    add("getAppID", Method(Str, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().appId); }));
    // The same device id is the base of the account id made in StartSdk.
    add("getDeviceId", Method(Str, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().deviceId()); }));
    add("getCountryCode", Method(Str, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().countryCode); }));
    add("getBundleDisplayName",
        Method(Str, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().displayName); }));
    add("getSafeAreaBottom", Method(I, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().safeAreaBottomPx); }));
    add("showPrivacyPolicy", OpensScreen("web page", {}));
    // May be called repeatedly; StartSdk does its work the first time. The account id is not
    // returned but arrives as an onDataDidChange message.
    add("doInitSdk", Method(V, {}, [](const JavaArgs&) {
            StartSdk();
            return Nothing();
        }));
    add("isTestOn",
        Method(Z, {Str}, [](const JavaArgs& a) { return JavaValue(Simulator::S().IsTestOn(Arg<std::string>(a, 0))); }));

    // Ads, consent and the house interstitial: the simulated ad SDK (AdScreens.cpp). Grades and
    // ad networks are not simulated: a cached ad is of every grade and network.
    add("enableEcpmPlacement", Answer(V, {Str, Z}));
    // The placement name is ignored. Unlike doInitSdk, this asks for a fill on every call.
    add("enablePlacementSubs", Method(V, {Str}, [](const JavaArgs&) {
            Simulator::S().RequestFill();
            return Nothing();
        }));
    // The placement is argument 1 here because the J comes first; in hasAdWithPlatforms the order
    // is reversed and it is argument 0.
    add("hasAdWithGrades", Method(Z, {J, Str}, [](const JavaArgs& a) { return JavaValue(CachedFor(Arg<std::string>(a, 1)) > 0); }));
    add("cacheCount", Method(I, {J}, [](const JavaArgs& a) { return JavaValue(CachedOfType(Arg<int64_t>(a, 0))); }));
    // The second J is not read, so the answer equals cacheCount for the same kind.
    add("cacheCountWithGrades", Method(I, {J, J}, [](const JavaArgs& a) { return JavaValue(CachedOfType(Arg<int64_t>(a, 0))); }));
    add("hasAdWithPlatforms",
        Method(Z, {Str, J}, [](const JavaArgs& a) { return JavaValue(CachedFor(Arg<std::string>(a, 0)) > 0); }));
    // Argument 0 alone is handed to ShowAd; the second string and the J are unused. The screen
    // kind is fixed by the method called, not worked out from the placement name, and the same
    // holds for the other show methods below.
    add("showAdWithPlatforms", OpensScreen("ad", {Str, Str, J}, [](const JavaArgs& a) {
            Simulator::S().ShowAd(Simulator::AdScreen::Interstitial, Arg<std::string>(a, 0));
        }));
    add("showVideoOnly", OpensScreen("ad", {Str}, [](const JavaArgs& a) {
            Simulator::S().ShowAd(Simulator::AdScreen::Video, Arg<std::string>(a, 0));
        }));
    add("showADMobInterstitialOnly", OpensScreen("ad", {Str, Str}, [](const JavaArgs& a) {
            Simulator::S().ShowAd(Simulator::AdScreen::Interstitial, Arg<std::string>(a, 0));
        }));
    add("hideBbanner", Answer(V, {Str, Z}));
    add("resumeBbanner", Answer(V, {Str, Str}));
    add("showNativeAd", Answer(V, {Str, Str}));
    add("hideNativeAd", Answer(V, {Z}));
    // Anything except None and Consent counts as an ad. The login and share screens are values of
    // the same enumeration, so they count as present too.
    add("isAdPresent", Method(Z, {}, [](const JavaArgs&) {
            const auto screen = Simulator::S().adScreen();
            return JavaValue(screen != Simulator::AdScreen::None && screen != Simulator::AdScreen::Consent);
        }));
    add("needConsent", Method(Z, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().ads.needConsent); }));
    add("showConsent", OpensScreen("consent form", {}, [](const JavaArgs&) { Simulator::S().ShowConsent(); }));
    // The house interstitial is a plain flag of its own, not part of the interstitial count that
    // CachedFor reads.
    add("hasVelmarInterstitialOnly", Method(Z, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().ads.houseInterstitial); }));
    add("showVelmarInterstitialOnly", OpensScreen("ad", {Str}, [](const JavaArgs& a) {
            Simulator::S().ShowAd(Simulator::AdScreen::HouseInterstitial, Arg<std::string>(a, 0));
        }));
}

}  // namespace android::sim
