#pragma once
// The chest popup of one claim: the chest of its level pays level x base (already in the balance);
// a paid video adds twice that again. Done shows after "DelayShowBtn" seconds of real time and
// hands the video's extra (0 without one) back, once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/ad/ADMgr.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class DailyGoalsChestBehaviour;

class DailyGoalRewardDialog : public engine::Component {
public:
    using DoneCallback = std::function<void(int rewardCoins)>;
    static constexpr int kVideoAdId = 47;
    static constexpr const char* kDelayShowBtnName = "DelayShowBtn";
    static constexpr float kDefaultDelayShowBtn = 1;
    static constexpr float kSoundDelay = 0.1f;
    static constexpr float kLidRise = 140;

    // When the popup cannot open the callback gets 0 at once, so the claim goes on.
    static void Show(int chestLevel, DoneCallback doneCallBack);

    engine::Ref<engine::Button> m_buttonDone;
    engine::Ref<engine::Button> m_buttonFreeCoin;
    engine::Ref<engine::GameObject> m_goBonusBox;

    int chestLevel = 1;
    // The extra handed back; 0 unless the video paid.
    int rewardCoins = 0;
    DoneCallback m_clickDoneCallBack;

    // Keeps the callback and wires Done and the video button.
    void SetDoneCallBackData(DoneCallback doneCallBack);
    void onClickDone();
    void onClickFreeCoin();
    void OnVideoDismiss(bool result, ADMgr::AdType adType);
    bool done() const { return m_done; }

    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();

private:
    void OpenLid();
    bool m_done = false;
    bool m_wired = false;
};
