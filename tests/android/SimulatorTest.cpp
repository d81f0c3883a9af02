// The desktop simulator behind the native classes: its answers, and its effects, which come back
// between frames.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AndroidTestSupport.h"
#include "android/JavaClass.h"
#include "android/MessageQueue.h"
#include "android/Player.h"
#include "android/sim/Simulator.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

#include <filesystem>
#include <fstream>
#include "support/RemoteSettingsFile.h"

using namespace android;
using android_test::StandInTest;

namespace {
constexpr const char* kPnJni = "com.cocos2d.velmar.template.PnJni";
constexpr const char* kGame = "com.vessa.velmar.VessaGame";
using SimulatorTest = StandInTest;
}  // namespace

TEST_F(SimulatorTest, EveryNativeClassOfTheGameIsRegistered) {
    const char* classes[] = {
        "com.cocos2d.velmar.template.PnJni",        "com.velmar.billing.VessaIap",
        "com.sorvik.velmargameshow.VelmarSta",      "com.velmar.sdk.Ep",
        "com.vessa.velmar.VessaAdjust",             "com.cocos2d.velmar.template.VessaFirebase",
        "com.cocos2d.velmar.template.VessaFB",      "com.sorvik.velmargameshow.VelmarCloud",
        "com.sorvik.velmargameshow.VelmarGameShow", "com.sorvik.velmargameshow.AppConfig",
        "com.cocos2d.velmar.template.VessaShare",   "com.vessa.velmar.VessaGame",
        "com.vessa.velmar.VessaSystem",             "com.vessa.velmar.VessaAd",
        "com.velmar.sdk.TrackingUtils",
    };
    // EXPECT rather than ASSERT, with the name in the message, so one run lists all the classes
    // that are missing.
    for (auto* c : classes) EXPECT_TRUE(ClassRegistry::S().HasClass(c)) << c;
}

// The signatures the game's fronts call with; a wrong kind here would make every call fail.
TEST_F(SimulatorTest, MainClassSignaturesAndDefaultAnswers) {
    JavaClass c(kPnJni);
    // The kinds are Boolean, Boolean, Int, String. The token is wrapped in std::string, but a
    // plain literal is also taken as a String, as the calls below show.
    EXPECT_NO_THROW(c.CallStatic("showAD", true, false, 2, std::string("tok")));
    // No banner is drawn, but a visible one keeps its room.
    EXPECT_EQ(c.CallStatic<float>("getAdHeight"), Simulator::S().ads.bannerHeightPxShown);
    // With the first argument false the banner is hidden and gives its room back, so the height
    // falls to 0.
    c.CallStatic("showAD", false, false, 2, std::string("tok"));
    EXPECT_EQ(c.CallStatic<float>("getAdHeight"), 0.f);
    EXPECT_NO_THROW(c.CallStatic("setNotificationNew", "body", "title", 60, 7));
    EXPECT_NO_THROW(c.CallStatic("cancelNotificationNew", 7));
    EXPECT_EQ(c.CallStatic<std::string>("getAppVersion"), engine::Application::version());
    EXPECT_FALSE(c.CallStatic<std::string>("getAppID").empty());
    EXPECT_EQ(c.CallStatic<std::string>("getCountryCode").size(), 2u);
    EXPECT_FALSE(c.CallStatic<std::string>("getBundleDisplayName").empty());
    EXPECT_EQ(c.CallStatic<int32_t>("getSafeAreaBottom"), 0);
    for (const char* m : {"gotoRateApp", "doNotificationAuthorization", "cacheStartInterstitial", "showPrivacyPolicy"})
        EXPECT_NO_THROW(c.CallStatic(m)) << m;
    // One method answers by key: 1 for accelerometer_rotation and 0 for the two other keys asked
    // here.
    EXPECT_EQ(JavaClass("com.vessa.velmar.VessaSystem").CallStatic<int32_t>("getOSSetting", "accelerometer_rotation"), 1);
    EXPECT_EQ(JavaClass("com.vessa.velmar.VessaSystem").CallStatic<int32_t>("getOSSetting", "user_rotation"), 0);
    EXPECT_EQ(JavaClass("com.vessa.velmar.VessaSystem").CallStatic<int32_t>("getOSSetting", "screen_brightness"), 0);
    EXPECT_NO_THROW(JavaClass("com.velmar.sdk.TrackingUtils").CallStatic("setEvent", "level5", ""));
    // The account id stays empty until doInitSdk has been called; this test never calls it.
    EXPECT_EQ(JavaClass(kGame).CallStatic<std::string>("getAccountId"), "");
    // True before the application has been to the background at all, so the player is the default
    // answer.
    EXPECT_TRUE(JavaClass(kGame).CallStatic<bool>("isAppPausedByUser"));
    EXPECT_NO_THROW(JavaClass(kGame).CallStatic("onGameEvent", "launch"));
    // Game events are kept by name in the order they came, for tests to read back.
    EXPECT_EQ(Simulator::S().gameStates, std::vector<std::string>{"launch"});
}

