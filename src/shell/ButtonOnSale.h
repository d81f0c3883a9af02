#pragma once
// The no-ads offer: shown where the store works, from the fourth win, until the no-ads product is
// bought; a tap opens the offer.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class IAPData;

namespace engine {
class Button;
class Transform;
struct Vector2;
}  // namespace engine

class ButtonOnSale : public engine::Component {
public:
    engine::Ref<engine::Button> m_button;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static ButtonOnSale* Build(engine::Transform* parent, engine::Vector2 pos);

private:
    void OnClick();
    void OnPurchaseSuccessed(const IAPData& iapData);
};
