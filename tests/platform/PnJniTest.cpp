// The main native front: what it sends, in which order, and when it sends nothing.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "android/JavaClass.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "platform/PnJni.h"

using namespace platform_test;
using android::JavaArgs;
using android::JavaType;
using android::JavaValue;

namespace {
using PnJniTest = BridgeTest;
}

TEST_F(PnJniTest, ShowADRecordsAndSendsVisibilityAfterTheNoAdsCheck) {
    struct Case {
        bool show;
        bool noAds;
        bool visible;
        size_t noAdsQueries;
    };
    // The rows cover every pair of show and noAds. The purchase is queried just when a banner is
    // wanted: showing with no-ads bought gives one query and an invisible banner, hiding gives no
    // query at all.
    const Case cases[] = {
        {true, false, true, 1},
        {true, true, false, 1},
        {false, false, false, 0},
        {false, true, false, 0},
    };
    for (auto& c : cases) {
        // The call log runs on between rows, so it is cleared to make the counts below belong to
        // one row.
        Native().ClearCalls();
        Sim().noAds = c.noAds;
        PnJni::ShowAD(c.show, true, "tok", 2);
        SCOPED_TRACE(testing::Message() << "show " << c.show << " noAds " << c.noAds);
        EXPECT_EQ(PnJni::banner.visible, c.visible);
        EXPECT_TRUE(PnJni::banner.top);
        EXPECT_EQ(PnJni::banner.token, "tok");
        EXPECT_EQ(PnJni::banner.tracker, 2);
        EXPECT_EQ(CallCount(kIap, "isIAPNoAD"), c.noAdsQueries);
        auto sent = Native().CallsTo(kPnJni, "showAD");
        // A hidden banner is still sent, because the native side has to learn that it must
        // disappear.
        ASSERT_EQ(sent.size(), 1u);
        // The native order is (visible, top, tracker, token), not the front's.
        EXPECT_EQ(sent[0].args, (JavaArgs{c.visible, true, int32_t{2}, std::string("tok")}));
        EXPECT_EQ(Sim().banner.visible, c.visible);
    }
}

TEST_F(PnJniTest, ToastOfEmptyTextMakesNoNativeCall) {
    PnJni::Toast("");
    // The front itself filters empty text, so the native side does not have to handle it.
    EXPECT_EQ(CallCount(kPnJni, "toast"), 0u);
    PnJni::Toast("saved");
    EXPECT_EQ(Sim().toasts, std::vector<std::string>{"saved"});
}

TEST_F(PnJniTest, StartInterstitialIsCachedOnlyWithoutTheNoAdsPurchase) {
    Sim().noAds = true;
    // The purchase is checked before the native call, on each request: the same front call sends
    // nothing with no-ads on and sends once after it is switched off.
    PnJni::CacheStartInterstitial();
    EXPECT_EQ(CallCount(kPnJni, "cacheStartInterstitial"), 0u);
    Sim().noAds = false;
    PnJni::CacheStartInterstitial();
    EXPECT_EQ(CallCount(kPnJni, "cacheStartInterstitial"), 1u);
}