TEST_F(SimulatorTest, TestSwitchesAnswerTrueOnlyInADeveloperBuild) {
    Simulator::S().SetTestSwitch("TestCoins", true);
    JavaClass c(kPnJni);
    // Compared with kDeveloperBuild instead of true so that the test holds in both sorts of build:
    // a switch that is set must still answer false outside a developer build.
    EXPECT_EQ(c.CallStatic<bool>("isTestOn", "TestCoins"), kDeveloperBuild);
    EXPECT_FALSE(c.CallStatic<bool>("isTestOn", "Fps"));
    Simulator::S().SetTestSwitch("TestCoins", false);
    EXPECT_FALSE(c.CallStatic<bool>("isTestOn", "TestCoins"));
}

TEST_F(SimulatorTest, NotificationsAreReplacedByIdAndCancelled) {
    JavaClass c(kPnJni);
    c.CallStatic("setNotificationNew", "b1", "t1", 60, 1);
    c.CallStatic("setNotificationNew", "b2", "t2", 120, 2);
    // Using id 1 again replaces the earlier entry and moves it to the end: the list goes from ids
    // 1, 2 to ids 2, 1, which is why list[0] is id 2 below.
    c.CallStatic("setNotificationNew", "b1 again", "t1", 30, 1);
    // Held by reference, so the checks after the cancellations see the changed list without
    // fetching it again.
    auto& list = Simulator::S().notifications;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].nid, 2);
    EXPECT_EQ(list[1].body, "b1 again");
    EXPECT_EQ(list[1].title, "t1");
    EXPECT_EQ(list[1].seconds, 30);
    c.CallStatic("cancelNotificationNew", 2);
    // Cancelling an id that was never set changes nothing and raises nothing.
    c.CallStatic("cancelNotificationNew", 99);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].nid, 1);
}

TEST_F(SimulatorTest, NotificationsKeepTheirDueMomentAndTheListIsWrittenForOtherProcesses) {
    // The clock is pinned 400 ms past a whole second so that the checks can tell where
    // milliseconds are kept and where they are dropped.
    engine::Clock::SetNowForTests(int64_t{1715335200} * 1000 + 400);
    JavaClass c(kPnJni);
    c.CallStatic("setNotificationNew", "body", "", 180, 11200);
    c.CallStatic("setNotificationNew", "other", "", 60, 11300);
    c.CallStatic("cancelNotificationNew", 11300);
    ASSERT_EQ(Simulator::S().notifications.size(), 1u);
    // The due moment is fixed when the notification is set: 1715335200 s plus 180 s is 1715335380
    // s, and the 400 ms are carried along.
    EXPECT_EQ(Simulator::S().notifications[0].dueMillis, int64_t{1715335380} * 1000 + 400);
    // Any file from an earlier run goes first, so what is read below can only have been written by
    // the frame that follows.
    std::filesystem::remove(Simulator::NotificationsPath());
    engine::PlayerLoop::Tick(1.0 / 60);
    std::ifstream in(Simulator::NotificationsPath());
    // With exceptions turned off, a missing or broken file gives a discarded value, which then
    // fails the is_array check instead of throwing out of the test.
    const auto list = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(list.is_array());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["nid"], 11200);
    EXPECT_EQ(list[0]["body"], "body");
    EXPECT_EQ(list[0]["seconds"], 180);
    // The file holds the due moment in whole seconds: 1715335380400 ms becomes 1715335380.
    EXPECT_EQ(list[0]["due"], 1715335380);
    // Unchanged, it is not written again.
    std::filesystem::remove(Simulator::NotificationsPath());
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_FALSE(std::filesystem::exists(Simulator::NotificationsPath()));
    // The pinned time is handed back, since the clock is shared with the tests that run after this
    // one.
    engine::Clock::SetNowForTests(std::nullopt);
}

