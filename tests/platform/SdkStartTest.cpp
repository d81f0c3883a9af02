// The SDK family's small pieces: the start-up component, the configuration component, the timer
// pair and the screen rectangle.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "platform/config/ZuGameConfig.h"
#include "platform/sdk/ZuInit.h"
#include "platform/sdk/ZuTimerMgr.h"
#include "platform/sdk/ZuUI.h"
#include "platform/statistics/KrSta.h"

using namespace platform_test;

namespace {
using SdkStartTest = PlatformDataTest;
}

TEST_F(SdkStartTest, StartUpRunsOnceAndMakesGlobalOnce) {
    int built = 0;
    // Awake runs when the component is added, before the template is set: use an inactive holder.
    auto* holder = engine::GameObject::Create("Holder");
    holder->SetActive(false);
    auto* zu = holder->AddComponent<ZuInit>();
    // The factory counts its calls and hands the object over inactive, so the later check that
    // Global is active shows that start-up switched it on.
    zu->m_globalTemplate = [&] {
        ++built;
        auto* go = engine::GameObject::Create("Template");
        go->SetActive(false);
        return go;
    };
    // Activating the holder is what runs Awake, now that the template is in place.
    holder->SetActive(true);

    EXPECT_TRUE(Platform::isInited);
    EXPECT_EQ(CallCount(kPnJni, "cacheStartInterstitial"), 1u);
    EXPECT_EQ(TextArgs(kSta, "start"), (std::vector<std::vector<std::string>>{{"parlorcardsxv"}}));
    EXPECT_EQ(engine::Application::sleepTimeout, -1);
    engine::GameObject* global = engine::GameObject::Find("Global");
    ASSERT_TRUE(global);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(global->activeSelf());
    ASSERT_TRUE(ZuGameConfig::Current());
    EXPECT_EQ(ZuGameConfig::Current()->gameObject(), global);

    // This second component gets no template at all. It needs none, because it finds Global and
    // builds nothing.
    engine::GameObject::Create("ZuInit")->AddComponent<ZuInit>();
    EXPECT_EQ(built, 1) << "Global exists: nothing more";
    EXPECT_EQ(CallCount(kSta, "start"), 1u) << "the bridge is started once";
    EXPECT_TRUE(engine::GameObject::Find("Global"));
    engine::SceneManager::RegisterScene("next", [] {});
    // The load takes effect in the following Frame(), so Holder and Global are looked up only
    // after it.
    engine::SceneManager::LoadScene("next");
    Frame();
    EXPECT_FALSE(engine::GameObject::Find("Holder"));
    EXPECT_TRUE(engine::GameObject::Find("Global")) << "kept across scene loads";

    // Only two crash settings are written. 6.7 lines are truncated to 6, while the switch and the
    // id of 1000 come from their defaults.
    Settings(R"({"CrashLines": 6.7, "CrashIgnores": "App::"})");
    EXPECT_TRUE(ZuGameConfig::IsCrashReportOn());
    EXPECT_EQ(ZuGameConfig::GetCrashReportLines(), 6);
    EXPECT_EQ(ZuGameConfig::GetCrashReportId(), 1000);
    EXPECT_EQ(ZuGameConfig::GetCrashIgnores(), "App::");
}

TEST_F(SdkStartTest, TimersFireOncePerUpdateAndCarryTheRemainder) {
    auto* mgr = engine::GameObject::Create("Timers")->AddComponent<ZuTimerMgr>();
    ASSERT_EQ(ZuTimerMgr::Current(), mgr);
    int repeatedFired = 0, onceFired = 0;
    auto repeated = std::make_shared<ZuTimer>();
    repeated->interval = 1;
    repeated->repeated = true;
    repeated->timeoutDelegate = [&](ZuTimer&) { ++repeatedFired; };
    // The repeated flag is left unset, which makes this a timer that fires once and then leaves
    // the manager.
    auto once = std::make_shared<ZuTimer>();
    once->interval = 0.5f;
    once->timeoutDelegate = [&](ZuTimer&) { ++onceFired; };
    mgr->AddTimer(repeated);
    mgr->AddTimer(once);

    // An update fires at most once, however much time it brings: 2.5 s against an interval of 1 s
    // gives one call and leaves 2.5 - 1 = 1.5 s for later updates.
    repeated->Update(2.5f);
    EXPECT_EQ(repeatedFired, 1);
    EXPECT_FLOAT_EQ(repeated->duration, 1.5f);

    // The repeated timer has 1.5 s carried plus 1 s of frames, 2.5 s in all. That gives two more
    // calls, three in total, with about 0.5 s left over.
    for (int i = 0; i < 60; ++i) Frame();  // one second of frames
    EXPECT_EQ(onceFired, 1);
    EXPECT_EQ(mgr->timers.size(), 1u) << "a timer that does not repeat leaves the list";
    // The delegate is cleared after firing, which also frees what it captured. The timer can still
    // be read here because the test shares its ownership.
    EXPECT_FALSE(once->timeoutDelegate);
    EXPECT_EQ(repeatedFired, 3) << "1.5 s carried plus one second of frames";
}

TEST_F(SdkStartTest, ScreenRectNeedsAMainCamera) {
    auto* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    // No frame is run in this test, so the canvas is placed by hand before anything is measured.
    canvasObject->AddComponent<engine::Canvas>()->UpdatePlacement();
    auto* element = engine::GameObject::Create("Button");
    auto* rect = element->AddComponent<engine::RectTransform>();
    rect->SetParent(canvasObject->transform(), false);
    rect->set_sizeDelta({200, 100});
    // Without a main camera there is nothing to project through, and the answer is a rectangle of
    // zero size, not an error.
    const engine::Rect none = ZuUI::ToScreenRect(rect);
    EXPECT_EQ(none.width, 0.f);
    EXPECT_EQ(none.height, 0.f);

    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    const engine::Rect r = ZuUI::ToScreenRect(rect);
    EXPECT_GT(r.width, 0.f);
    EXPECT_GT(r.height, 0.f);
    // The ratio is checked because it does not depend on the screen's scale: 200 by 100 gives 2,
    // and swapped axes would give 0.5.
    EXPECT_FLOAT_EQ(r.width / r.height, 2.f) << "width across, height down from the top-left corner";
}
