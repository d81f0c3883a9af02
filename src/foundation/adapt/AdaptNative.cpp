/*
 * Answers the adapters' questions through hooks filled in at start-up, with a neutral default for
 * each one still unset. The hook is tested on each call, so one that is set later takes effect
 * from the next call on. Each function that logs has its own static flag, so one missing hook does
 * not silence the message about another.
 */
#include "foundation/adapt/AdaptNative.h"

#include <atomic>

#include "foundation/core/UnsetHook.h"

float AdaptNative::AdHeight() {
    static std::atomic_flag told;
    if (!getAdHeight) {
        Tessel::LogUnsetHookOnce(told, "AdaptNative::getAdHeight is not set: no banner room");
        return 0;
    }
    return getAdHeight();
}

int AdaptNative::SafeAreaBottom() {
    static std::atomic_flag told;
    if (!getSafeAreaBottom) {
        Tessel::LogUnsetHookOnce(told, "AdaptNative::getSafeAreaBottom is not set: no bottom inset");
        return 0;
    }
    return getSafeAreaBottom();
}

bool AdaptNative::NoAdsOwned() {
    static std::atomic_flag told;
    if (!isNoAdsOwned) {
        Tessel::LogUnsetHookOnce(told, "AdaptNative::isNoAdsOwned is not set: taken as not owned");
        return false;
    }
    return isNoAdsOwned();
}

bool AdaptNative::LowEndDevice() {
    static std::atomic_flag told;
    if (!isLowEndDevice) {
        Tessel::LogUnsetHookOnce(told, "AdaptNative::isLowEndDevice is not set: taken as not low-end");
        return false;
    }
    return isLowEndDevice();
}

engine::ListenerId AdaptNative::AddPurchaseListener(PurchaseListener listener) {
    static std::atomic_flag told;
    if (!addPurchaseListener) {
        Tessel::LogUnsetHookOnce(told, "AdaptNative::addPurchaseListener is not set: the no-ads purchase is not heard");
        // The purchase hook is not remembered: a listener offered before it is set is dropped and
        // has to be added again.
        return {};
    }
    return addPurchaseListener(std::move(listener));
}

void AdaptNative::RemovePurchaseListener(const engine::ListenerId& id) {
    // Does nothing and logs nothing when unset, so teardown code may call it without checking.
    if (removePurchaseListener) removePurchaseListener(id);
}