TEST_F(SimulatorTest, SdkStartAnnouncesTheAccountIdOnceBetweenFrames) {
    auto* r = MakeReceiver({"onDataDidChange"});
    JavaClass c(kPnJni);
    c.CallStatic("doInitSdk");
    // The second start must not announce the id again; exactly one message is expected below.
    c.CallStatic("doInitSdk");
    EXPECT_TRUE(r->got.empty());
    // The id can be read as soon as the start call returns, while the message about it waits for
    // the next frame.
    const std::string id = JavaClass(kGame).CallStatic<std::string>("getAccountId");
    EXPECT_FALSE(id.empty());
    engine::PlayerLoop::Tick(1.0 / 60);
    ASSERT_EQ(r->got.size(), 1u);
    // The recorder puts the method name and a colon before the text, so those 16 characters are
    // cut off to leave the JSON.
    auto change = nlohmann::json::parse(r->got[0].substr(std::string("onDataDidChange:").size()));
    EXPECT_EQ(change["key"], "account_id");
    EXPECT_EQ(change["data"], id);
}

TEST_F(SimulatorTest, LeavingTheAppHappensBetweenFramesNotInsideTheCall) {
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"exitApp", [] { JavaClass("com.velmar.sdk.TrackingUtils").CallStatic("exitApp"); }},
        {"back key", [] { JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity").Call("onBackPressed"); }},
    };
    for (auto& c : cases) {
        // The case before this one ended the application, so the loop is reset to let each case
        // start from a running game.
        engine::PlayerLoop::ResetForTests();
        c.call();
        // Straight after the call not even a quit request may be visible; after one frame the
        // application must have stopped playing.
        EXPECT_FALSE(engine::Application::isQuitRequested()) << c.what;
        engine::PlayerLoop::Tick(1.0 / 60);
        EXPECT_FALSE(engine::Application::isPlaying()) << c.what;
    }
}

TEST_F(SimulatorTest, DeviceIdStaysTheSameAcrossLaunches) {
    const std::string first = JavaClass(kPnJni).CallStatic<std::string>("getDeviceId");
    EXPECT_EQ(first.size(), 16u);
    // The reset drops what the simulator holds in memory, so an equal id afterwards must have come
    // from the data folder.
    Simulator::S().ResetForTests();  // a new launch on the same data folder
    EXPECT_EQ(JavaClass(kPnJni).CallStatic<std::string>("getDeviceId"), first);
}

TEST_F(SimulatorTest, StoreWithoutProductsFailsPurchasesBetweenFrames) {
    auto* r = MakeReceiver({"productPurchaseFailed", "productValidateSucceeded"});
    JavaClass iap("com.velmar.billing.VessaIap");
    EXPECT_FALSE(iap.CallStatic<bool>("isIAPNoAD"));
    EXPECT_EQ(iap.CallStatic<std::string>("getSubscriptions"), "[]");
    // The failure names the product that was asked for, and the validation of two products answers
    // with an empty JSON object. Both arrive in call order, after the frame and not inside the
    // calls.
    iap.CallStatic("purchase", "coins_1");
    iap.CallStatic("validate", "coins_1|coins_2");
    EXPECT_TRUE(r->got.empty());
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(r->got, (std::vector<std::string>{"productPurchaseFailed:coins_1", "productValidateSucceeded:{}"}));
}

