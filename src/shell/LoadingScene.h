#pragma once
// Scene "loading": sets up the engine, the native services, the analytics and the game services,
// waits for the advertising consent and loads scene "game". The steps that start a native service
// run once per process; a later pass (after a language change or a restore) only resets.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITemplate.h"

namespace engine {
class Image;
}

class LoadingScene : public engine::Component {
public:
    static constexpr const char* kSceneName = "loading";
    static constexpr const char* kAppId = "parlorcardsxv";
    static constexpr const char* kLogoBundle = "loadinglogo";
    static constexpr const char* kLogoSprite = "titleicon";
    static constexpr float kFirstRunWait = 2.0f;
    static constexpr float kWait = 0.3f;

    UITemplate m_prefabGameDefine;
    engine::Ref<engine::Image> m_imageLogo;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Loads scene "game" now, or after the player answers the consent form.
    void ShowPPAlert();
    void OnAdConsentDismiss(bool consent);

    // The statistics' extra text: the device while the player has won at most once, else empty.
    static std::string StatisticsExtra();

    static void BuildScene();

private:
    engine::Routine StartUp();
    engine::Routine WaitOnly();  // started by nothing
    void InitOncePerProcess();
    void InitEveryPass();
    bool m_listening = false;
};
