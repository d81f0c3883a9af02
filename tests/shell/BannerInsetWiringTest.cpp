// The banner inset as the game wires it: the banner height from the native layer, and the store's
// no-ads purchase putting the element back with nothing left listening.
#include <gtest/gtest.h>

#include "android/sim/Simulator.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/adapt/FixBanner.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/FreshStore.h"
#include "platform/PnJni.h"
#include "rewards/iap/IAPMgr.h"
#include "shell/Wiring.h"

namespace {

struct BannerInsetWiringTest : FreshStore {
    void SetUp() override {
        FreshStore::SetUp();
        Tessel::MonoSingleton::set_isApplicationQuit(false);
        Wiring::Install();
        engine::Screen::SetSize(1080, 1920);
        AdaptMgr::S();
        android::Simulator::S().bannerHeightPx = 150;
        // One canvas unit a pixel.
        engine::GameObject::Create("Canvas")->AddComponent<engine::RectTransform>()->set_sizeDelta({1080, 1920});
    }
    void TearDown() override {
        android::Simulator::S().ResetForTests();
        FreshStore::TearDown();
    }
    static engine::RectTransform* Panel(bool noAdsOwned) {
        android::Simulator& sim = android::Simulator::S();
        sim.iapSupported = true;
        sim.noAds = noAdsOwned;
        engine::GameObject* go = engine::GameObject::Create("Panel");
        go->SetActive(false);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->set_sizeDelta({0, 0});
        go->AddComponent<FixBanner>();
        go->SetActive(true);
        engine::PlayerLoop::Tick(1.0 / 60);
        return rt;
    }
};

TEST_F(BannerInsetWiringTest, TheNoAdsPurchaseOnTheStoresEventPutsThePanelBackAndStopsListening) {
    engine::RectTransform* rt = Panel(false);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 150);
    IAPDataNormal coins;
    IAPMgr::eventPurchaseSuccessed(coins);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 150);
    IAPNoADBundle noAds;
    IAPMgr::eventPurchaseSuccessed(noAds);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 0);
    EXPECT_TRUE(IAPMgr::eventPurchaseSuccessed.empty());
}

TEST_F(BannerInsetWiringTest, NoAdsOwnedAtStartLeavesThePanelAndTheStoreAlone) {
    engine::RectTransform* rt = Panel(true);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 0);
    EXPECT_TRUE(IAPMgr::eventPurchaseSuccessed.empty());
}

// The banner asked for after the panel's first frame (the ads start late), hidden and shown again
// (the pause screen): the panel follows it at once. After the no-ads purchase it stays put.
TEST_F(BannerInsetWiringTest, TheBannerComingAndGoingLaterMovesThePanelWithIt) {
    android::Simulator::S().bannerHeightPx = 0;  // none asked for yet
    engine::RectTransform* rt = Panel(false);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 0);
    PnJni::ShowAD(true, false, "banner", 0);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 150);
    engine::PlayerLoop::Tick(1.0 / 60);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 150);
    PnJni::ShowAD(false, false, "", 0);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 0);
    PnJni::ShowAD(true, false, "banner", 0);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 150);

    IAPNoADBundle noAds;
    IAPMgr::eventPurchaseSuccessed(noAds);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 0);
    PnJni::ShowAD(true, false, "banner", 0);
    EXPECT_FLOAT_EQ(rt->offsetMin().y, 0);
}

}  // namespace
