#pragma once
// The daily-goals entry of the menus: a checklist of the three goals, the claimed count out of three
// and a new tag until all are claimed; a tap opens the goals dialog.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "shell/LiveInstances.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class ButtonDailyGoal : public engine::Component {
public:
    static constexpr int kGoals = 3;

    // The button on screen (the last made that is shown, else the last made), or null when none is
    // left. The menu carries one in each orientation's panel.
    static ButtonDailyGoal* S() { return s_instances.Shown(); }
    // Redraws every goals entry there is, shown or not.
    static void RefreshAll() {
        s_instances.ForEach([](ButtonDailyGoal* button) { button->RefreshDailyIcon(); });
    }

    engine::Ref<engine::Image> m_imageNewtag;
    engine::Ref<engine::Image> m_imageIcon;
    engine::Ref<engine::Button> m_buttonGoal;
    // One check mark per goal type 1..3.
    std::vector<engine::Ref<engine::GameObject>> m_goChecklist;
    engine::Ref<engine::Text> m_textCout;

    // Redraws the tag, the checklist and the count from today's goals.
    void RefreshDailyIcon();
    // Input is blocked while the icon swings; then callBack runs when given. Nothing calls it yet.
    void PlayAnimation(std::function<void()> callBack);

    void Awake() override { s_instances.Add(this); }
    void Start() override;
    void OnDestroy() override;

    // The button's template: a root holding the component.
    static engine::GameObject* BuildTemplate();
    // The template placed under parent at pos.
    static ButtonDailyGoal* Build(engine::Transform* parent, engine::Vector2 pos);

private:
    void OnClick();
    static inline LiveInstances<ButtonDailyGoal> s_instances;
};
