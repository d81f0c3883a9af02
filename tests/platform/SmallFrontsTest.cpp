// The small fronts: OS settings, the game plug-in with the account id, tracking, the A/B hook.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "PlatformTestSupport.h"
#include "android/JavaClass.h"
#include "android/JavaException.h"
#include "platform/PnJni.h"
#include "platform/bridge/KrABTest.h"
#include "platform/bridge/KrGamePlugin.h"
#include "platform/bridge/PnTrackingUtils.h"
#include "platform/bridge/VessaSystem.h"
#include "support/ScopedHook.h"

using namespace platform_test;

namespace {
using SmallFrontsTest = BridgeTest;
}

TEST_F(SmallFrontsTest, RotationSettingsOfTheDesktop) {
    EXPECT_EQ(VessaSystem::GetOSSetting("accelerometer_rotation"), 1);
    EXPECT_EQ(VessaSystem::GetOSSetting("user_rotation"), 0);
    Sim().osSettings["accelerometer_rotation"] = 0;
    EXPECT_EQ(VessaSystem::GetOSSetting("accelerometer_rotation"), 0);
    Native().UnregisterClass("com.vessa.velmar.VessaSystem");
    EXPECT_THROW(VessaSystem::GetOSSetting("user_rotation"), android::JavaException);
}

// The path the player record relies on: no id at first, then the SDK announces one.
TEST_F(SmallFrontsTest, AccountIdArrivesAfterTheSdkStarts) {
    Platform::Init();
    EXPECT_EQ(KrGamePlugin::GetAccountId(), "");
    std::vector<std::string> got;
    KrGamePlugin::eventAccountId.Add([&](const std::string& id) { got.push_back(id); });
    PnJni::DoInitSdk();
    EXPECT_TRUE(got.empty());
    Frame();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_FALSE(got[0].empty());
    EXPECT_EQ(KrGamePlugin::GetAccountId(), got[0]);
}

TEST_F(SmallFrontsTest, GamePluginState) {
    KrGamePlugin::SendGameState("launch");
    KrGamePlugin::SendGameState("launch");
    EXPECT_EQ(Sim().gameStates, (std::vector<std::string>{"launch", "launch"}));
    KrGamePlugin::OnAccountIdChanged("nobody listens");  // no listener: nothing happens
}

// A trip to the background right after the game opened a native screen is not the player's; a
// plain minimise is, and so is the next trip after the one the screen caused.
TEST_F(SmallFrontsTest, PauseOwnerFollowsTheNativeScreenTheGameOpened) {
    auto away = [] {
        engine::Application::SetPaused(true);
        Frame();
        engine::Application::SetPaused(false);
        return KrGamePlugin::IsAppPausedByUser();
    };
    EXPECT_TRUE(KrGamePlugin::IsAppPausedByUser()) << "before any trip";
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"purchase", [] { PnJni::Startpurchase("coins_1"); }},
        {"restore", [] { PnJni::Restore(); }},
        {"privacy page", [] { PnJni::ShowPrivacyPolicy(); }},
        {"rating page", [] { PnJni::GotoRateApp(); }},
    };
    for (const Case& c : cases) {
        c.open();
        EXPECT_FALSE(away()) << c.what;
        EXPECT_TRUE(away()) << "a plain minimise after " << c.what;
    }
    // The share sheet is a screen over the game of its own: the pause it brings is the game's.
    android::JavaClass("com.cocos2d.velmar.template.VessaShare").CallStatic("shareViaOS", "t", "u", "");
    Frame();
    ASSERT_EQ(Sim().adScreen(), android::Simulator::AdScreen::Share);
    Sim().AnswerShare(false);
    EXPECT_FALSE(KrGamePlugin::IsAppPausedByUser()) << "share";
    EXPECT_TRUE(away()) << "a plain minimise after share";
}

TEST_F(SmallFrontsTest, TrackingEventAndExitBetweenFrames) {
    PnTrackingUtils::SetEvent("level5", "");
    ASSERT_EQ(Sim().trackingEvents.size(), 1u);
    EXPECT_EQ(Sim().trackingEvents[0], std::make_pair(std::string("level5"), std::string("")));
    PnTrackingUtils::ExitApp();
    EXPECT_FALSE(engine::Application::isQuitRequested());
    Frame();
    EXPECT_FALSE(engine::Application::isPlaying());
}

TEST_F(SmallFrontsTest, ABCodeIgnoredWithoutAHook) {
    auto data = JsonHelper::Json::parse(R"({"key":"ab_code","data":2.7})");
    EXPECT_NO_THROW(KrABTest::OnABDataDidChange("ab_code", data));
    int code = -1;
    testsupport::ScopedHook hook(KrABTest::eventReady, KrABTest::ABIsDefindCallback([&](int c) { code = c; }));
    KrABTest::OnABDataDidChange("ab_code", data);
    EXPECT_EQ(code, 2);
}
