#pragma once
// One goal's row in the goals dialog: its text, progress and activity points, a Go button that takes
// the player where the goal advances, and the claim animation (a stamp knocked onto the row and
// activity tokens flying to the dialog's bar).
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/ad/ADMgr.h"
#include "tasks/TaskDailyGoals.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine

class DailyGoalCell : public engine::Component {
public:
    using TokenArrivedCallback = std::function<void(float remainDuration)>;
    static constexpr int kVideoAdId = 28;
    static constexpr int kTokens = 100;
    static constexpr float kRowStep = 240;
    static constexpr float kStampRise = 160;
    static constexpr float kProcessDelay = 1.5f;

    // Template parts.
    engine::Ref<engine::Text> m_textTaskContent;
    engine::Ref<engine::Text> m_textTaskCondition;
    engine::Ref<engine::Slider> m_sliderTaskCondition;
    engine::Ref<engine::Image> m_imageTaskRewardIcon;
    engine::Ref<engine::Text> m_textTaskReward;
    engine::Ref<engine::GameObject> m_goExpReward;
    engine::Ref<engine::Button> m_buttonGo;
    engine::Ref<engine::Image> m_imageFinish;
    engine::Ref<engine::Image> m_cellBgImage;
    std::shared_ptr<engine::Sprite> m_spriteExp;
    // Where the tokens land; set by the dialog.
    engine::Ref<engine::Image> topBarExpImage;

    TaskDailyGoals::DailyGoalType m_eDailyGoalType = TaskDailyGoals::DailyGoalType::None;

    // isAutoOpen: the dialog claims; isFinishTask: the goal is finished and claimed.
    void SetCellData(TaskDailyGoals::DailyGoalType eDailyGoalType, bool isAutoOpen, bool isFinishTask);
    // The callback gets the tokens' arrival with the time the bar may take.
    void DoCellClaimBonusAnimation(TokenArrivedCallback expFlyArrivedCallback);
    void OnClickButtonGo();
    void OnVideoDismiss(bool result, ADMgr::AdType adType);

    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();

private:
    void StartNewGame();
    void StartTokenFlight();

    TokenArrivedCallback m_arrivedCallback;
};
