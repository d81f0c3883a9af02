#pragma once
// The daily challenge's entry button: a new tag while a playable day is unwon; a tap opens the
// calendar.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "shell/LiveInstances.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class ButtonChallenge : public engine::Component {
public:
    // The button on screen (the last made that is shown, else the last made), or null when none is
    // left. The menu carries one in each orientation's panel.
    static ButtonChallenge* S() { return s_instances.Shown(); }
    // Redraws every challenge entry there is, shown or not.
    static void RefreshAll() {
        s_instances.ForEach([](ButtonChallenge* button) { button->RefreshNewTag(); });
    }

    engine::Ref<engine::GameObject> m_imageNewtag;
    engine::Ref<engine::Button> m_button;  // taken from the own object

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RefreshNewTag();

    // The button as the in-game menu carries it (inactive root; the menu parents and wakes it).
    static engine::GameObject* BuildTemplate();

private:
    void OnClick();
    static inline LiveInstances<ButtonChallenge> s_instances;
};
