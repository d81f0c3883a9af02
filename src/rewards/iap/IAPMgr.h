#pragma once
// The purchase manager as the ad policy sees it: whether the store works on this device.
// (The purchase manager itself completes this front.)
#include "foundation/core/TSingleton.h"

class IAPMgr : public Tessel::TSingleton<IAPMgr> {
public:
    bool isIapSupported() const;

private:
    friend class Tessel::TSingleton<IAPMgr>;
    IAPMgr() = default;
};
