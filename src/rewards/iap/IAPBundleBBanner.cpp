/*
 * Sells the sale bundle from a strip in the pause screen. Start fills in coins and price from the
 * catalogue, and a tap subscribes to the manager's purchase event before starting the store flow.
 * When a no-ads bundle succeeds, the handler unsubscribes and closes the pause screen through the
 * closePauseScreen hook, which start-up code has to set.
 */
#include "rewards/iap/IAPBundleBBanner.h"

#include <atomic>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/UnsetHook.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "rewards/iap/CoinShopDialog.h"
#include "rewards/iap/IAPMgr.h"
#include "rewards/iap/ShopParts.h"

void IAPBundleBBanner::Start() {
    if (engine::Button* b = m_priceButton.get()) b->onClick.Add(this, &IAPBundleBBanner::OnClickPrice);
    const auto all = IAPMgr::S().GetAllIapDatas();
    // A catalogue too short to hold the bundle leaves both texts empty, as the template built
    // them.
    if (all.size() <= CoinShopDialog::kSaleBundlePosition) return;
    const IAPData& bundle = *all[CoinShopDialog::kSaleBundlePosition];
    if (engine::Text* t = m_coinNumText.get()) t->set_text(ShopParts::RewardText(bundle));
    if (engine::Text* t = m_priceText.get()) t->set_text(ShopParts::PriceText(bundle));
}

// The event is static and keeps its handlers beyond the banner's life.
void IAPBundleBBanner::OnDestroy() { IAPMgr::eventPurchaseSuccessed.Remove(this, &IAPBundleBBanner::OnIapPurchaseSuccessed); }

void IAPBundleBBanner::OnClickPrice() {
    SFXMgr::S().Basic(BasicSound::Tap);
    // Remove before Add means repeated taps leave one registration, so the pause screen is closed
    // once for a purchase.
    IAPMgr::eventPurchaseSuccessed.Remove(this, &IAPBundleBBanner::OnIapPurchaseSuccessed);
    IAPMgr::eventPurchaseSuccessed.Add(this, &IAPBundleBBanner::OnIapPurchaseSuccessed);
    const auto all = IAPMgr::S().GetAllIapDatas();
    // The position is checked again at each tap, because the list is fetched anew rather than kept
    // from Start.
    if (all.size() > CoinShopDialog::kSaleBundlePosition) IAPMgr::S().StartPurchase(*all[CoinShopDialog::kSaleBundlePosition]);
}

void IAPBundleBBanner::OnIapPurchaseSuccessed(const IAPData& data) {
    // A coin pack may succeed while the banner is listening; it is ignored and the subscription
    // stays for the bundle.
    if (!dynamic_cast<const IAPNoADBundle*>(&data)) return;
    IAPMgr::eventPurchaseSuccessed.Remove(this, &IAPBundleBBanner::OnIapPurchaseSuccessed);
    if (closePauseScreen) {
        // Closing the screen may take the banner with it, so nothing of the banner is touched
        // afterwards.
        closePauseScreen();
        return;
    }
    // The flag is shared by all banners, so an unset hook is reported once, not at each purchase.
    static std::atomic_flag told;
    Tessel::LogUnsetHookOnce(told, "IAPBundleBBanner: closing the pause screen is not wired");
}

engine::GameObject* IAPBundleBBanner::BuildTemplate() {
    using namespace PopupColors;
    engine::GameObject* go = engine::GameObject::Create("IAPBundleBBanner");
    // The strip is built inactive; whoever places it has to switch it on.
    go->SetActive(false);
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Where the pause screen's ad area sits: at the bottom edge.
    rt->SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the pivot at the bottom edge, a height of 200 and an offset of 40, the strip covers 40
    // to 240 above the parent's lower edge.
    rt->set_pivot({0.5f, 0});
    rt->set_sizeDelta({900, 200});
    rt->set_anchoredPosition({0, 40});
    auto* back = go->AddComponent<engine::Image>();
    back->set_color(kTab);
    // The background and the pictures take no touches; only the price button is meant to react.
    back->raycastTarget = false;
    auto* banner = go->AddComponent<IAPBundleBBanner>();
    auto* art = TemplateRect("Art", rt, {160, 160}, {-360, 0})->gameObject()->AddComponent<engine::Image>();
    art->set_sprite(engine::Sprite::Load("art/ui/entry_sale.png"));
    art->set_preserveAspect(true);
    art->raycastTarget = false;
    engine::Text* title = TemplateLabel(TemplateRect("Title", rt, {360, 80}, {-80, 40}), Loc::Get("Remove Ads"), 40, kInk, true);
    title->set_alignment(engine::TextAnchor::MiddleLeft);
    // Translated captions differ in length, so the text may shrink from 40 down to 22 to fit its
    // box.
    title->set_resizeTextForBestFit(true);
    title->resizeTextMinSize = 22;
    engine::RectTransform* coins = TemplateRect("Coins", rt, {360, 80}, {-80, -40});
    auto* coin = TemplateRect("CoinIcon", coins, {60, 60}, {-150, 0})->gameObject()->AddComponent<engine::Image>();
    coin->set_sprite(engine::Sprite::Load("art/ui/icon_coin.png"));
    coin->raycastTarget = false;
    banner->m_coinNumText = TemplateLabel(TemplateRect("CoinNum", coins, {280, 80}, {40, 0}), "", 44, kGreen, true);
    banner->m_coinNumText->set_alignment(engine::TextAnchor::MiddleLeft);
    const engine::Color orange{0.93f, 0.52f, 0.16f, 1};
    // The button helper hands back its caption through this pointer, so Start can write the price
    // into it.
    engine::Text* price = nullptr;
    banner->m_priceButton = TemplateCaptionButton("Price", rt, {280, 130}, {290, 0}, orange, "", 44, &price);
    banner->m_priceText = price;
    price->set_resizeTextForBestFit(true);
    price->resizeTextMinSize = 24;
    return go;
}
