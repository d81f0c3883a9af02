#include "foundation/adapt/FixBanner.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/adapt/AdaptMgr.h"
#include "foundation/adapt/AdaptNative.h"

FixBanner::FixBanner() {
    RegisterMethod("Fix", [this](const std::string&) { Fix(); });
}

void FixBanner::Start() {
    // No banner is ever shown: nothing to keep clear of, nothing to listen to.
    if (AdaptNative::NoAdsOwned() || AdaptNative::LowEndDevice()) return;
    if (AdaptMgr* mgr = AdaptMgr::S()) {
        m_listening = mgr;
        mgr->onIphoneXOrientationChanged.Add(this, &FixBanner::OnResolutionRatioChanged);
    }
    // The banner may be asked for after this first frame (the ads start later, the pause screen
    // hides it and brings it back), so its height is not only read here and on size changes.
    m_bannerListening = AdaptNative::bannerChanged.Add(this, &FixBanner::OnBannerChanged);
    Fix();
}

void FixBanner::Fix() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    const float h = AdaptNative::AdHeight();
    if (rt->anchorMin().y == 0 && rt->anchorMax().y == 1) {
        if (bannerPosition == BannerPosition::Top) {
            m_fixedType = FixedType::offsetMax;
            m_fiexedYValue = rt->offsetMax().y;
            rt->set_offsetMax({rt->offsetMax().x, m_fiexedYValue - h});
        } else {
            m_fixedType = FixedType::OffsetMin;
            m_fiexedYValue = rt->offsetMin().y;
            rt->set_offsetMin({rt->offsetMin().x, m_fiexedYValue + h});
        }
    } else if (bannerPosition == BannerPosition::Bottom) {
        m_fixedType = FixedType::AnchoredPosition;
        m_fiexedYValue = rt->anchoredPosition().y;
        rt->set_anchoredPosition({rt->anchoredPosition().x, m_fiexedYValue + h});
    }
    if (!m_purchaseListening) {
        engine::Ref<FixBanner> self(this);
        m_purchaseListener = AdaptNative::AddPurchaseListener([self](bool isNoAds) {
            if (FixBanner* fix = self.get()) fix->OnIapPurchaseSuccessed(isNoAds);
        });
        m_purchaseListening = true;
    }
}

void FixBanner::Reset() {
    auto* rt = dynamic_cast<engine::RectTransform*>(transform());
    if (!rt) return;
    switch (m_fixedType) {
        case FixedType::None: break;
        case FixedType::OffsetMin: rt->set_offsetMin({rt->offsetMin().x, m_fiexedYValue}); break;
        case FixedType::offsetMax: rt->set_offsetMax({rt->offsetMax().x, m_fiexedYValue}); break;
        case FixedType::AnchoredPosition: rt->set_anchoredPosition({rt->anchoredPosition().x, m_fiexedYValue}); break;
    }
}

void FixBanner::OnResolutionRatioChanged(bool resolutionRatio) {
    if (!resolutionRatio) return;
    // Only the last size event's re-fix stays pending, so the saved y is always the unlifted one.
    CancelInvoke("Fix");
    Reset();
    Invoke("Fix", kRefixDelay);
}

void FixBanner::OnIapPurchaseSuccessed(bool isNoAds) {
    if (!isNoAds) return;
    StopListening();
    CancelInvoke("Fix");
    Reset();
}

void FixBanner::OnBannerChanged() {
    CancelInvoke("Fix");
    Reset();
    Fix();
}

void FixBanner::StopListening() {
    if (m_bannerListening) AdaptNative::bannerChanged.Remove(this, &FixBanner::OnBannerChanged);
    m_bannerListening = false;
    if (m_purchaseListening) AdaptNative::RemovePurchaseListener(m_purchaseListener);
    m_purchaseListening = false;
    if (AdaptMgr* mgr = m_listening.get()) mgr->onIphoneXOrientationChanged.Remove(this, &FixBanner::OnResolutionRatioChanged);
    m_listening = nullptr;
}

void FixBanner::OnDestroy() {
    CancelInvoke("Fix");
    StopListening();
}
