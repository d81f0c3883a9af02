#pragma once
// The sale bundle on its own: no ads with coins, at catalogue position 4.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class IAPData;

class IAPBundleDialog : public engine::Component {
public:
    static void Show();

    engine::Ref<engine::Text> m_titleText, m_coinNumText, m_priceText;
    engine::Ref<engine::Button> m_priceButton, m_closeButton;

    void Start() override;
    void OnDestroy() override;
    void OnClickPrice();
    void OnClickClose();
    void OnIapPurchaseSuccessed(const IAPData& data);

    static engine::GameObject* BuildTemplate();
};
