#pragma once
// The no-ads offer on the result dialogs. The holder decides when it shows; it hides itself once
// the no-ads product is bought.
#include "engine/core/Component.h"

class IAPData;

class ButtonRemoveAds : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    void OnClick();
    void OnIapPurchaseSuccessed(const IAPData& data);

private:
    bool m_subscribed = false;
};
