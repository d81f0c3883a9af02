#pragma once
// The share entry: shown while sharing is switched on remotely, the player has not shared today
// and has more than five wins; a tap opens the share dialog.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Transform;
struct Vector2;
}  // namespace engine

class ButtonFBMessenger : public engine::Component {
public:
    static ButtonFBMessenger* S() { return s_instance.get(); }

    engine::Ref<engine::Button> m_button;

    static bool IsOffered();
    // After a share: shows or hides the entry.
    void RefreshIcon();
    // The same for every live entry: the menu holds one per orientation, and S() is only the last made.
    static void RefreshAllIcons();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static ButtonFBMessenger* Build(engine::Transform* parent, engine::Vector2 pos);

private:
    void OnClick();
    static inline engine::Ref<ButtonFBMessenger> s_instance;
    static inline std::vector<ButtonFBMessenger*> s_live;
};
