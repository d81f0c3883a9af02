#pragma once
// The shuffle booster's purchase dialog, twin of the wand's: free once, then a rewarded video or 100
// coins taken at once. No flow opens it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class ShuffleDialog : public engine::Component {
public:
    static constexpr int kPirce = 100;
    static constexpr int kVideoAdId = 34;

    static void Show(std::function<void()> usedCallback);

    engine::Ref<engine::Button> m_buttonVideo, m_buttonCoin, m_buttonUse, m_buttonClose;
    engine::Ref<engine::Text> m_coinNumText;
    std::function<void()> m_usedCallback;

    void Start() override;
    void OnDestroy() override;
    void OnClickVideo();
    void OnClickCoin();
    void OnClickUse();
    void OnClickClose();

    static engine::GameObject* BuildTemplate();

private:
    void PaidShowUse();
    bool m_closed = false;
};
