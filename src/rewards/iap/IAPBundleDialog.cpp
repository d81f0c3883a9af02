/*
 * Shows the sale bundle in a dialog of its own, with its coins and price read from the catalogue
 * at Start. The price button subscribes to the manager's purchase event and starts the store flow.
 * The dialog closes by its close button or when a no-ads bundle is reported as bought; crediting
 * is left to the manager.
 */
#include "rewards/iap/IAPBundleDialog.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/iap/CoinShopDialog.h"
#include "rewards/iap/IAPMgr.h"
#include "rewards/iap/ShopParts.h"

void IAPBundleDialog::Show() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().OpenUIDialog(UIDialogName::IAPBundleDialog);
}

void IAPBundleDialog::Start() {
    if (engine::Button* b = m_closeButton.get()) b->onClick.Add(this, &IAPBundleDialog::OnClickClose);
    if (engine::Button* b = m_priceButton.get()) b->onClick.Add(this, &IAPBundleDialog::OnClickPrice);
    const auto all = IAPMgr::S().GetAllIapDatas();
    // The buttons are bound before this check, so the dialog can be closed even when the catalogue
    // has no bundle.
    if (all.size() <= CoinShopDialog::kSaleBundlePosition) return;
    const IAPData& bundle = *all[CoinShopDialog::kSaleBundlePosition];
    if (engine::Text* t = m_coinNumText.get()) t->set_text(ShopParts::RewardText(bundle));
    if (engine::Text* t = m_priceText.get()) t->set_text(ShopParts::PriceText(bundle));
}

// Covers a dialog closed while a purchase is still open: the static event would otherwise keep
// calling a destroyed object.
void IAPBundleDialog::OnDestroy() { IAPMgr::eventPurchaseSuccessed.Remove(this, &IAPBundleDialog::OnIapPurchaseSuccessed); }

void IAPBundleDialog::OnClickPrice() {
    SFXMgr::S().Basic(BasicSound::Tap);
    // The handler is taken off and put back, so several taps still mean one call for each success.
    // It is in place before the store is asked.
    IAPMgr::eventPurchaseSuccessed.Remove(this, &IAPBundleDialog::OnIapPurchaseSuccessed);
    IAPMgr::eventPurchaseSuccessed.Add(this, &IAPBundleDialog::OnIapPurchaseSuccessed);
    const auto all = IAPMgr::S().GetAllIapDatas();
    // A missing bundle makes the tap do nothing beyond its sound and the subscription.
    if (all.size() > CoinShopDialog::kSaleBundlePosition) IAPMgr::S().StartPurchase(*all[CoinShopDialog::kSaleBundlePosition]);
}

void IAPBundleDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::IAPBundleDialog);
}

void IAPBundleDialog::OnIapPurchaseSuccessed(const IAPData& data) {
    // The event reports any product, so coin packs are passed over and the dialog goes on waiting.
    if (!dynamic_cast<const IAPNoADBundle*>(&data)) return;
    // Unsubscribing comes before the close, while the dialog certainly exists; the second removal
    // in OnDestroy then finds nothing to do.
    IAPMgr::eventPurchaseSuccessed.Remove(this, &IAPBundleDialog::OnIapPurchaseSuccessed);
    UIMgr::S().CloseUIDialog(UIDialogName::IAPBundleDialog);
}

engine::GameObject* IAPBundleDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("IAPBundleDialog");
    engine::GameObject* go = root->gameObject();
    auto* d = go->AddComponent<IAPBundleDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {900, 1000});
    d->m_titleText = TemplateLabel(TemplateRect("Title", panel, {640, 110}, {0, 420}), Loc::Get("Special Offer"), 60, kInk, true);
    d->m_closeButton = TemplateCloseButton(panel, {390, 440});
    engine::RectTransform* art = TemplateRect("Art", panel, {300, 300}, {0, 170});
    auto* image = art->gameObject()->AddComponent<engine::Image>();
    image->set_sprite(engine::Sprite::Load("art/ui/entry_sale.png"));
    image->set_preserveAspect(true);
    // The picture is decoration and must not catch touches.
    image->raycastTarget = false;
    TemplateLabel(TemplateRect("NoAds", panel, {780, 80}, {0, -40}), Loc::Get("Remove Ads"), 48, kInk, true);
    engine::RectTransform* coins = TemplateRect("Coins", panel, {500, 110}, {0, -150});
    auto* coin = TemplateRect("CoinIcon", coins, {90, 90}, {-170, 0})->gameObject()->AddComponent<engine::Image>();
    coin->set_sprite(engine::Sprite::Load("art/ui/icon_coin.png"));
    coin->raycastTarget = false;
    // The text is empty until Start writes the bundle's reward.
    d->m_coinNumText = TemplateLabel(TemplateRect("CoinNum", coins, {300, 110}, {60, 0}), "", 64, kGreen, true);
    const engine::Color orange{0.93f, 0.52f, 0.16f, 1};
    // Receives the caption that the helper creates inside the button; Start later sets the price
    // on it.
    engine::Text* price = nullptr;
    d->m_priceButton = TemplateCaptionButton("Price", panel, {460, 140}, {0, -340}, orange, "", 56, &price);
    d->m_priceText = price;
    return go;
}
