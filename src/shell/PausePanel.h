#pragma once
// The screen over everything when the player comes back to the application: it stops game time and
// offers the sound switch, a rewarded video for coins, the sale-bundle offer and "continue" (which
// may show a timed interstitial); in its quit form, leaving the application. A global control: made
// at its first opening and kept for the life of the process.
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITemplate.h"
#include "platform/ad/ADMgr.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class PausePanel : public engine::Component {
public:
    enum class PanelType : int { Pause = 0, Quit = 1 };
    static constexpr int kVideoAdId = 25;
    static constexpr int kInterstitialAdId = 23;
    static constexpr float kAdLoadingDuration = 0.3f;
    static constexpr float kQuitWaitSeconds = 0.3f;

    // Not before the first win; a second Pause while open does nothing, a Quit closes it.
    static void Show(PanelType panelType);
    static void ForceClose();

    static bool isOpen() { return s_isOpen; }
    // How many times the screen opened.
    static inline int s_openCount = 0;

    PanelType panelType = PanelType::Pause;
    engine::Ref<engine::RectTransform> m_background;
    engine::Ref<engine::Button> m_buttonSound, m_buttonStart;
    engine::Ref<engine::GameObject> m_goAD, m_goIAP;
    engine::Ref<engine::Button> m_buttonWatchVideo;
    engine::Ref<engine::GameObject> m_goWatchResultDialog;
    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<engine::Image> m_imageRewardIcon;
    engine::Ref<engine::Text> m_textRewardCount, m_textContent;
    engine::Ref<engine::Button> m_buttonDone, m_buttonQuit, m_buttonQuitStart;
    engine::Ref<engine::Text> m_textWatchReward, m_textWatchRewardDisable;
    engine::Ref<engine::GameObject> m_goPauseTitle, m_goQuitTitle;
    UITemplate m_prefabIAPBundleBBanner;
    engine::Ref<engine::GameObject> m_goCenterLogo, m_goCenterVideo;
    engine::Ref<engine::GameObject> m_goBottomBarEnable, m_goBottomBarDisable;
    engine::Ref<engine::Image> m_imageLogo;
    bool m_isWatchedVideo = false;
    int m_adFillCallbackId = -1;

    void Start() override;

    void ShowInner();
    void ShowIAPBundle();
    void OnAdFillChanged(ADMgr::AdType adType);
    void OnClickSound();
    void RefreshSoundIcons();
    void onClickWatchVideo();
    void videoDismiss(bool result, ADMgr::AdType adType);
    void OpenWatchResult(bool bSuccess);
    void OnClickStart();
    void onClickQuit();

    static engine::GameObject* BuildTemplate();

private:
    void CloseInner();
    void RefreshBottomBar();
    engine::Routine QuitLater();
    static inline bool s_isOpen = false;
};
