#pragma once
// The suit guide's dialog (64), three pages by the suit guide's step: 0 offers two suits, 1 asks
// whether to go on with them, 2 is the closing hint. A page change closes the dialog and opens it
// again on the new page.
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

class GuideSuitDialog : public engine::Component {
public:
    using CloseCallback = std::function<void()>;

    static constexpr std::array<const char*, 3> m_titleKey = {"Challenge Yourself", "ContinueOrNot", "Change any time"};
    static constexpr std::array<const char*, 3> m_contentKey = {"Change yourself detail", "continue1",
                                                               "Change any time detail"};

    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<engine::Text> m_textContent;
    engine::Ref<engine::Image> m_imageContent;
    std::array<std::shared_ptr<engine::Sprite>, 3> m_sprites;
    engine::Ref<engine::Button> m_buttonNotNow, m_buttonTryNow;  // page 0
    engine::Ref<engine::Button> m_buttonNo, m_buttonYes;         // page 1
    engine::Ref<engine::Button> m_buttonOk;                      // page 2
    CloseCallback closeCallback;

    // Fills the open dialog for the suit guide's current step and keeps the callback; a finished
    // guide closes it at once.
    void Show(CloseCallback callback);
    // Calls the callback once and forgets it, then closes the dialog.
    void OnClose();

    void Start() override;

    void OnClickNotNow();
    void OnClickTryNow();
    void OnClickNo();
    void OnClickYes();

    static engine::GameObject* BuildTemplate();

private:
    // Closes this dialog and opens it again on page 2; that page's OK runs `onOk`, then the first
    // dialog's callback.
    void ReopenOnLastPage(std::function<void()> onOk);
};
