#pragma once
// The one generic alert: a title (a localisation term), a text with inline icons such as "#coin#",
// a done button with an optional callback and a close button. An alert that is already open is
// refilled rather than opened twice.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class InlineText;
class Text;
}  // namespace engine

class CommonAlertDialog : public engine::Component {
public:
    static void Show(const std::string& titleText, const std::string& contentText, const std::string& doneButtonText,
                     std::function<void()> doneCallBack, bool hideClose);
    static void ShowWarning(const std::string& contentText, std::function<void()> doneCallBack);
    static void ShowCoinsReward(int coins, std::function<void()> doneCallBack);

    void SetData(const std::string& titleText, const std::string& contentText, const std::string& doneButtonText,
                 std::function<void()> doneCallBack, bool bHideBbanner, bool bHideClose);
    void onClickClose();
    void onClickDone();

    // Template parts.
    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<engine::InlineText> m_textContent;
    engine::Ref<engine::Button> m_buttonDone;
    engine::Ref<engine::Text> m_textButtonTitle;
    engine::Ref<engine::Button> m_buttonClose;

    // Recorded with every alert; nothing acts on them.
    bool hideBanner() const { return m_bHideBbanner; }
    bool hideCloseButton() const { return m_bHideCloseButton; }

    static engine::GameObject* BuildTemplate();

private:
    std::function<void()> m_clickDoneCallBack;
    bool m_bHideBbanner = false;
    bool m_bHideCloseButton = false;
};
