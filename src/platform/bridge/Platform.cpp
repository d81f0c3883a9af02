#include "platform/bridge/Platform.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "platform/PnJni.h"
#include "platform/ad/KrAd.h"
#include "platform/attribution/SDKAdjust.h"
#include "platform/attribution/ZuAdjust.h"
#include "platform/bridge/HbVessaMessenger.h"
#include "platform/bridge/KrABTest.h"
#include "platform/bridge/KrGamePlugin.h"
#include "platform/crosspromotion/KrCB.h"
#include "platform/facebook/KrFacebook.h"
#include "platform/iap/KrIAP.h"
#include "platform/statistics/KrSta.h"

void Platform::Init() {
    if (isInited) return;
    isInited = true;
    if (!VessaMessenger()) engine::Debug::LogError("VessaMessenger Init Failed!");
    KrIAP::Instance().Init();
}

HbVessaMessenger* Platform::VessaMessenger() {
    if (HbVessaMessenger* held = vessaMessenger.get()) return held;
    if (HbVessaMessenger::applicationIsQuitting) return nullptr;
    engine::GameObject* go = engine::GameObject::Find(HbVessaMessenger::kObjectName);
    HbVessaMessenger* receiver = nullptr;
    if (!go) {
        go = engine::GameObject::Create(HbVessaMessenger::kObjectName);
        receiver = go->AddComponent<HbVessaMessenger>();
    } else {
        // A second receiver on the object would raise every event twice.
        receiver = go->GetComponent<HbVessaMessenger>();
        if (!receiver) receiver = go->AddComponent<HbVessaMessenger>();
    }
    // Kept across scene loads, or native answers would find no receiver after the next load. An
    // object inside a scene tree keeps its scene's life rather than keeping the whole tree.
    if (!go->transform()->parent()) engine::DontDestroyOnLoad(go);
    vessaMessenger.reset(receiver);
    return receiver;
}

bool Platform::IsNoADs() { return PnJni::IsIAPNoAD(); }

void Platform::ResetForTests() {
    isInited = false;
    vessaMessenger.reset();
    HbVessaMessenger::ResetForTests();
    KrIAP::ResetForTests();
    PnJni::ResetForTests();
    KrGamePlugin::eventAccountId.Clear();
    KrABTest::eventReady = nullptr;
    KrSta::ResetForTests();
    KrFacebook::ResetForTests();
    SDKAdjust::ResetForTests();
    ZuAdjust::ResetForTests();
    KrAd::ResetForTests();
    KrCB::eventReadyMore = nullptr;
}
