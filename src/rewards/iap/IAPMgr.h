#pragma once
// The purchase manager as the no-ads entries see it: whether the store works on
// this device, and the event of a credited purchase. (The purchase manager itself completes this
// front.)
#include "engine/core/Delegate.h"
#include "foundation/core/TSingleton.h"
#include "rewards/iap/IAPData.h"

class IAPMgr : public Tessel::TSingleton<IAPMgr> {
public:
    using EventDelegate = engine::Delegate<void(const IAPData&)>;

    bool isIapSupported() const;
    // Raised with the product after a purchase was credited or a no-ads product restored.
    static inline EventDelegate eventPurchaseSuccessed;

private:
    friend class Tessel::TSingleton<IAPMgr>;
    IAPMgr() = default;
};
