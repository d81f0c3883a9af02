#pragma once
// The purchase manager as the ad policy sees it: whether the store works on this device.
// (The purchase manager itself completes this front.)
#include "engine/core/Delegate.h"
#include "foundation/core/TSingleton.h"
#include "rewards/iap/IAPData.h"

class IAPMgr : public Tessel::TSingleton<IAPMgr> {
public:
    bool isIapSupported() const;

    using EventDelegate = engine::Delegate<void(const IAPData&)>;
    // Raised with the product after a purchase was credited or a no-ads product restored.
    static inline EventDelegate eventPurchaseSuccessed;

private:
    friend class Tessel::TSingleton<IAPMgr>;
    IAPMgr() = default;
};
