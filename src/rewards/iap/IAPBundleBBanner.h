#pragma once
// The sale bundle as a strip in the pause screen, where its ad area would be. Once the bundle is
// credited the whole pause screen closes.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class IAPData;

class IAPBundleBBanner : public engine::Component {
public:
    // Closes the pause screen (the shell's PausePanel::ForceClose); filled by the start-up wiring.
    static inline std::function<void()> closePauseScreen;

    engine::Ref<engine::Text> m_coinNumText, m_priceText;
    engine::Ref<engine::Button> m_priceButton;

    void Start() override;
    void OnDestroy() override;
    void OnClickPrice();
    void OnIapPurchaseSuccessed(const IAPData& data);

    // The banner's template: an inactive strip with the component.
    static engine::GameObject* BuildTemplate();
};
