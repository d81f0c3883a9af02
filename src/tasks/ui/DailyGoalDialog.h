#pragma once
// The daily-goals dialog: one row per goal, the activity bar and the day's three chests. Opened with
// a finished, unclaimed goal it claims them all: each claimed row is stamped, its tokens fill the
// bar, its chest opens in the chest popup, and the opening's coins show in one display at the end.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ui/UITemplate.h"
#include "tasks/TaskDailyGoals.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Slider;
class Sprite;
}  // namespace engine

class DailyGoalCell;

class DailyGoalDialog : public engine::Component {
public:
    using CloseCallback = std::function<void()>;
    static constexpr float kBoxTint = 0.1f;

    // autoOpen true asks for the claim (false leaves the dialog's own choice); the delay is kept and
    // has no effect. When the dialog cannot open the callback runs at once, so a waiting flow goes on.
    static void Show(bool autoOpen = false, float delayTime = 0, CloseCallback closeCallback = {});

    // Template parts.
    UITemplate m_goTaskCell;  // builds one row
    engine::Ref<engine::GameObject> m_goTaskCellContent;
    engine::Ref<engine::Button> m_buttonClose;
    engine::Ref<engine::Slider> m_sliderActive;
    // Each with the child images "ImageBox", "ImageBoxClose", "ImageBoxOpen", "ImageBoxCanOpen".
    std::vector<engine::Ref<engine::GameObject>> m_goRewardBoxs;
    std::vector<std::shared_ptr<engine::Sprite>> m_resDailyGoalBox, m_resDailyGoalBoxClose, m_resDailyGoalBoxOpen;
    engine::Ref<engine::Image> m_imageTopExp;

    // Taken from the task when the dialog is created: the types of the finished, unclaimed goals
    // (looked up again at each use, since the task may be built anew while the dialog is up).
    std::vector<TaskDailyGoals::DailyGoalType> m_unclaimedDailyGoals;
    int m_finishCount = 0;
    int m_goalCount = 0;
    int m_animationIndex = 0;
    std::vector<engine::Ref<DailyGoalCell>> m_cells;
    bool m_autoOpen = false;
    CloseCallback m_closeCallback;
    // The chests' video extras, already in the balance.
    int m_totalRewardCoins = 0;
    float m_showingDelayTime = 0;
    // The chest levels of this opening (S): base x S went into the balance before the chests.
    int m_claimedLevels = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnClickClose();

    static engine::GameObject* BuildTemplate();

private:
    void SetBoxes();
    void BuildCells();
    void ClaimAll();
    void ClaimNext();
    void OnTokensArrived(int k, float duration);
    void OpenChest(int k);
    void OnChestDone(int k, int coins);
    void AutoCloseSelf();
    void CloseAndCallBack();
    engine::Image* BoxImage(int box, const char* child) const;

    bool m_bannerPaused = false;
    bool m_closed = false;
};
