#pragma once
// Confirms one side of the device-save choice; closing it goes back to the choice.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/cloud/TaskBackup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class DeviceRecoverConfirmDialog : public engine::Component {
public:
    using CloseCallback = std::function<void()>;

    static void Show(const TaskBackup::DataSummary& data, CloseCallback closeCallback);

    // Template parts.
    engine::Ref<engine::Text> m_textCoins, m_textRank;
    engine::Ref<engine::Button> m_buttonConfirm, m_buttonClose;

    CloseCallback m_closeCallback;
    TaskBackup::DataSummary m_data;

    void Start() override;
    void OnClickConfirm();
    void OnClickClose();

    static engine::GameObject* BuildTemplate();
};
