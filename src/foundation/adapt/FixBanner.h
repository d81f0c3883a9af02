#pragma once
// Keeps one element clear of the banner: lifts its bottom (or lowers its top) by the banner's height
// until the player buys the no-ads product, and again after every size change.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

class AdaptMgr;

class FixBanner : public engine::Component {
public:
    enum class BannerPosition { Top = 0, Bottom = 1 };
    enum class FixedType { None = 0, OffsetMin = 1, offsetMax = 2, AnchoredPosition = 3 };

    BannerPosition bannerPosition = BannerPosition::Bottom;
    FixedType m_fixedType = FixedType::None;
    float m_fiexedYValue = 0;

    void Fix();
    void Reset();
    void OnResolutionRatioChanged(bool resolutionRatio);
    void OnIapPurchaseSuccessed(bool isNoAds);
    // The banner came, went or changed: the element follows at once.
    void OnBannerChanged();

    bool listensToSizes() const { return static_cast<bool>(m_listening); }
    bool listensToPurchases() const { return m_purchaseListening; }

    static constexpr float kRefixDelay = 0.1f;

    FixBanner();
    void Start() override;
    void OnDestroy() override;

private:
    void StopListening();

    engine::Ref<AdaptMgr> m_listening;
    bool m_purchaseListening = false;
    bool m_bannerListening = false;
    engine::ListenerId m_purchaseListener;
};
