#pragma once
// What the adapters and insets ask of the native layer and of the store, which live above the
// foundation: the start-up wiring fills these. Unset, each logs once and answers as if there were
// no banner, no inset, no purchase and no low-end mode.
#include <functional>

#include "engine/core/Delegate.h"

class AdaptNative {
public:
    // The banner height in canvas units.
    static inline std::function<float()> getAdHeight;
    // The bottom inset in pixels the native layer reports.
    static inline std::function<int()> getSafeAreaBottom;
    // The store works here and the no-ads product is owned.
    static inline std::function<bool()> isNoAdsOwned;
    static inline std::function<bool()> isLowEndDevice;
    // Raised for every credited purchase; the argument tells whether it was the no-ads product. The
    // wiring relays the store's event here and sets purchaseRelayInstalled.
    static inline engine::Delegate<void(bool isNoAds)> onPurchaseSuccessed;
    static inline bool purchaseRelayInstalled = false;

    static float AdHeight();
    static int SafeAreaBottom();
    static bool NoAdsOwned();
    static bool LowEndDevice();
    // Logs once when nothing relays purchases.
    static void CheckPurchaseRelay();
};
