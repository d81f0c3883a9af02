#pragma once
// The ad layer on the simulated SDK: the bridge and records of PlatformDataTest, a UI manager with
// its templates (for the ad-break overlay and the alert), and a fresh ad manager on the shipped tables.
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "android/MessageQueue.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/SortingLayer.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/ui/UIMgr.h"
#include "platform/ad/ADBreak.h"
#include "engine/ui/Image.h"
#include "platform/PnJni.h"
#include "platform/ad/ADMgr.h"
#include "platform/ad/AdConfig.h"
#include "platform/ad/AdInfo.h"
#include "platform/ad/KrAd.h"
#include "PlatformTestSupport.h"
#include "tasks/framework/TasksMgr.h"

namespace platform_test {

// The task framework's only task while ads are tested: counts the watched videos passed on to it.
struct WatchVideoTask : BasicTask {
    WatchVideoTask() { taskMinLevel = 0; }
    void OnWatchVideo() override { ++calls; }
    int calls = 0;
};

class AdTest : public PlatformDataTest {
protected:
    using AdType = ADMgr::AdType;

    void SetUp() override {
        PlatformDataTest::SetUp();
        Tessel::MonoSingleton::set_isApplicationQuit(false);
        UIMgr::S().Reset();
        engine::SortingLayer::Define({UIMgr::kPopupLayer, UIMgr::kSystemLayer});
        engine::DontDestroyOnLoad(GameDefines::BuildTemplate());
        Platform::Init();
        TasksMgr::s_registryForTests = [this] {
            m_watchVideoTask = std::make_shared<WatchVideoTask>();
            return std::vector<std::shared_ptr<BasicTask>>{m_watchVideoTask};
        };
        TasksMgr::S().OnStart();
        ADMgr::S().ResetForTests();
        engine::Time::set_timeScale(1);
        Native().ClearCalls();
    }
    void TearDown() override {
        TasksMgr::s_registryForTests = nullptr;
        TasksMgr::S().Init();
        ADMgr::S().ResetForTests();
        UIMgr::S().Reset();
        engine::Time::set_timeScale(1);
        PlatformDataTest::TearDown();
    }

    static ADMgr& Ads() { return ADMgr::S(); }
    // Watched videos the tasks heard of.
    int WatchedVideos() const { return m_watchVideoTask ? m_watchVideoTask->calls : 0; }
    std::shared_ptr<WatchVideoTask> m_watchVideoTask;
    static void SetWins(int wins) { DataMgr::S().player().set_totalWinCount(wins); }
    static int TodayVideos() { return DataMgr::S().adInfo().todayWatchVideoCount(); }
    static void Run(double seconds) { engine::PlayerLoop::RunFor(seconds); }
    static void Deliver(const char* message, const std::string& text) {
        android::MessageQueue::S().PostToReceiver(message, text);
        Frame();
    }
    static ADBreak* Overlay() {
        engine::GameObject* go = UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::ADBreak);
        return go ? go->GetComponent<ADBreak>() : nullptr;
    }
    static bool OverlayUp() {
        engine::GameObject* go = UIMgr::S().GetOpenedGlobalControl(UIGlobalControlName::ADBreak);
        return go && go->activeSelf();
    }
    // Cached ads on the simulated SDK, announced to the game.
    static void Cache(int interstitials, int videos, bool house) {
        Sim().ads.interstitials = interstitials;
        Sim().ads.videos = videos;
        Sim().ads.houseInterstitial = house;
    }

    // Every reward result a listener got, in order.
    std::vector<std::pair<bool, AdType>> paid;
    ADMgr::OnRewardVideoCallback Record() {
        return [this](bool result, AdType type) { paid.emplace_back(result, type); };
    }
};

}  // namespace platform_test
