#pragma once
// The coin shop with the store: three coin packs, no ads, the sale bundle, a rewarded video for
// kWatchAdReward coins and the way into the lucky spin. Without the store, Show opens the variant
// with the video only (CoinShopNoIAPDialog).
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/ad/ADMgr.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class IAPData;

class CoinShopDialog : public engine::Component {
public:
    static constexpr int kVideoAdId = 26;
    // Catalogue positions of the offers.
    static constexpr size_t kNoAdPosition = 3;
    static constexpr size_t kSaleBundlePosition = 4;

    static void Show();

    engine::Ref<engine::Button> m_buttonClose, m_buttonNoAD, m_buttonBuyCoin099, m_buttonBuyCoin199, m_buttonBuyCoin999,
        m_buttonSaleBundle, m_buttonWatchVideo, m_buttonLuckySpin, m_buttonRestore;
    engine::Ref<engine::GameObject> m_goRestore;
    std::array<engine::Ref<engine::Button>, 2> m_buttonTest;
    engine::Ref<engine::Text> m_textIAP099Price, m_textIAP199Price, m_textIAP999Price, m_textIAPNoAdPrice,
        m_textIAPSaleBundlePrice;
    engine::Ref<engine::Text> m_textIAP099Reward, m_textIAP199Reward, m_textIAP999Reward, m_textIAPSaleBundleReward;
    engine::Ref<engine::Text> m_textWatchReward;
    engine::Ref<engine::GameObject> m_goIAPNoAdSoldOut, m_goIAPSaleBundleSoldOut;

    void Start() override;
    void OnDestroy() override;

    void onClickClose();
    void onClickNoAD();
    void onClickBuyCoin0();
    void onClickBuyCoin1();
    void onClickBuyCoin2();
    void onClickSaleBundle();
    void onClickWatchVideo();
    void onClickLuckySpin();
    void OnIapPurchaseSuccessed(const IAPData& data);
    void videoDismiss(bool result, ADMgr::AdType adType);

    void Layout();

    static engine::GameObject* BuildTemplate();

private:
    void Buy(size_t position);
};
