#pragma once
// The in-game date banner: it slides down to remind which day's challenge is on the table, stays
// 3 s and slides away; a touch sends it away at once.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class DailyChallengeDateDialog : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kStaySeconds = 3.0f;
    // The width each top corner of the game page keeps for its button (margin, button, a gap).
    static constexpr float kCornerClearance = 150;

    // Opens the banner (notification 0); `callBack` runs once when it has gone.
    static void Show(std::function<void()> callBack, float delay);

    engine::Ref<engine::Text> m_textPic;
    engine::Ref<engine::RectTransform> m_rtT;
    float m_moveY = 600;  // the panel's place while hidden
    float m_delay = 0;
    std::function<void()> m_closeCallback;
    bool m_bPlayerRemoveAction = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Slides the banner out now; only the first call does anything.
    void ForceClose();

    static engine::GameObject* BuildTemplate();

private:
    void Finish();
    bool m_finished = false;
};
