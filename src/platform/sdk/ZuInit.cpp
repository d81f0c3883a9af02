/*
 * Runs the platform start-up unless Platform already counts as initialised, then makes the
 * persistent global object unless a live one is found. The second check stands outside the first,
 * so the object is also made when something else has started the platform.
 */
#include "platform/sdk/ZuInit.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "platform/PnJni.h"
#include "platform/bridge/Platform.h"
#include "platform/config/ZuGameConfig.h"
#include "platform/statistics/KrSta.h"

void ZuInit::Awake() {
    if (!Platform::isInited) {
        Platform::Init();
        PnJni::CacheStartInterstitial();
        engine::Application::sleepTimeout = -1;
        KrSta::Start(kAppId);
    }
    if (engine::IsAlive(engine::GameObject::Find(kGlobalName))) return;
    engine::GameObject* global = m_globalTemplate ? m_globalTemplate() : nullptr;
    if (!global) global = engine::GameObject::Create(kGlobalName);
    // An object from the template may carry another name, and the search above goes by name.
    global->set_name(kGlobalName);
    engine::DontDestroyOnLoad(global);
    // The server client's network and server components join it when they exist.
    global->AddComponent<ZuGameConfig>();
    global->SetActive(true);
}
