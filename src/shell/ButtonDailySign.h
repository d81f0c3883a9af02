#pragma once
// The seven-day sign-in entry: a new tag while today's reward (or its video bonus) waits, today's
// day of the month until collected, a check once collected, and the days collected in the cycle
// out of seven. A tap opens the sign-in dialog, or warns when the device's date went back.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "shell/LiveInstances.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class ButtonDailySign : public engine::Component {
public:
    // The button on screen (the last made that is shown, else the last made), or null when none is
    // left. The menu carries one in each orientation's panel.
    static ButtonDailySign* S() { return s_instances.Shown(); }
    // Redraws every sign-in entry there is, shown or not.
    static void RefreshAll();

    engine::Ref<engine::Image> m_imageNewtag;
    engine::Ref<engine::Image> m_imageComplete;
    engine::Ref<engine::Button> m_buttonSign;
    engine::Ref<engine::Text> m_textDay;
    engine::Ref<engine::Text> m_textCout;

    void RefreshDailySignIcon();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The button's template under parent (reference units); the lead places it on the menu.
    static ButtonDailySign* Build(engine::Transform* parent, engine::Vector2 pos);

private:
    void OnClick();
    static inline LiveInstances<ButtonDailySign> s_instances;
};
