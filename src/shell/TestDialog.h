#pragma once
// The developer panel (dialog 34): add coins, generate a theme-bag item, set the level, set a frame
// rate limit, clear the no-ads state. Each action button shows only with its developer switch.
// Every number action reads the panel's one number field.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

class TestDialog : public engine::Component {
public:
    engine::Ref<engine::Text> m_textDeviceId;
    engine::Ref<engine::Button> m_buttonClose, m_buttonAddCoin, m_buttonAddThemeItem, m_buttonClearDailyDate,
        m_buttonChangeLevelUpExp;
    // The number field's text; its parent carries the input field.
    engine::Ref<engine::Text> m_textExp;
    engine::Ref<engine::Button> m_buttonExpConfirm;
    engine::Ref<engine::Text> m_textGameNumber;
    engine::Ref<engine::Button> m_buttonStartGame, m_buttonSkipBuyCardAnimation, m_buttonClearAdGuides,
        m_buttonClearNoAd, m_buttonChangeRank, m_buttonAddStars;

    // Shown with the switch `name`: a tap runs `OnClick`, then closes the panel when `isClose`.
    void InitButton(const std::string& name, engine::Button* button, std::function<void()> OnClick, bool isClose);

    void Start() override;
    void onClickClose();
    void onClickAddCoins();
    void onClickChangeRank();
    void onClickExpConfirm();
    void onClickAddStars();
    void onClickClearNoAD();

    // What the number field holds.
    std::string entry() const;

    static engine::GameObject* BuildTemplate();

private:
    void Close();
};
