#pragma once
// The invitation to update the application with the promised coin bonus (dialog 29). Update calls
// back and leaves the dialog open; the close button, shown only when the update is not forced, calls
// back and closes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class InlineText;
class Text;
}  // namespace engine

class NewUpdateDialog : public engine::Component {
public:
    using Action = std::function<void()>;

    // False when it has no template.
    static bool Show(int bonusNum, bool forceUpdate, Action updateCallback, Action closeCallback);

    bool m_forceUpdate = false;
    int m_bonusNum = 0;
    Action m_closeCallback;
    Action m_updateCallback;
    engine::Ref<engine::Image> m_bonusPreviewImage;
    engine::Ref<engine::InlineText> m_rewardValueText;
    engine::Ref<engine::Text> m_rewardDescriptionText;
    engine::Ref<engine::Button> m_updateButton;
    engine::Ref<engine::Button> m_closeButton;

    void Start() override;
    void OnUpdate();
    void OnClose();

    static engine::GameObject* BuildTemplate();
};