TEST_F(PnJniTest, ForwardedCallsKeepTheNativeNamesAndArgumentOrder) {
    struct Case {
        const char* front;
        std::function<void()> call;
        const char* cls;
        const char* method;
        JavaArgs args;
    };
    // The integers are spelled int32_t and the texts std::string because a JavaValue holds one of
    // several types, and the comparison looks at the type as well as the value. Product ids travel
    // as one string joined with "|", so three ids become "a|b|c", while an empty list still makes
    // one call with "".
    const Case cases[] = {
        {"SetNotification", [] { PnJni::SetNotification("body", "title", 3600, 4); }, kPnJni, "setNotificationNew",
         {std::string("body"), std::string("title"), int32_t{3600}, int32_t{4}}},
        {"CancelNotification", [] { PnJni::CancelNotification(4); }, kPnJni, "cancelNotificationNew", {int32_t{4}}},
        {"GotoRateApp", [] { PnJni::GotoRateApp(); }, kPnJni, "gotoRateApp", {}},
        {"DoNotificationAuthorization", [] { PnJni::DoNotificationAuthorization(); }, kPnJni,
         "doNotificationAuthorization", {}},
        {"ShowPrivacyPolicy", [] { PnJni::ShowPrivacyPolicy(); }, kPnJni, "showPrivacyPolicy", {}},
        {"DoInitSdk", [] { PnJni::DoInitSdk(); }, kPnJni, "doInitSdk", {}},
        {"IsTestOn", [] { PnJni::IsTestOn("TestWin"); }, kPnJni, "isTestOn", {std::string("TestWin")}},
        {"Startpurchase", [] { PnJni::Startpurchase("coins_1"); }, kIap, "purchase", {std::string("coins_1")}},
        {"Restore", [] { PnJni::Restore(); }, kIap, "restore", {}},
        {"IsIAPSupported", [] { PnJni::IsIAPSupported(); }, kIap, "isIAPSupported", {}},
        {"ValidateIAPIds none", [] { PnJni::ValidateIAPIds({}); }, kIap, "validate", {std::string("")}},
        {"ValidateIAPIds one", [] { PnJni::ValidateIAPIds({"a"}); }, kIap, "validate", {std::string("a")}},
        {"ValidateIAPIds three", [] { PnJni::ValidateIAPIds({"a", "b", "c"}); }, kIap, "validate",
         {std::string("a|b|c")}},
    };
    for (auto& c : cases) {
        Native().ClearCalls();
        c.call();
        auto sent = Native().CallsTo(c.cls, c.method);
        ASSERT_EQ(sent.size(), 1u) << c.front;
        EXPECT_EQ(sent[0].args, c.args) << c.front;
    }
}

TEST_F(PnJniTest, StoreScreensMarkTheComingPauseAsTheApps) {
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the braced list needs a common one.
    for (auto call : {+[] { PnJni::Startpurchase("p"); }, +[] { PnJni::Restore(); }}) {
        // Cleared in each round, or the flag left by Startpurchase would let Restore pass without
        // setting it.
        PnJni::sIsPausedByApp = false;
        call();
        EXPECT_TRUE(PnJni::IsPausedByApp());
    }
    PnJni::set_IsPausedByApp(false);
    EXPECT_FALSE(PnJni::sIsPausedByApp);
}

TEST_F(PnJniTest, DeviceFactsComeFromTheNativeSide) {
    Sim().countryCode = "DE";
    Sim().appVersion = "2.3.4";
    Sim().displayName = "Spider";
    Sim().set_deviceId("dev-1");
    EXPECT_EQ(PnJni::GetCountryCode(), "DE");
    EXPECT_EQ(PnJni::GetAppVersion(), "2.3.4");
    EXPECT_EQ(PnJni::GetBundleDisplayName(), "Spider");
    EXPECT_EQ(PnJni::GetDeviceId(), "dev-1");
    EXPECT_EQ(PnJni::GetAppId(), Sim().appId);
}

TEST_F(PnJniTest, NativeFailureReachesTheCallerWithTheHandleReleased) {
    // Replacing one native method with a throwing one shows how a native failure travels: the
    // runtime_error surfaces to the caller as a JavaException.
    Native().RegisterStatic(kPnJni, "getAppVersion", android::Method(JavaType::String, {}, [](const JavaArgs&) -> JavaValue {
                                throw std::runtime_error("package manager gone");
                            }));
    EXPECT_THROW(PnJni::GetAppVersion(), android::JavaException);
    // The class handle opened for the call must be closed while the exception passes through, so
    // no handle may remain open.
    EXPECT_EQ(Native().openHandles(), 0);
    // The second kind of failure is a class that cannot be found at all. It must raise the same
    // exception type and leave no handle behind.
    Native().UnregisterClass(kPnJni);
    EXPECT_THROW(PnJni::GetCountryCode(), android::JavaException);
    EXPECT_EQ(Native().openHandles(), 0);
}

