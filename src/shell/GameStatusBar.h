#pragma once
// Score, moves and clock of the round in play, above the table. Slides out upwards while the tool bar
// is hidden.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/core/Args.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class GameStatusBar : public engine::Component {
public:
    static constexpr float kSlideSeconds = 0.2f;

    engine::Ref<engine::RectTransform> m_rtContainer;
    engine::Ref<engine::Text> m_textScore, m_textMoves, m_textTime, m_textTestInfo;
    float m_offestY = 600;
    float m_timer = 1;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;

    void OnMoveCallback();
    void OnShow(int key, const Tessel::Args& param);
    void OnHide(int key, const Tessel::Args& param);

    // Minutes and seconds, each at least two digits; minutes are not wrapped into hours.
    static std::string ClockText(int seconds);

    // The bar under `parent`, anchored to its top edge at `top` units down.
    static GameStatusBar* Build(engine::GameObject* parent, float top);

private:
    void ShowIn();
    bool m_subscribed = false;
};
