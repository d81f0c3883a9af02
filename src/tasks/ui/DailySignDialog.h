#pragma once
// The seven-day sign-in dialog: the cycle's days with their coins, the collection of today's
// reward (the page shakes and flips, the check mark fills, the icon flies into a burst of light),
// the video multiplier (the very first one free), the pay-out and the record with TaskDailySign.
#include <array>
#include <cstdint>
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
class Sprite;
class Text;
class Transform;
}  // namespace engine

class DailySignDialog : public engine::Component {
public:
    enum class RewardType : int { Coin = 0, SingleHint = 1, MarkAll = 2 };
    using CloseCallback = std::function<void()>;

    static constexpr int kDays = 7;
    static constexpr int kVideoAdId = 29;
    static constexpr std::array<int, kDays> kRewards = {40, 44, 48, 52, 56, 60, 72};
    static constexpr int kVideoMultiple = 5;
    static constexpr int kPathPoints = 10;

    // Opens dialog 22 for cycle day dayNO; an open one takes the new day and callback.
    static void Show(int dayNO, CloseCallback callback);
    static engine::GameObject* BuildTemplate();
    // "NextRefreshDailyTime" and the time left, hh:mm:ss (hours part of the span), in the
    // orientation's layout.
    static std::string RefreshText(const std::string& title, int64_t secondsLeft, bool portrait);
    // Seconds from now to the next local midnight.
    static int64_t SecondsToNextMidnight();

    // Given by Show.
    int currentDay = 1;
    CloseCallback closeCallback;
    UIDialogName m_currentDailySignName = UIDialogName::DailySignDialog;

    // The reward table, made when the dialog starts.
    std::vector<int> m_rewards;
    std::vector<int> m_videoMultiples;
    std::vector<RewardType> m_rewardTypes;

    // Template parts.
    engine::Ref<engine::Transform> transToolsImagePanel;  // "ToolPanel1" .. "ToolPanel7"
    engine::Ref<engine::Button> doneButton;               // with a child "Blue"
    engine::Ref<engine::Button> videoButton;
    engine::Ref<engine::Button> doneButtonNew;
    engine::Ref<engine::Button> videoButtonNew;
    engine::Ref<engine::GameObject> m_buttonPanel;
    engine::Ref<engine::Text> m_textVideoButton;
    engine::Ref<engine::Text> m_textVideoButtonNew;
    engine::Ref<engine::GameObject> m_goVideoIcon;
    engine::Ref<engine::GameObject> m_goVideoIconNew;
    // The pulsing shine of videoButtonNew.
    engine::Ref<engine::GameObject> m_goVideoPulseNew;
    engine::Ref<engine::Button> m_buttonClose;
    engine::Ref<engine::Button> m_buttonFinish;
    engine::Ref<engine::Text> m_textNextRefreshTime;
    engine::Ref<engine::Image> m_imageClaimMask;
    engine::Ref<engine::Image> m_imageLight;
    std::vector<engine::Ref<engine::Image>> m_imageRewardIcon;
    std::vector<std::shared_ptr<engine::Sprite>> m_spriteRewardIcons;  // by RewardType

    // Run-time.
    engine::Ref<engine::GameObject> currentDayTitlePanel;
    engine::Ref<engine::GameObject> currentDayBottomPanel;
    engine::Ref<engine::GameObject> currentDayduiGouObg;
    engine::Ref<engine::GameObject> currentDayToolIconObj;
    engine::Ref<engine::Text> m_textCurrentRewardCount;
    float toolOrgScale = 1;
    bool m_bWatchVideoSuccess = false;
    bool m_bAdGuide = false;
    bool m_bHasVideo = false;
    std::vector<engine::Vector3> m_pathPos = std::vector<engine::Vector3>(kPathPoints);

    // Today's claim state when the dialog opened: it decides whether Done pays the whole multiple
    // and records the day, even when the date changes while the dialog is open.
    int openedClaimState() const { return m_openedClaimState; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnDoneClick();
    void OnVideoClick();
    void onClickClose();
    void videoDismiss(bool result, ADMgr::AdType adType);

private:
    void MakeRewardTable();
    void SetUpDays();
    void ShowCollection();
    void FlipPage();
    void OnCheckFull();
    void OnIconArrived();
    void RefreshTime();
    // A length of `units` world units of the engine this dialog's layout was drawn for, in this
    // canvas's world space (a tenth of the reference height is one unit).
    engine::Vector3 WorldUnits(engine::Vector3 units) const;
    bool VideoOnOffer() const { return m_bHasVideo || m_bAdGuide; }

    int m_openedClaimState = 0;
    bool m_bClosing = false;
    std::string m_lastRefreshText;
};
