#pragma once
// Tells the player how many stars the chest needs (dialog StarChestWarningDialog): the chest's full
// count, not the stars still missing. Play closes the menu and deals a new game.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class StarChestWarningDialog : public engine::Component {
public:
    static void Show();

    engine::Ref<engine::Text> m_textHint;
    engine::Ref<engine::Button> m_buttonPlay;
    engine::Ref<engine::Button> m_buttonClose;

    // "CollectStars" with its "{0}" standing for the count in red at size 70.
    static std::string HintText(int targetStars);

    void Start() override;
    void OnDestroy() override;

    static engine::GameObject* BuildTemplate();

private:
    void OnClickPlay();
    void OnClickClose();
};