// The settings file is data: read when a setting is asked for, again only once it changed.
TEST_F(SimulatorTest, RemoteSettingsComeFromTheSettingsFile) {
    JavaClass cfg("com.sorvik.velmargameshow.AppConfig");
    // These helpers give the key as a String and the default in the kind each method declares; a
    // default of another kind would not match the signature.
    auto flag = [&](const char* key, bool def) { return cfg.CallStatic<bool>("getGameFunctionSettingBool", std::string(key), def); };
    auto number = [&](const char* key, float def) { return cfg.CallStatic<float>("getGameFunctionSettingFloat", std::string(key), def); };
    // The default is a const char* here, not a std::string, so that a null default can be passed
    // as well.
    auto text = [&](const char* key, const char* def) {
        return cfg.CallStatic<std::string>("getGameFunctionSettingString", std::string(key), def);
    };
    // A settings file left on disk would hide the defaults being checked first.
    test_support::RemoveRemoteSettings();
    EXPECT_TRUE(flag("ShareIsOpen", true)) << "no file: the default";
    EXPECT_EQ(number("dt_resumenative", 60.f), 60.f);
    EXPECT_EQ(text("08_ABVersionChange", "[]"), "[]");

    // Each entry tests one rule: a bool, an integer read as a float, a text, a number far above
    // the largest float (about 3.4e38), and an explicit null.
    test_support::WriteRemoteSettings(
        R"({"ShareIsOpen": false, "dt_resumenative": 12, "08_ABVersionChange": "[a:b]", "huge": 1e300, "n": null})");
    EXPECT_FALSE(flag("ShareIsOpen", true));
    EXPECT_EQ(number("dt_resumenative", 60.f), 12.f) << "an integer is a number too";
    EXPECT_EQ(text("08_ABVersionChange", "[]"), "[a:b]");
    // Another kind, a value no float holds, a null: the default.
    EXPECT_TRUE(flag("dt_resumenative", true));
    // The kinds are not converted into each other: false is not read as 0, and the 12 below is not
    // turned into text.
    EXPECT_EQ(number("ShareIsOpen", 5.f), 5.f);
    EXPECT_EQ(text("dt_resumenative", "d"), "d");
    EXPECT_EQ(number("huge", 5.f), 5.f);
    EXPECT_EQ(text("n", "d"), "d");
    // The key is absent and the default is null; a null String result reaches the caller as empty
    // text.
    EXPECT_EQ(text("missing", nullptr), "") << "a null default passes through as null";

    {
        // The recorder lives only in this block, so its count covers the malformed file and
        // nothing before or after it.
        android_test::LogRecorder log;
        // The text stops after a comma with no closing brace, so the file as a whole does not
        // parse, and even the readable ShareIsOpen entry is not used.
        test_support::WriteRemoteSettings(R"({"ShareIsOpen": false,)");
        EXPECT_TRUE(flag("ShareIsOpen", true)) << "malformed: every setting its default";
        EXPECT_TRUE(log.Has(engine::LogType::Warning, "remote_settings.json"));
        // This second read is made for its side effect alone: a file parsed again would log a
        // second warning.
        flag("ShareIsOpen", true);
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1) << "an unchanged file is not read again";
    }
    test_support::WriteRemoteSettings(R"({"ShareIsOpen": false})");
    // A failed parse must not stick: once the content changes, the file is read again.
    EXPECT_FALSE(flag("ShareIsOpen", true)) << "a repaired file applies at the next read";
    // Removing the file brings the defaults back at the next read and leaves nothing behind for
    // other tests.
    test_support::RemoveRemoteSettings();
    EXPECT_TRUE(flag("ShareIsOpen", true));
}

// The game-state class knows whose trip to the background it was: after a native screen the game
// opened, not the player's; after a plain minimise, the player's.
TEST_F(SimulatorTest, PauseAfterANativeScreenIsNotThePlayers) {
    JavaClass game(kGame);
    // One trip to the background and back, followed by the question whose trip it was.
    auto away = [&] {
        engine::Application::SetPaused(true);
        engine::Application::SetPaused(false);
        return game.CallStatic<bool>("isAppPausedByUser");
    };
    EXPECT_TRUE(game.CallStatic<bool>("isAppPausedByUser"));
    // The native screen is noted inside the call itself, with no frame in between, so a pause that
    // follows at once is already put down to it.
    JavaClass(kPnJni).CallStatic("showVideoOnly", std::string("rewardedvideo_0"));
    EXPECT_EQ(Simulator::S().nativeScreenOpen(), "ad");
    EXPECT_TRUE(game.CallStatic<bool>("isAppPausedByUser")) << "the answer is about the last trip, not the next";
    // The trip uses up the note: it answers false once, nativeScreenOpen is empty again, and the
    // next trip counts as the player's.
    EXPECT_FALSE(away());
    EXPECT_EQ(Simulator::S().nativeScreenOpen(), "");
    EXPECT_TRUE(away()) << "the next minimise is the player's";
    // A login opens a native screen too, so the rule is not limited to ads.
    JavaClass("com.cocos2d.velmar.template.VessaFB").CallStatic("login", std::string("[]"));
    EXPECT_FALSE(away());
}

