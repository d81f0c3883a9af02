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
    // Listens to the store's credited purchases; the argument tells whether it was the no-ads product.
    using PurchaseListener = std::function<void(bool isNoAds)>;
    static inline std::function<engine::ListenerId(PurchaseListener)> addPurchaseListener;
    static inline std::function<void(const engine::ListenerId&)> removePurchaseListener;
    // Raised by the native bridge after each banner show or hide: the banner's height may have changed.
    static inline engine::Delegate<void()> bannerChanged;

    static float AdHeight();
    static int SafeAreaBottom();
    static bool NoAdsOwned();
    static bool LowEndDevice();
    // Unset: logged once, and nothing is heard (the id is empty).
    static engine::ListenerId AddPurchaseListener(PurchaseListener listener);
    static void RemovePurchaseListener(const engine::ListenerId& id);
};
