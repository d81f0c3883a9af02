// The services behind the native classes. Those whose desktop simulators come later have every
// method the game calls with its signature and a harmless answer, so a call checks its arguments
// and never hangs the game.
#include <fstream>
#include <iterator>

#include "android/MessageQueue.h"
#include "android/sim/SimulatedClasses.h"
#include "android/sim/Simulator.h"

namespace android::sim {

namespace {
JavaValue Nothing() { return {}; }
JavaValue Text(std::string s) { return JavaValue(std::move(s)); }

// Opens the file anew on each call, so an edit shows at the next ask. A missing file and an empty
// one both give an empty text, which hasMore reports as false.
std::string MoreGames() {
    std::ifstream in(Simulator::MoreGamesPath(), std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// The handlers capture nothing and reach the simulator when called, so registering reads no state.
// Each Arg index and type has to match the signature list beside it. Methods given a plain Answer
// do no work of their own in this function; those with a V signature that start a service leave
// their result to a posted message.
void RegisterServiceClasses(ClassRegistry& r) {
    // The store (StoreService.cpp).
    const char* iap = "com.velmar.billing.VessaIap";
    r.RegisterStatic(iap, "isIAPNoAD", Method(Z, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().StoreIsNoAd()); }));
    r.RegisterStatic(iap, "isIAPSupported",
                     Method(Z, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().iapSupported); }));
    // The handler passes on the product string and has no value to return. The same goes for
    // restore and validate, so a caller cannot read the outcome from the call itself.
    r.RegisterStatic(iap, "purchase", OpensScreen("store", {Str}, [](const JavaArgs& a) {
                         Simulator::S().StorePurchase(Arg<std::string>(a, 0));
                     }));
    r.RegisterStatic(iap, "restore", OpensScreen("store", {}, [](const JavaArgs&) { Simulator::S().StoreRestore(); }));
    r.RegisterStatic(iap, "validate", Method(V, {Str}, [](const JavaArgs& a) {
                         Simulator::S().StoreValidate(Arg<std::string>(a, 0));
                         return Nothing();
                     }));
    r.RegisterStatic(iap, "getSubscriptions",
                     Method(Str, {}, [](const JavaArgs&) { return Text(Simulator::S().subscriptions); }));
    // The string comes first and the flag second, and both are passed on in that order.
    r.RegisterStatic(iap, "setNoAd", Method(V, {Str, Z}, [](const JavaArgs& a) {
                         Simulator::S().StoreSetNoAd(Arg<std::string>(a, 0), Arg<bool>(a, 1));
                         return Nothing();
                     }));
    r.RegisterStatic(iap, "testClearNoAd", Method(V, {}, [](const JavaArgs&) {
                         Simulator::S().StoreClearNoAd();
                         return Nothing();
                     }));

    const char* sta = "com.sorvik.velmargameshow.VelmarSta";
    r.RegisterStatic(sta, "start", Answer(V, {Str}));
    r.RegisterStatic(sta, "startV2", Answer(V, {Str, Str, Str, Str, Str}));
    r.RegisterStatic(sta, "onPay", Answer(V, {F, I, I, I, Str}));
    // The result type is not V, so a value to answer with is passed as the third argument.
    // onAdPresentByToken below takes a string but has a fixed answer too, so the two are not
    // linked by any stored token.
    r.RegisterStatic(sta, "getToken", Answer(Str, {I, I}, std::string()));
    r.RegisterStatic(sta, "onAdPresentByToken", Answer(V, {Str, I, Z}));
    r.RegisterStatic(sta, "onPlayLevel", Answer(V, {I, Str}));
    r.RegisterStatic(sta, "onLevelEnd", Answer(V, {I, Z, I, Str}));
    r.RegisterStatic(sta, "onEvent", Answer(V, {I, I, Str}));
    r.RegisterStatic(sta, "onUserData", Answer(V, {Str}));

