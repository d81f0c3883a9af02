#pragma once
// The daily-goals entry of the game page: its bar fills by the goals finished and claimed today
// (out of three); its check mark is where the goal banner's reward lands; a tap opens the goals.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Transform;
}  // namespace engine

class ButtonDaily : public engine::Component {
public:
    static constexpr int kGoals = 3;
    static constexpr float kFillDuration = 0.2f;

    // The daily goals' count of goals finished and claimed today, and their dialog
    // (DailyGoalDialog::Show, not auto-opened, delay 0, no callback); set by the goals' owner.
    static inline std::function<int()> finishedAndClaimedCount;
    static inline std::function<void()> onOpenDailyGoals;

    // The button on screen, or null when it is gone.
    static ButtonDaily* S() { return m_instance.get(); }

    engine::Ref<engine::Image> m_imageProgressBar;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Transform> m_trCheck;
    // Set when the deal starts auto-completing: taps are ignored.
    bool bDisable = false;

    // World position of the check mark; the zero vector without one.
    engine::Vector3 worldPos() const;
    // The check mark pulses to endScale and back, then the bar is redrawn and callBack runs; without
    // a check mark nothing happens. A button that goes away mid-pulse still runs callBack, once:
    // whoever waits on it (the goal banner's queue) would otherwise wait for ever.
    void Animation(float endScale, std::function<void()> callBack);
    void UpdateUI();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static ButtonDaily* Build(engine::Transform* parent, engine::Vector2 pos);

private:
    void OnClick();
    static inline engine::Ref<ButtonDaily> m_instance;
    std::vector<std::shared_ptr<std::function<void()>>> m_pendingCallbacks;
};
