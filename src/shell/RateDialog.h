#pragma once
// Asks for one to five stars and, by a remote-configured chance, sends the player on to the
// store's rating page.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class RateDialog : public engine::Component {
public:
    using CloseCallback = std::function<void()>;

    static void Show(CloseCallback closeCallback);
    // Never shown yet and the remote settings allow it in the player's country.
    static bool HasAutoShow();

    CloseCallback m_closeCallback;
    // Template parts.
    engine::Ref<engine::Button> m_buttonDone;  // its child "ButtonTitle" holds the caption
    std::vector<engine::Ref<engine::Button>> m_buttonStars;  // each with a child "Image", the lit star
    engine::Ref<engine::Button> m_buttonClose;
    engine::Ref<engine::Text> m_textHint;

    int rateValue() const { return m_nRateValue; }
    bool showGotoApp() const { return m_bShowGotoApp; }

    void Start() override;
    void onClickButtonStar(int n);
    void OnClickDone();
    void OnClickClose();

    static engine::GameObject* BuildTemplate();

private:
    void CloseAndCallBack();

    int m_nRateValue = 0;
    bool m_bShowGotoApp = false;
    bool m_bClickOnce = false;
};
