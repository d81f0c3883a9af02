#pragma once
// Confirms a new suit mode: New Deal stores it and deals at once, OK stores it for the next deal,
// Close keeps the old one.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class InGameModeDialog : public engine::Component {
public:
    static void Show(std::function<void(bool)> callBack);

    engine::Ref<engine::Button> m_newDealButton, m_okButton, m_cancelButton;
    std::function<void(bool)> m_callBack;

    void Start() override;
    void OnNewDeal();
    void OnOK();
    void OnCancel();

    static engine::GameObject* BuildTemplate();

private:
    void Answer(bool b);
    bool m_answered = false;
};
