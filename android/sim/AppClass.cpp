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

// The native SDK learns the account id once it starts and announces it as a data change.
void StartSdk() {
    Simulator& sim = Simulator::S();
    if (sim.sdkStarted) return;
    sim.sdkStarted = true;
    if (!sim.accountId.empty()) return;
    sim.accountId = "acct-" + sim.deviceId();
    nlohmann::ordered_json change;
    change["key"] = "account_id";
    change["data"] = sim.accountId;
    MessageQueue::S().PostToReceiver("onDataDidChange", change.dump());
}
}  // namespace

void RegisterAppClass(ClassRegistry& r) {
    auto add = [&](const char* name, JavaMethod m) { r.RegisterStatic(kClass, name, std::move(m)); };

    add("showAD", Method(V, {Z, Z, I, Str}, [](const JavaArgs& a) {
            Simulator::S().banner = {Arg<bool>(a, 0), Arg<bool>(a, 1), Arg<int32_t>(a, 2), Arg<std::string>(a, 3)};
            return Nothing();
        }));
    add("getAdHeight", Method(F, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().bannerHeightPx); }));
    add("gotoRateApp", OpensScreen("store page", {}));
    add("doNotificationAuthorization", OpensScreen("permission question", {}));
    add("setNotificationNew", Method(V, {Str, Str, I, I}, [](const JavaArgs& a) {
            auto& list = Simulator::S().notifications;
            const int nid = Arg<int32_t>(a, 3);
            std::erase_if(list, [nid](const Simulator::Notification& n) { return n.nid == nid; });
            list.push_back({nid, Arg<std::string>(a, 1), Arg<std::string>(a, 0), Arg<int32_t>(a, 2)});
            return Nothing();
        }));
    add("cancelNotificationNew", Method(V, {I}, [](const JavaArgs& a) {
            const int nid = Arg<int32_t>(a, 0);
            std::erase_if(Simulator::S().notifications, [nid](const Simulator::Notification& n) { return n.nid == nid; });
            return Nothing();
        }));
    add("cacheStartInterstitial", Answer(V, {}));
    add("toast", Method(V, {Str}, [](const JavaArgs& a) {
            const std::string text = Arg<std::string>(a, 0);
            Simulator::S().toasts.push_back(text);
            engine::Debug::Log("Toast: " + text);
            return Nothing();
        }));
    add("getAppVersion", Method(Str, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().appVersion); }));
    add("getAppID", Method(Str, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().appId); }));
    add("getDeviceId", Method(Str, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().deviceId()); }));
    add("getCountryCode", Method(Str, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().countryCode); }));
    add("getBundleDisplayName",
        Method(Str, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().displayName); }));
    add("getSafeAreaBottom", Method(I, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().safeAreaBottomPx); }));
    add("showPrivacyPolicy", OpensScreen("web page", {}));
    add("doInitSdk", Method(V, {}, [](const JavaArgs&) {
            StartSdk();
            return Nothing();
        }));
    add("isTestOn",
        Method(Z, {Str}, [](const JavaArgs& a) { return JavaValue(Simulator::S().IsTestOn(Arg<std::string>(a, 0))); }));

    // Ads, consent and the house interstitial: nothing is ever cached on the desktop yet, so the
    // ad manager never gets to show one; a show that is asked for still counts as a native screen.
    add("enableEcpmPlacement", Answer(V, {Str, Z}));
    add("enablePlacementSubs", Answer(V, {Str}));
    add("hasAdWithGrades", Answer(Z, {J, Str}, false));
    add("cacheCount", Answer(I, {J}, int32_t{0}));
    add("cacheCountWithGrades", Answer(I, {J, J}, int32_t{0}));
    add("hasAdWithPlatforms", Answer(Z, {Str, J}, false));
    add("showAdWithPlatforms", OpensScreen("ad", {Str, Str, J}));
    add("showVideoOnly", OpensScreen("ad", {Str}));
    add("showADMobInterstitialOnly", OpensScreen("ad", {Str, Str}));
    add("hideBbanner", Answer(V, {Str, Z}));
    add("resumeBbanner", Answer(V, {Str, Str}));
    add("showNativeAd", Answer(V, {Str, Str}));
    add("hideNativeAd", Answer(V, {Z}));
    add("isAdPresent", Answer(Z, {}, false));
    add("needConsent", Answer(Z, {}, false));
    add("showConsent", OpensScreen("consent form", {}));
    add("hasVelmarInterstitialOnly", Answer(Z, {}, false));
    add("showVelmarInterstitialOnly", OpensScreen("ad", {Str}));
}

}  // namespace android::sim
