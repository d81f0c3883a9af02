#pragma once
// The in-game banner of a new day's goals: it slides in over the table, holds, shrinks to its round
// badge and flies to the daily button, which pulses and then tells the banner queue. A dialog
// showing while it is up closes it at once. The queue hears back exactly once.
#include <functional>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class DailyGoalNotification : public engine::Component {
public:
    using CloseCallback = std::function<void()>;
    static constexpr float kMoveY = 600;
    static constexpr float kSlide = 0.3f;
    static constexpr float kHold = 3.0f;
    static constexpr float kShrink = 0.3f;
    static constexpr float kPause = 0.4f;
    static constexpr float kFlight = 0.4f;
    static constexpr float kBadgeScale = 0.88f;
    static constexpr float kPulseScale = 1.3f;

    // When the banner cannot open the callback runs at once.
    static void Show(CloseCallback closeCallback, float delay);

    // Template parts.
    engine::Ref<engine::RectTransform> m_rtT;
    engine::Ref<engine::RectTransform> m_rtBg;
    engine::Ref<engine::RectTransform> m_rtRound;

    float m_moveY = 0;
    float m_delay = 0;
    engine::SequencePtr m_seq;
    CloseCallback m_closeCallback;

    void Awake() override { m_moveY = kMoveY; }
    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();

private:
    void OnDialogDidShow(int key, const Tessel::Args& args);
    void OnSequenceEnd();
    void Close();
    bool m_listening = false;
};