namespace {

// Lists the waiting messages without delivering them, as method, colon and the first character of
// the text. A JSON text shrinks to "{" and a flag stays whole, so order and flags can be compared
// without spelling out the payloads. An empty text gives just the name and colon.
std::vector<std::string> PendingNames() {
    std::vector<std::string> names;
    for (auto& m : MessageQueue::S().PendingMessages()) names.push_back(m.method + ":" + m.text.substr(0, 1));
    return names;
}

TEST_F(SimulatorTest, AdsFillAfterTheDelayAndAStandInVideoPausesTheGameUntilClosed) {
    JavaClass c(kPnJni);
    Simulator& sim = Simulator::S();
    c.CallStatic("doInitSdk");
    // Drops what the start posted. The ads still fill later, so the clearing does not disturb the
    // fill timer.
    MessageQueue::S().Clear();
    EXPECT_EQ(c.CallStatic<int32_t>("cacheCount", int64_t{16}), 0);
    // Runs to 0.1 s before the fill is due and then 0.2 s further, so the checks sit on either
    // side of the moment without depending on the exact frame.
    engine::PlayerLoop::RunFor(sim.ads.fillDelaySeconds - 0.1);
    EXPECT_EQ(c.CallStatic<int32_t>("cacheCount", int64_t{16}), 0);
    engine::PlayerLoop::RunFor(0.2);
    // The argument is an int64_t because a Long is declared, and a plain 16 would not match.
    EXPECT_EQ(c.CallStatic<int32_t>("cacheCount", int64_t{16}), 1);
    EXPECT_EQ(c.CallStatic<int32_t>("cacheCount", int64_t{8}), 1);
    EXPECT_TRUE(c.CallStatic<bool>("hasAdWithGrades", int64_t{1}, std::string("rewardedvideo_0")));
    EXPECT_TRUE(c.CallStatic<bool>("hasVelmarInterstitialOnly"));

    c.CallStatic("showVideoOnly", std::string("tok"));
    EXPECT_FALSE(engine::Application::isPaused());  // the screen comes up between frames
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(sim.adScreen(), Simulator::AdScreen::Video);
    EXPECT_TRUE(engine::Application::isPaused());
    EXPECT_NE(engine::GameObject::Find("SimulatedAdScreen"), nullptr);
    EXPECT_TRUE(c.CallStatic<bool>("isAdPresent"));
    // Showing the video used up the cached ad, so the count goes from 1 back to 0 until the next
    // fill.
    EXPECT_EQ(c.CallStatic<int32_t>("cacheCount", int64_t{16}), 0);

    // Closed early: no reward; then a full watch rewards.
    MessageQueue::S().Clear();
    // Closed after a single frame, far short of the full video. The closing messages are read from
    // the queue before any frame delivers them.
    sim.CloseAd();
    EXPECT_EQ(PendingNames(), (std::vector<std::string>{"videoDismiss:0", "onRewardedVideoDismissed:{"}));
    EXPECT_FALSE(engine::Application::isPaused());
    // The ad caused the pause, so it must not be reported as the player's.
    EXPECT_FALSE(JavaClass(kGame).CallStatic<bool>("isAppPausedByUser"));
    // The next show needs a cached ad, so the test waits out a whole fill delay first.
    engine::PlayerLoop::RunFor(sim.ads.fillDelaySeconds + 0.1);  // refilled
    c.CallStatic("showVideoOnly", std::string("tok"));
    // The video's time keeps running while the application is paused; otherwise the full watch
    // could never be reached.
    engine::PlayerLoop::RunFor(sim.ads.videoSeconds + 0.1);
    // Emptied just before closing, so that the list below holds the messages of the closing alone.
    MessageQueue::S().Clear();
    sim.CloseAd();
    // After a full watch the completion comes first, then the dismissal with flag 1 where the
    // early close gave 0. A listener therefore hears of the reward before it hears that the video
    // is gone.
    EXPECT_EQ(PendingNames(),
              (std::vector<std::string>{"onRewardedVideoCompleted:{", "videoDismiss:1", "onRewardedVideoDismissed:{"}));
    // Closing resumes the game at once, but the screen object is checked for removal only after a
    // frame has run.
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(engine::GameObject::Find("SimulatedAdScreen"), nullptr);
}

// Every piece of the stand-in, in window pixels, lies inside the window, whatever its shape.
TEST_F(SimulatorTest, TheStandInAdFitsAnyWindow) {
    struct Case {
        int w, h;
        Simulator::AdScreen kind;
        // Paths below the screen object; a slash steps into a child, as in Stripe/Mark.
        std::vector<const char*> parts;
    };
    const std::vector<const char*> ad = {"Stripe", "Stripe/Mark", "Kind", "Note", "Status", "Close"};
    const std::vector<const char*> consent = {"Stripe", "Kind", "Question", "Status", "Agree", "Decline"};
    const Case cases[] = {
        {1920, 1080, Simulator::AdScreen::Interstitial, ad}, {960, 540, Simulator::AdScreen::Video, ad},
        {540, 960, Simulator::AdScreen::Interstitial, ad},   {1080, 1920, Simulator::AdScreen::HouseInterstitial, ad},
        {1920, 1080, Simulator::AdScreen::Consent, consent}, {2400, 1080, Simulator::AdScreen::Interstitial, ad},
    };
    for (const Case& c : cases) {
        const std::string where = std::to_string(c.w) + "x" + std::to_string(c.h);
        // The cases share one loop and one simulator, so both are reset before each, or the screen
        // of the last case would still be up. The window size is set after the resets and before
        // the screen is shown.
        engine::PlayerLoop::ResetForTests();
        android::ResetForTests();
        engine::Screen::SetSize(c.w, c.h);
        Simulator& sim = Simulator::S();
        // Fills the cache at once instead of waiting out the delay, since an ad is shown only when
        // one is cached.
        sim.FillAds();
        if (c.kind == Simulator::AdScreen::Consent) sim.ShowConsent();
        else sim.ShowAd(c.kind, "tok");
        // One frame is enough to bring the screen up; a second one passes before the corners are
        // measured.
        engine::PlayerLoop::Tick(1.0 / 60);
        engine::PlayerLoop::Tick(1.0 / 60);
        engine::GameObject* screen = engine::GameObject::Find("SimulatedAdScreen");
        ASSERT_NE(screen, nullptr) << where;
        for (const char* part : c.parts) {
            // The cast gives null both for a missing part and for one without a RectTransform, so
            // the next check catches either before rt is used.
            auto* rt = dynamic_cast<engine::RectTransform*>(screen->transform()->Find(part));
            ASSERT_NE(rt, nullptr) << where << " " << part;
            engine::Vector3 corner[4];
            rt->GetWorldCorners(corner);
            for (const engine::Vector3& p : corner) {
                // Half a pixel of slack on each side allows for rounding: a window 1920 wide
                // accepts x from -0.5 to 1920.5.
                EXPECT_GE(p.x, -0.5f) << where << " " << part;
                EXPECT_LE(p.x, c.w + 0.5f) << where << " " << part;
                EXPECT_GE(p.y, -0.5f) << where << " " << part;
                EXPECT_LE(p.y, c.h + 0.5f) << where << " " << part;
            }
        }
    }
}

// The back key goes to the stand-in while it is up, as to the ad's own activity on the phone: an ad
// closes as with its close button, the consent question stays; the game goes on either way.
TEST_F(SimulatorTest, TheBackKeyClosesAStandInAdAndNeverLeavesTheGame) {
    auto back = [] { JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity").Call("onBackPressed"); };
    Simulator& sim = Simulator::S();
    // Both dismissal methods are recorded so that an interstitial reported as a video would show
    // up in the comparison below.
    android_test::RecordingReceiver* r = MakeReceiver({"onInterstitialDismissed", "onRewardedVideoDismissed"});
    sim.FillAds();
    sim.ShowAd(Simulator::AdScreen::Interstitial, "tok");
    engine::PlayerLoop::Tick(1.0 / 60);
    ASSERT_EQ(sim.adScreen(), Simulator::AdScreen::Interstitial);
    back();
    EXPECT_EQ(sim.adScreen(), Simulator::AdScreen::Interstitial);  // between frames, as on the phone
    // The key press is acted on in a frame, and the second frame leaves time for the dismissal
    // message to arrive and the screen object to go.
    engine::PlayerLoop::Tick(1.0 / 60);
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(sim.adScreen(), Simulator::AdScreen::None);
    EXPECT_EQ(engine::GameObject::Find("SimulatedAdScreen"), nullptr);
    EXPECT_FALSE(engine::Application::isPaused());
    EXPECT_TRUE(engine::Application::isPlaying());
    // Exactly one message, carrying the token that was given to ShowAd.
    EXPECT_EQ(r->got, std::vector<std::string>{"onInterstitialDismissed:{\"token\":\"tok\",\"platform\":\"simulator\"}"});

    sim.ads.needConsent = true;
    sim.ShowConsent();
    engine::PlayerLoop::Tick(1.0 / 60);
    back();
    // Half a second of frames gives the press ample time to act, so a consent screen still up
    // afterwards has really ignored it, and the game has not quit either.
    engine::PlayerLoop::RunFor(0.5);
    EXPECT_EQ(sim.adScreen(), Simulator::AdScreen::Consent);
    EXPECT_TRUE(engine::Application::isPlaying());
    // Agreeing takes the question down and lets the game go on; the back key then finds no screen
    // in its way.
    sim.AnswerConsent(true);
    engine::PlayerLoop::Tick(1.0 / 60);
    back();  // nothing up: the back key leaves the game again
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_FALSE(engine::Application::isPlaying());
}

TEST_F(SimulatorTest, NothingCachedShowsNothing) {
    Simulator& sim = Simulator::S();
    // Neither doInitSdk nor FillAds has been called, so the cache is empty. The call must pass
    // quietly, with no screen and no pause that nothing would end.
    JavaClass(kPnJni).CallStatic("showADMobInterstitialOnly", std::string("tok"), std::string("fullscreen_0"));
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_EQ(sim.adScreen(), Simulator::AdScreen::None);
    EXPECT_FALSE(engine::Application::isPaused());
}

TEST_F(SimulatorTest, ConsentIsASettingAndARefusalEndsTheApplication) {
    JavaClass c(kPnJni);
    Simulator& sim = Simulator::S();
    EXPECT_FALSE(c.CallStatic<bool>("needConsent"));
    // The setting is read at each call, so the answer changes at once without a new start.
    sim.ads.needConsent = true;
    EXPECT_TRUE(c.CallStatic<bool>("needConsent"));
    android_test::RecordingReceiver* receiver = MakeReceiver({"onConsentDismissWithResult", "onAppQuit"});
    c.CallStatic("showConsent");
    engine::PlayerLoop::Tick(1.0 / 60);
    ASSERT_EQ(sim.adScreen(), Simulator::AdScreen::Consent);
    // A refusal works in two steps. The result 0 is delivered while the screen stays up, still
    // there after 1.0 s; by 2.2 s in all it is gone and onAppQuit has followed. Checking at both
    // times pins the order of result first and quit second.
    sim.AnswerConsent(false);
    engine::PlayerLoop::RunFor(1.0);
    EXPECT_EQ(receiver->got, std::vector<std::string>{"onConsentDismissWithResult:0"});
    EXPECT_EQ(sim.adScreen(), Simulator::AdScreen::Consent);  // it says why first
    engine::PlayerLoop::RunFor(1.2);
    EXPECT_EQ(sim.adScreen(), Simulator::AdScreen::None);
    EXPECT_EQ(receiver->got, (std::vector<std::string>{"onConsentDismissWithResult:0", "onAppQuit:"}));
}

TEST_F(SimulatorTest, TheHouseListComesFromALocalFile) {
    JavaClass show("com.sorvik.velmargameshow.VelmarGameShow");
    // Without the file there is nothing to list, and hasMore answers false instead of failing.
    std::filesystem::remove(Simulator::MoreGamesPath());
    EXPECT_FALSE(show.CallStatic<bool>("hasMore", true));
    // Opening an ofstream does not create missing folders, so the parent folder is made first.
    std::filesystem::create_directories(std::filesystem::path(Simulator::MoreGamesPath()).parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the next call reads it.
    std::ofstream(Simulator::MoreGamesPath()) << R"([{"package":"a.b"}])";
    EXPECT_TRUE(show.CallStatic<bool>("hasMore", true));
    // The content of the file comes back character for character.
    EXPECT_EQ(show.CallStatic<std::string>("getMoreGames"), R"([{"package":"a.b"}])");
    // Removed again so that later tests do not find a house list.
    std::filesystem::remove(Simulator::MoreGamesPath());
}

}  // namespace
