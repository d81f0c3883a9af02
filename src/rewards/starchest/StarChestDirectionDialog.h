#pragma once
// A short explanation of the stars and the chest (dialog StarChestDirectionDialog): its parts pop in
// one after another; a tap anywhere closes it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class StarChestDirectionDialog : public engine::Component {
public:
    static constexpr float kPopTime = 0.2f;
    static constexpr float kPopStep = 0.1f;

    static void Show();

    engine::Ref<engine::Button> m_btnTap;
    std::vector<engine::Ref<engine::GameObject>> m_goAni;

    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();

private:
    void OnTap();
};
