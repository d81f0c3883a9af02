#pragma once
// A pause dialog with new deal, restart, home and close. No flow opens it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class PauseDialog : public engine::Component {
public:
    static void Show(bool isRandom, std::function<void()> newDealCallback, std::function<void()> restartCallback,
                     std::function<void()> giveUpCallback);

    engine::Ref<engine::Button> m_buttonNewGame, m_buttonRestart, m_buttonHomePage, m_buttonClose;
    bool m_isRandom = false;
    std::function<void()> m_newDealCallback, m_restartCallback, m_giveupCallback;

    void Start() override;

    static engine::GameObject* BuildTemplate();

private:
    void CloseThen(const std::function<void()>& callback);
};
