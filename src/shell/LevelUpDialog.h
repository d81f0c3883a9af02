#pragma once
// Shown in the win chain when the deal raised the player's level; Done goes on with the chain.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class LevelUpDialog : public engine::Component {
public:
    static void Show(int from, int to, std::function<void()> finishedCallback = {});

    engine::Ref<engine::Button> m_buttonDone;
    engine::Ref<engine::Text> m_textLevels;
    engine::Ref<engine::Image> m_imageLastTrophy;
    engine::Ref<engine::Image> m_imageCurrentTrophy;
    int m_fromLevel = 0;
    int m_toLevel = 0;
    std::function<void()> m_closeCallback;

    LevelUpDialog();
    void Start() override;
    void OnDestroy() override;
    void OnClickDone();

    static engine::GameObject* BuildTemplate();
};
