#pragma once
// The developer entry, shown with the developer switch "Test": names the A/B version and opens the
// developer panel.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
class Transform;
struct Vector2;
}  // namespace engine

class ButtonTest : public engine::Component {
public:
    engine::Ref<engine::Text> m_buttonText;
    engine::Ref<engine::Button> m_button;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static ButtonTest* Build(engine::Transform* parent, engine::Vector2 pos);

private:
    void OnClick();
};