    const char* ep = "com.velmar.sdk.Ep";
    // Built from the device id, so it stays the same while that does: device "d1" gives "ep-d1".
    // The login method below has a fixed answer and does not alter it.
    r.RegisterStatic(ep, "getDistinctId", Method(Str, {}, [](const JavaArgs&) { return Text("ep-" + Simulator::S().deviceId()); }));
    r.RegisterStatic(ep, "login", Answer(V, {Str}));
    r.RegisterStatic(ep, "track", Answer(V, {Str, Str}));
    r.RegisterStatic(ep, "setSuperProperties", Answer(V, {Str}));
    r.RegisterStatic(ep, "userSet", Answer(V, {Str}));
    r.RegisterStatic(ep, "userSetOnce", Answer(V, {Str}));

    // The attribution id is kept in the cloud folder, so it outlives a wiped data folder.
    const char* adjust = "com.vessa.velmar.VessaAdjust";
    // The first ask creates the id and later asks read it back, so it changes only if its file is
    // lost, damaged or cannot be written.
    r.RegisterStatic(adjust, "adjustGetAdid", Method(Str, {}, [](const JavaArgs&) { return Text(Simulator::S().AttributionId()); }));
    r.RegisterStatic(adjust, "adjustTrackEvent", Answer(V, {Str}));
    r.RegisterStatic(adjust, "adjustTrackUrl", Answer(V, {Str, Str, Str, Str, Str}));

    r.RegisterStatic("com.cocos2d.velmar.template.VessaFirebase", "analyticsLogEvent", Answer(V, {Str, Str}));

