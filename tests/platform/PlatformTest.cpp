// The door: the receiver object is made once, survives scene loads, is replaced when destroyed,
// and never doubled; start-up runs once whatever happened the first time.
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "android/MessageQueue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/bridge/VessaMessenger.h"
#include "platform/iap/KrIAP.h"

using namespace platform_test;

namespace {
using PlatformTest = BridgeTest;

// Derived receiver types count too, since dynamic_cast matches them. A component already marked
// destroyed is left out even if the object still lists it.
int ReceiversOn(engine::GameObject* go) {
    int n = 0;
    for (auto& c : go->components()) n += dynamic_cast<HbVessaMessenger*>(c.get()) != nullptr && !c->isDestroyed();
    return n;
}
}  // namespace

TEST_F(PlatformTest, InitMakesThePersistentReceiverAndStartsThePurchaseBridgeOnce) {
    Platform::Init();
    EXPECT_TRUE(Platform::isInited);
    engine::GameObject* go = engine::GameObject::Find("VessaMessenger");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(ReceiversOn(go), 1);
    EXPECT_EQ(Platform::vessaMessenger.get(), go->GetComponent<HbVessaMessenger>());
    EXPECT_TRUE(KrIAP::Instance().inited());
    // The subscription query stands for the whole purchase start-up: one call after the first
    // Init, and still one after the second.
    EXPECT_EQ(CallCount(kIap, "getSubscriptions"), 1u);
    Platform::Init();
    EXPECT_EQ(CallCount(kIap, "getSubscriptions"), 1u);

    engine::SceneManager::RegisterScene("next", [] {});
    engine::SceneManager::LoadScene("next");
    Frame();
    // Finding the same pointer, and not merely an object of that name, rules out that the receiver
    // was lost in the load and made again.
    EXPECT_EQ(engine::GameObject::Find("VessaMessenger"), go) << "the receiver survives scene loads";
}

TEST_F(PlatformTest, InitWithoutAReceiverLogsAndStillStartsThePurchaseBridgeOnce) {
    // While this flag is set no receiver is made, which gives the test a way to make the first
    // Init fail. It has to be set before Init.
    HbVessaMessenger::applicationIsQuitting = true;
    LogRecorder log;
    Platform::Init();
    EXPECT_TRUE(log.Has(engine::LogType::Error, "VessaMessenger Init Failed!"));
    EXPECT_EQ(engine::GameObject::Find("VessaMessenger"), nullptr);
    EXPECT_TRUE(KrIAP::Instance().inited());
    // The error from the first Init is cleared so that the check below sees just what the second
    // one logs.
    log.entries.clear();
    Platform::Init();
    EXPECT_TRUE(log.entries.empty()) << "a second Init does nothing, also after a failed first";
}

TEST_F(PlatformTest, DestroyedReceiverIsReplacedByANewPersistentObject) {
    HbVessaMessenger* first = Platform::VessaMessenger();
    engine::Destroy(first->gameObject());
    Frame();
    // Nothing here clears the held handle by hand; it reads null once the frame has carried out
    // the destruction. The next request relies on that to know it must make a new object.
    EXPECT_EQ(Platform::vessaMessenger.get(), nullptr);
    HbVessaMessenger* second = Platform::VessaMessenger();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->name(), "VessaMessenger");
    engine::SceneManager::RegisterScene("next", [] {});
    engine::SceneManager::LoadScene("next");
    Frame();
    // The replacement must be as persistent as the first one, so it goes through a scene load as
    // well.
    EXPECT_EQ(Platform::VessaMessenger(), second);
}

TEST_F(PlatformTest, ExistingObjectGetsOneReceiverAndEventsFireOnce) {
    struct Case {
        const char* what;
        bool withReceiver;
    };
    for (auto c : {Case{"bare object", false}, Case{"object with a receiver", true}}) {
        // Each round needs a fresh engine and bridge, or the object and the listener of the first
        // round would still be there in the second.
        engine::PlayerLoop::ResetForTests();
        Platform::ResetForTests();
        engine::GameObject* go = engine::GameObject::Create("VessaMessenger");
        if (c.withReceiver) go->AddComponent<VessaMessenger>();
        // The bridge looks for an object of this name first and uses it. It adds a receiver if
        // there is none and takes the present one otherwise, so both rounds end with exactly one.
        HbVessaMessenger* r = Platform::VessaMessenger();
        ASSERT_NE(r, nullptr) << c.what;
        EXPECT_EQ(r->gameObject(), go) << c.what;
        EXPECT_EQ(ReceiversOn(go), 1) << c.what;
        int raised = 0;
        // The event is static and shared, so two receivers on the object would each raise it for
        // one message and the count would be 2.
        HbVessaMessenger::eventCloudAuth.Add([&](const std::string&) { ++raised; });
        android::MessageQueue::S().PostToReceiver("onCloudAuth", "{}");
        Frame();
        EXPECT_EQ(raised, 1) << c.what;
    }
}

TEST_F(PlatformTest, WhileQuittingNothingIsMadeAndTheHeldReceiverIsKept) {
    // The receiver has to exist before the flag is set, because the test separates keeping a held
    // receiver from making a new one. After the destruction the same call returns null, so callers
    // must expect that during quitting.
    HbVessaMessenger* held = Platform::VessaMessenger();
    HbVessaMessenger::applicationIsQuitting = true;
    EXPECT_EQ(Platform::VessaMessenger(), held);
    engine::Destroy(held->gameObject());
    Frame();
    EXPECT_EQ(Platform::VessaMessenger(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("VessaMessenger"), nullptr);
}

TEST_F(PlatformTest, ApplicationQuitSetsTheQuittingFlag) {
    Platform::VessaMessenger();
    engine::Application::Quit();
    Frame();
    EXPECT_TRUE(HbVessaMessenger::applicationIsQuitting);
}

TEST_F(PlatformTest, NoAdsFollowsTheStore) {
    EXPECT_FALSE(Platform::IsNoADs());
    Sim().noAds = true;
    // The second answer changes without a reset or a new Init, so the store is asked on each call
    // and no result is kept.
    EXPECT_TRUE(Platform::IsNoADs());
}
