#pragma once
// The prize wheel of five coin slots. One class serves three dialogs, told apart by the type their
// template sets: the menu wheel (39, opened from the coin shops, stopped by a tap, an interstitial
// after the stop), the in-game wheel (26, opened by the floating spin button, stopped by a rewarded
// video or, on the day's first spin, by itself with a video that doubles the prize) and the
// retention wheel (25, fed by the server reward; no flow opens it). Each wheel pays once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/ui/UIDialogName.h"
#include "platform/ad/ADMgr.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

class LuckySpinDialog : public engine::Component {
public:
    enum class LuckySpinType : int { InMenuToGetCoins = 0, InGameToGetCoins = 1, RetainBonus = 2 };
    enum class WheelStatus : int { Prepare = 0, SpeedUp = 1, LoopRoating = 2, SpeedDown = 3, Stop = 4 };
    using CloseCallback = std::function<void()>;

    static constexpr int kMenuInterstitialId = 9;
    static constexpr const char* kGuideTag = "LuckySpin";

    // Whether the tutorial's "LuckySpin" guide is due and its finishing; the guides live above this
    // library (Wiring fills both). Unset: not due, nothing finished.
    static inline std::function<bool()> isGuideWorking;
    static inline std::function<void()> finishGuide;

    // Today's menu spins below the daily maximum, and an interstitial of ad 9 may show or no ads is
    // owned. No opener asks it.
    static bool IsLuckySpinOn();
    // "VideoLuckySpinClaimCount", backed up.
    static int claimCount();
    static void set_claimCount(int count);

    LuckySpinType luckySpinType = LuckySpinType::InMenuToGetCoins;
    int videoADID = 0;
    CloseCallback closeCallback;
    bool isWatchedVideo = false;

    // Controls (template).
    engine::Ref<engine::Button> m_mainButton;
    engine::Ref<engine::Text> m_buttonText;
    engine::Ref<engine::Button> m_videoButton;
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Text> m_remainTimesText;
    engine::Ref<engine::RectTransform> m_wheelObject;
    std::vector<engine::Ref<engine::Text>> m_allBonusTexts;
    std::vector<engine::Ref<engine::Image>> m_allBonusIcon;
    std::vector<engine::Ref<engine::Image>> m_allLampImages;
    std::vector<std::shared_ptr<engine::Sprite>> m_allLampSprites;
    engine::Ref<engine::Image> m_imageClaimMask;
    engine::Ref<engine::RectTransform> m_imageBonusContainer;
    engine::Ref<engine::Image> m_imageLight;
    engine::Ref<engine::GameObject> m_goVideoIcon;
    engine::Ref<engine::GameObject> m_goCoinIcon;
    engine::Ref<engine::GameObject> m_goMultiple;
    std::shared_ptr<engine::Sprite> m_sprShuzi2;
    // What the close animation fades and shrinks (template).
    engine::Ref<engine::Image> m_imageSelf;
    engine::Ref<engine::RectTransform> m_rtWheelContainer;

    // Wheel motion.
    float wheelMaxSpeed = 180;
    float speedUpDuration = 0.8f;
    float m_wheelCurrentSpeed = 0;
    WheelStatus m_wheelStatus = WheelStatus::Prepare;
    float m_wheelStopBeganRotation = 0;
    float m_wheelStopNeededRotationAngle = 0;
    float m_wheelStopPassedTime = 0;
    // The wheel's turn about its forward axis, degrees.
    float m_wheelRotation = 0;

    // Prize.
    std::vector<int> m_bonusNum;
    std::vector<int> m_weights;
    int m_bonusIndex = -1;
    engine::Ref<engine::RectTransform> m_bonusContainer;
    engine::Vector3 m_bonusAppearBezierControl[4];

    bool m_bDailyFirst = false;
    bool m_bAdGuide = false;
    bool m_isTriggerBlock = false;
    // The table is not usable: nothing spins or pays (a retention wheel without its reward).
    bool m_noTable = false;
    bool m_claimed = false;
    bool m_closing = false;

    LuckySpinDialog();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The weighted pick over the table in use; -1 without a usable table.
    int GetBonusIndex();

    void OnMainButtonClicked();
    void OnVideoButtonClicked();
    void OnCloseButtonClicked();
    void videoDismiss(bool result, ADMgr::AdType adType);
    // Puts the "x2" picture on the picked slot's icon a frame later; nothing calls it.
    void ShowMultipleIcon();

    UIDialogName dialogName() const;

    // The three wheels' templates.
    static engine::GameObject* BuildMenuTemplate();
    static engine::GameObject* BuildInGameTemplate();
    static engine::GameObject* BuildRetainTemplate();

private:
    void TakeTable();
    void WriteSlotLabels();
    void StartIdleBlink();
    void LightLamps(int phase, bool all);
    void SpeedUp();
    void OnSpeedUpEnd();
    void BeginSlowDown();
    void OnStop();
    void RevealPrize();
    void Claim();
    void Pay();
    void CloseSelf();
    void CloseAnimation();
    void CloseNow();
    void AskVideo();
    void ShowButton(engine::Button* button, float delay, bool tappableAtEnd);
    void HideButton(engine::Button* button, float duration);
    void ShowDoubled();
    int SlotCoins() const;
};
