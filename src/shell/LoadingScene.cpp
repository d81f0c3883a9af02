/*
 * Builds the start-up scene and takes the program from launch to scene "game". BuildScene makes
 * the canvas, the logo and the holder whose component runs the rest. Start launches the StartUp
 * routine, which waits, starts the native services if Platform::isInited is not set, and then runs
 * the steps repeated on each pass. ShowPPAlert loads the next scene directly or first listens for
 * the consent event. m_listening records whether that listener is registered, so that it is added
 * and removed in step.
 */
#include "shell/LoadingScene.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/core/DebugLogger.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/services/BuiltinSounds.h"
#include "foundation/services/GameDefines.h"
#include "foundation/storage/PlayerPrefsMgr.h"
#include "foundation/storage/ResMgr.h"
#include "platform/PnJni.h"
#include "platform/ad/KrAd.h"
#include "platform/analytics/EpData.h"
#include "platform/attribution/ZuAdjust.h"
#include "platform/bridge/KrGamePlugin.h"
#include "platform/bridge/Platform.h"
#include "platform/cloud/KrCloud.h"
#include "platform/crash/CrashReporter.h"
#include "platform/statistics/KrSta.h"
#include "shell/GameMgr.h"
#include "shell/GameScene.h"
#include "shell/SceneCanvas.h"

namespace {
constexpr const char* kCrashReporterName = "CrashReporter";
constexpr const char* kGameDefinesName = "GameDefines";
}  // namespace

void LoadingScene::BuildScene()
{
    engine::GameObject* canvas = SceneCanvas::Build("Canvas");
    SceneCanvas::AddBackground(canvas);
    auto* logoRt = engine::GameObject::Create("Logo")->AddComponent<engine::RectTransform>();
    logoRt->SetParent(canvas->transform(), false);
    logoRt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    logoRt->set_sizeDelta({600, 600});
    logoRt->set_anchoredPosition({0, 160});
    auto* logo = logoRt->gameObject()->AddComponent<engine::Image>();
    logo->raycastTarget = false;
    logo->set_color({1, 1, 1, 0});  // invisible until the sprite is set

    // The crash judge outlives the scene; a later pass finds it.
    if (!engine::GameObject::Find(kCrashReporterName)) {
        auto* reporter = engine::GameObject::Create(kCrashReporterName);
        reporter->AddComponent<CrashReporter>();
        engine::DontDestroyOnLoad(reporter);
    }

    // The component last: its Awake sees its fields set.
    auto* holder = engine::GameObject::Create("LoadingScene");
    // An inactive object holds Awake back until it is activated below.
    holder->SetActive(false);
    auto* scene = holder->AddComponent<LoadingScene>();
    scene->m_prefabGameDefine = &GameDefines::BuildTemplate;
    scene->m_imageLogo = logo;
    holder->SetActive(true);
}

void LoadingScene::Awake()
{
    // These settings belong to the process, so a pass after the platform is initialised leaves
    // them as they are.
    if (Platform::isInited) return;
    engine::Application::sleepTimeout = -1;
    engine::Application::targetFrameRate = 60;
    engine::Application::multiTouchEnabled = false;
}

void LoadingScene::Start()
{
    // StartUp waits before it initialises anything, which leaves time for the logo below to
    // appear.
    StartCoroutine(StartUp());
    KrGamePlugin::SendGameState("launch");
    if (engine::Image* logo = m_imageLogo.get()) {
        // When the sprite can't be loaded the image stays fully transparent, so no blank square
        // shows.
        if (auto sprite = ResMgr::S().LoadAsset<engine::Sprite>(kLogoBundle, kLogoSprite)) {
            logo->set_sprite(std::move(sprite));
            logo->set_color({1, 1, 1, 1});
        }
    }
}

void LoadingScene::OnDestroy()
{
    // The event is static and outlives this component, so a pending listener must go with it.
    if (m_listening) KrAd::eventConsentDimiss.Remove(this, &LoadingScene::OnAdConsentDismiss);
    m_listening = false;
}

std::string LoadingScene::StatisticsExtra()
{
    if (DataMgr::S().player().totalWinCount() > 1) return "";
    // ordered_json keeps insertion order, so os_info comes before os_type in the text.
    nlohmann::ordered_json extra;
    extra["os_info"] = engine::SystemInfo::operatingSystem();
    extra["os_type"] = engine::SystemInfo::deviceModel();
    return extra.dump();
}

engine::Routine LoadingScene::StartUp()
{
    // An empty stored version counts as a first run: 2 seconds of waiting instead of 0.3.
    const bool firstRun = PlayerPrefsMgr::GetString("ab_version").empty();
    co_await engine::WaitForSeconds{firstRun ? kFirstRunWait : kWait};
    if (!Platform::isInited) InitOncePerProcess();
    InitEveryPass();
}

engine::Routine LoadingScene::WaitOnly()
{
    co_await engine::WaitForSeconds{kWait};
}

void LoadingScene::InitOncePerProcess()
{
    Platform::Init();
    PnJni::DoInitSdk();
    PnJni::CacheStartInterstitial();
    if (PnJni::IsLowEndDevice()) KrAd::EnablePlacement("banner_0", false);
    // KrCloud is started together with the statistics; if those already run, both starts are
    // skipped.
    if (!KrSta::IsStarted()) {
        KrSta::Start(kAppId, PnJni::GetDeviceId(), DataMgr::S().gameInfo().abVersion(), "", StatisticsExtra());
        KrCloud::Start(kAppId);
    }
    ZuAdjust::Launch();
    if (PnJni::IsTestOn("DebuggerLog")) {
        if (auto* logger = Tessel::DebugLogger::S()) logger->InitDebuggerLog("", true, false);
    }
}

void LoadingScene::InitEveryPass()
{
    const std::string abVersion = DataMgr::S().gameInfo().abVersion();
    if (!abVersion.empty()) KrSta::SetABVersionByCloud(abVersion);
    GameMgr::S()->ResetGame();
    // Found by name on later passes, so the object is built once and kept across scene loads; the
    // rename below is what lets the search succeed.
    if (!engine::GameObject::Find(kGameDefinesName) && m_prefabGameDefine) {
        engine::GameObject* defines = m_prefabGameDefine();
        defines->set_name(kGameDefinesName);
        engine::DontDestroyOnLoad(defines);
        defines->SetActive(true);
        if (GameDefines* d = defines->GetComponent<GameDefines>()) BuiltinSounds::FillGameDefines(*d);
    }
    ShowPPAlert();
    // The login and the launch event are sent whether or not consent is still needed.
    DataMgr::S().epData().Login();
    EpData::Event::Send(EpData::Event::app_launch(true));
}

void LoadingScene::ShowPPAlert()
{
    if (!KrAd::NeedConsent()) {
        engine::SceneManager::LoadScene(GameScene::kSceneName);
        return;
    }
    // The flag keeps a repeated call from registering the handler twice.
    if (!m_listening) KrAd::eventConsentDimiss.Add(this, &LoadingScene::OnAdConsentDismiss);
    m_listening = true;
    KrAd::ShowConsent();
}

void LoadingScene::OnAdConsentDismiss(bool consent)
{
    // Unregistered first, so a later event doesn't reach this object and OnDestroy has nothing
    // left to remove.
    KrAd::eventConsentDimiss.Remove(this, &LoadingScene::OnAdConsentDismiss);
    m_listening = false;
    if (consent) engine::SceneManager::LoadScene(GameScene::kSceneName);
}