TEST_F(PnJniTest, DeveloperSwitchesAnswerOnlyInADeveloperBuild) {
    Sim().SetTestSwitch("TestCoins", true);
    // Comparing with the constant keeps the test valid in both kinds of build: the switch is on in
    // the simulator, yet reads as false outside a developer build. "Fps" was not switched on, so
    // it is false either way.
    EXPECT_EQ(PnJni::IsTestOn("TestCoins"), android::kDeveloperBuild);
    EXPECT_FALSE(PnJni::IsTestOn("Fps"));
}

TEST_F(PnJniTest, NoLowEndModeAndNoHapticsWithoutAskingTheNativeSide) {
    EXPECT_FALSE(PnJni::IsLowEndDevice());
    EXPECT_FALSE(PnJni::IsHapticFeedBackSupported());
    PnJni::HapticFeedBackOccurre(1);
    // An empty log proves that these answers are fixed in the front, and that the haptic request
    // is dropped before it reaches the native side.
    EXPECT_TRUE(Native().calls().empty());
}

namespace {
// A root canvas of 540 x 960 units on a 1080 x 1920 screen: two pixels a unit.
void MakeCanvas() {
    engine::Screen::SetSize(1080, 1920);
    // The canvas conversion takes its scale from this root's size against the screen: 1080 pixels
    // over 540 units is 2 pixels a unit. Code that needs a canvas sees none until this has run.
    auto* rect = engine::GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({540, 960});
}
}  // namespace

// The engine's area counts up from the bottom, the result down from the top, with the native
// bottom inset taken off its height; all in canvas units.
TEST_F(PnJniTest, SafetyAreaTurnsTheEngineAreaTopDownAboveTheInset) {
    MakeCanvas();
    engine::Screen::set_safeAreaForTests(engine::Rect(0, 60, 1080, 1780));
    Sim().safeAreaBottomPx = 40;
    const engine::Rect r = PnJni::GetSafetyArea(true);
    EXPECT_FLOAT_EQ(r.x, 0);
    // The gap above the area is what remains of the screen over its top edge: 1920 - 1780 - 60 =
    // 80 pixels, or 40 units.
    EXPECT_FLOAT_EQ(r.y, (1920 - 1780 - 60) / 2.f);
    EXPECT_FLOAT_EQ(r.width, 1080 / 2.f);
    // The native inset shortens the height and leaves the top edge alone: 1780 - 40 = 1740 pixels,
    // or 870 units.
    EXPECT_FLOAT_EQ(r.height, (1780 - 40) / 2.f);
    // This getter returns the inset in raw pixels, not in canvas units like the rectangle above,
    // so the two must not be mixed without converting.
    EXPECT_EQ(PnJni::GetSafeAreaBottom(), 40);
    // Screen size and safe area are global state, so they are put back before the next test.
    engine::Screen::ResetForTests();
}

TEST_F(PnJniTest, AdHeightInCanvasUnitsAndZeroWithoutACanvas) {
    Sim().bannerHeightPx = 150;
    // Without a canvas there is no scale to convert with, and the answer is 0 even though the
    // banner is 150 pixels high. With the canvas, 150 / 2 gives 75 units.
    EXPECT_FLOAT_EQ(PnJni::GetAdHeight(), 0);
    MakeCanvas();
    EXPECT_FLOAT_EQ(PnJni::GetAdHeight(), 75);
    engine::Screen::ResetForTests();
}

TEST_F(PnJniTest, BackKeyGoesToTheActivityAndTheAppLeavesBetweenFrames) {
    PnJni::OnBackPressed();
    // The back key does not request the quit inside the call. It takes effect during the next
    // frame, so the code that handled the key finishes first.
    EXPECT_FALSE(engine::Application::isQuitRequested());
    Frame();
    EXPECT_FALSE(engine::Application::isPlaying());
}