    const char* fb = "com.cocos2d.velmar.template.VessaFB";
    r.RegisterStatic(fb, "ISFacebookSupported",
                     Method(Z, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().cloud.facebookSupported); }));
    // Looks at the login alone. It can be true while the cloud's isAuthorized is still false,
    // because that also needs a successful authFacebook for the same user.
    r.RegisterStatic(fb, "isLogin",
                     Method(Z, {}, [](const JavaArgs&) { return JavaValue(!Simulator::S().cloud.loggedInUser.empty()); }));
    // Despite the name this answers a JSON text holding userID and tokenString, the same text
    // onFBLogin carries after a login. It is empty while nobody is logged in.
    r.RegisterStatic(fb, "getToken", Method(Str, {}, [](const JavaArgs&) { return Text(Simulator::S().LoginTokenJson()); }));
    // The string argument is not read. The outcome arrives later as onFBLogin, with "{}" if the
    // login was cancelled or another screen was already up.
    r.RegisterStatic(fb, "login", OpensScreen("login page", {Str}, [](const JavaArgs&) { Simulator::S().ShowLogin(); }));
    r.RegisterStatic(fb, "logEvent", Answer(V, {Str, Str}));

    // The cloud save service: files beside the data folder (CloudService.cpp).
    const char* cloud = "com.sorvik.velmargameshow.VelmarCloud";
    // Has no effect on authorisation: without authFacebook, pullData and pushData are still
    // answered with 401.
    r.RegisterStatic(cloud, "start", Answer(V, {Str}));
    r.RegisterStatic(cloud, "isAuthorized",
                     Method(Z, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().CloudIsAuthorized()); }));
    // User id first, then token, both taken from the login JSON. The result comes as onCloudAuth,
    // with errcode 0 or 401.
    r.RegisterStatic(cloud, "authFacebook", Method(V, {Str, Str}, [](const JavaArgs& a) {
                         Simulator::S().AuthFacebook(Arg<std::string>(a, 0), Arg<std::string>(a, 1));
                         return Nothing();
                     }));
    // Needs no id because the simulator uses the authorised user's. The answer is posted as
    // onCloudPullData even when the call is refused.
    r.RegisterStatic(cloud, "pullData", Method(V, {}, [](const JavaArgs&) {
                         Simulator::S().PullData();
                         return Nothing();
                     }));
    // The flag is not read: the document replaces the stored one whichever value is passed.
    r.RegisterStatic(cloud, "pushData", Method(V, {Str, Z}, [](const JavaArgs& a) {
                         Simulator::S().PushData(Arg<std::string>(a, 0));
                         return Nothing();
                     }));
    // Works without a login, unlike pullData; a well-formed device id is enough, and a malformed
    // one is answered with 400.
    r.RegisterStatic(cloud, "pullDeviceData", Method(V, {Str}, [](const JavaArgs& a) {
                         Simulator::S().PullDeviceData(Arg<std::string>(a, 0));
                         return Nothing();
                     }));
    // Device id first, then the document. The two have the same type, so a swap would compile and
    // the document would be checked as an id.
    r.RegisterStatic(cloud, "pushDeviceData", Method(V, {Str, Str}, [](const JavaArgs& a) {
                         Simulator::S().PushDeviceData(Arg<std::string>(a, 0), Arg<std::string>(a, 1));
                         return Nothing();
                     }));

    const char* show = "com.sorvik.velmargameshow.VelmarGameShow";
    r.RegisterStatic(show, "cacheBanner", Answer(V, {}));
    // The house list is a local file (Simulator::MoreGamesPath); it is ready when the file holds text.
    r.RegisterStatic(show, "hasMore", Method(Z, {Z}, [](const JavaArgs&) { return JavaValue(!MoreGames().empty()); }));
    r.RegisterStatic(show, "cacheMore", Answer(V, {}));
    r.RegisterStatic(show, "onMoreItemDidClick", OpensScreen("store page", {Str}));
    r.RegisterStatic(show, "getMoreGames", Method(Str, {}, [](const JavaArgs&) { return Text(MoreGames()); }));

    // Remote settings from the settings file; a setting it does not hold with the right kind
    // answers the default the game passed.
    const char* config = "com.sorvik.velmargameshow.AppConfig";
    r.RegisterStatic(config, "getGameFunctionSettingBool", Method(Z, {Str, Z}, [](const JavaArgs& a) {
                         auto v = Simulator::S().remoteSettings.Bool(Arg<std::string>(a, 0));
                         // Tests whether a value was found, not what it is: a stored false answers
                         // false even when the default is true. A stored 1 is a number, not a
                         // boolean, so the default is returned as it came in.
                         return v ? JavaValue(*v) : a[1];
                     }));
    // Whole numbers count as well, so a stored 3 answers 3.0, while the text "3" gives the
    // default.
    r.RegisterStatic(config, "getGameFunctionSettingFloat", Method(F, {Str, F}, [](const JavaArgs& a) {
                         auto v = Simulator::S().remoteSettings.Float(Arg<std::string>(a, 0));
                         return v ? JavaValue(*v) : a[1];
                     }));
    // No conversion takes place: a stored 5 gives the default, and a stored empty text is a found
    // value that is answered as it is.
    r.RegisterStatic(config, "getGameFunctionSettingString", Method(Str, {Str, Str}, [](const JavaArgs& a) {
                         auto v = Simulator::S().remoteSettings.String(Arg<std::string>(a, 0));
                         return v ? JavaValue(*v) : a[1];
                     }));

    // The share sheet: a marked stand-in; sharing copies text and link to the clipboard.
    r.RegisterStatic("com.cocos2d.velmar.template.VessaShare", "shareViaOS",
                     OpensScreen("share sheet", {Str, Str, Str}, [](const JavaArgs& a) {
                         // The third string is not passed on. The outcome is posted as
                         // onVessaShareResult, "true" or "false"; it is "false" at once if another
                         // screen is up.
                         Simulator::S().ShowShare(Arg<std::string>(a, 0), Arg<std::string>(a, 1));
                     }));

    r.RegisterStatic("com.vessa.velmar.VessaAd", "deviceIsTablet",
                     Method(Z, {}, [](const JavaArgs&) { return JavaValue(Simulator::S().deviceIsTablet); }));
}

}  // namespace android::sim
