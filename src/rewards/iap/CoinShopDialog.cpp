/*
 * Runs the store's coin shop: coin packs, the no-ads product and the sale bundle for money, a
 * rewarded video and the lucky spin for free. BuildTemplate creates the controls and fills the
 * references; Start then binds handlers and calls Layout, which writes prices and rewards from the
 * catalogue by position. A purchase goes through Buy, which listens to the manager's static event
 * before starting the store flow, and the answer redraws the offers when ads were removed. The
 * video pays through videoDismiss, reached by a listener kept under the ad id, so OnDestroy has to
 * undo both registrations.
 */
#include "rewards/iap/CoinShopDialog.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/iap/KrIAP.h"
#include "platform/iap/KrIAP_Android.h"
#include "rewards/iap/IAPMgr.h"
#include "rewards/iap/ShopParts.h"

namespace {
// A reference that holds nothing is skipped here and in the two helpers below, so a template may
// lack a control.
void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
    if (engine::Text* label = t.get()) label->set_text(text);
}
void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void Bind(const engine::Ref<engine::Button>& b, CoinShopDialog* dialog, void (CoinShopDialog::*handler)()) {
    if (engine::Button* button = b.get()) button->onClick.Add(dialog, handler);
}
}  // namespace

void CoinShopDialog::Show() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    // Without store support the shop opens as the dialog that offers only free coins.
    UIMgr::S().OpenUIDialog(IAPMgr::S().isIapSupported() ? UIDialogName::CoinShopDialog : UIDialogName::CoinShopDialogNoIAP);
}

// The video and spin buttons are missing here because BuildTemplate binds them.
void CoinShopDialog::Start() {
    Bind(m_buttonClose, this, &CoinShopDialog::onClickClose);
    Bind(m_buttonNoAD, this, &CoinShopDialog::onClickNoAD);
    Bind(m_buttonBuyCoin099, this, &CoinShopDialog::onClickBuyCoin0);
    Bind(m_buttonBuyCoin199, this, &CoinShopDialog::onClickBuyCoin1);
    Bind(m_buttonBuyCoin999, this, &CoinShopDialog::onClickBuyCoin2);
    Bind(m_buttonSaleBundle, this, &CoinShopDialog::onClickSaleBundle);
    if (engine::Button* b = m_buttonRestore.get()) b->onClick.Add([] { IAPMgr::S().Restore(); });

    const bool test = ShopParts::TestCoinsOn();
    for (const auto& b : m_buttonTest)
        if (engine::Button* button = b.get()) button->gameObject()->SetActive(test);
    if (test) {
        if (engine::Button* b = m_buttonTest[0].get()) b->onClick.Add([] { ShopParts::GiveCoins(100000); });
        // The handler keeps a reference, not a bare this, and asks it on each click; a dialog that
        // is gone yields null and the close is skipped.
        const engine::Ref<CoinShopDialog> self(this);
        if (engine::Button* b = m_buttonTest[1].get())
            b->onClick.Add([self] {
                KrIAP_Android::TestClearNoAd();
                if (CoinShopDialog* d = self.get()) d->onClickClose();
            });
    }
    Layout();
}

// The event and the ad manager outlive the dialog, so a registration left behind would call into a
// destroyed object.
void CoinShopDialog::OnDestroy() {
    IAPMgr::eventPurchaseSuccessed.Remove(this, &CoinShopDialog::OnIapPurchaseSuccessed);
    ADMgr::S().RemoveRewardVideoListener(kVideoAdId);
}

// Runs at Start and again after a no-ads purchase, so it must give the right picture from any
// earlier state. The restore group is hidden before the early returns and so stays hidden in each
// case.
void CoinShopDialog::Layout() {
    SetShown(m_goRestore.get(), false);
    IAPMgr& mgr = IAPMgr::S();
    if (!m_buttonBuyCoin199 || !m_buttonBuyCoin999 || !mgr.isIapSupported()) return;
    const auto all = mgr.GetAllIapDatas();
    // One check covers the positions read below. With the bundle at position 4, a catalogue of
    // four products stops here and the texts stay as built; five go on.
    if (all.size() <= kSaleBundlePosition) return;
    SetText(m_textIAP099Price, ShopParts::PriceText(*all[0]));
    SetText(m_textIAP199Price, ShopParts::PriceText(*all[1]));
    SetText(m_textIAP999Price, ShopParts::PriceText(*all[2]));
    SetText(m_textIAPNoAdPrice, ShopParts::PriceText(*all[kNoAdPosition]));
    SetText(m_textIAPSaleBundlePrice, ShopParts::PriceText(*all[kSaleBundlePosition]));
    SetText(m_textIAP099Reward, ShopParts::RewardText(*all[0]));
    SetText(m_textIAP199Reward, ShopParts::RewardText(*all[1]));
    SetText(m_textIAP999Reward, ShopParts::RewardText(*all[2]));
    SetText(m_textIAPSaleBundleReward, ShopParts::RewardText(*all[kSaleBundlePosition]));
    // One flag governs both offers, since the bundle also contains no-ads: the sold-out mark and
    // the buy button of each swap together.
    const bool noAd = KrIAP::IsIAPNoAD();
    SetShown(m_goIAPNoAdSoldOut.get(), noAd);
    SetShown(m_goIAPSaleBundleSoldOut.get(), noAd);
    if (engine::Button* b = m_buttonNoAD.get()) b->gameObject()->SetActive(!noAd);
    if (engine::Button* b = m_buttonSaleBundle.get()) b->gameObject()->SetActive(!noAd);
}

void CoinShopDialog::Buy(size_t position) {
    SFXMgr::S().Basic(BasicSound::Tap);
    // Removing first keeps a single registration however often the player taps; otherwise one
    // purchase would be handled several times. Subscribing precedes StartPurchase so that an early
    // answer finds the handler.
    IAPMgr::eventPurchaseSuccessed.Remove(this, &CoinShopDialog::OnIapPurchaseSuccessed);
    IAPMgr::eventPurchaseSuccessed.Add(this, &CoinShopDialog::OnIapPurchaseSuccessed);
    const auto all = IAPMgr::S().GetAllIapDatas();
    // A position outside the catalogue starts no purchase.
    if (position < all.size()) IAPMgr::S().StartPurchase(*all[position]);
}

void CoinShopDialog::onClickNoAD() { Buy(kNoAdPosition); }
void CoinShopDialog::onClickBuyCoin0() { Buy(0); }
void CoinShopDialog::onClickBuyCoin1() { Buy(1); }
void CoinShopDialog::onClickBuyCoin2() { Buy(2); }
void CoinShopDialog::onClickSaleBundle() { Buy(kSaleBundlePosition); }

void CoinShopDialog::OnIapPurchaseSuccessed(const IAPData& data) {
    // The first success of any product ends the subscription; the next Buy renews it.
    IAPMgr::eventPurchaseSuccessed.Remove(this, &CoinShopDialog::OnIapPurchaseSuccessed);
    // The manager credits and announces coins; a no-ads product changes the offers.
    if (dynamic_cast<const IAPNoADBundle*>(&data)) Layout();
}

void CoinShopDialog::onClickWatchVideo() {
    SFXMgr::S().Basic(BasicSound::Tap);
    ADMgr& ads = ADMgr::S();
    // When no video starts, no listener is registered and the dialog stays as it was.
    if (!ads.ShowVideoAD(kVideoAdId, true)) return;
    const engine::Ref<CoinShopDialog> self(this);
    ads.AddRewardVideoListener(kVideoAdId, this, [self](bool result, ADMgr::AdType type) {
        if (CoinShopDialog* d = self.get()) d->videoDismiss(result, type);
    });
}

void CoinShopDialog::videoDismiss(bool result, ADMgr::AdType) {
    // An unrewarded video pays nothing and leaves the dialog open with its listener in place.
    if (!result) return;
    // The listener goes before the coins are given, so a repeated answer cannot pay twice.
    ADMgr::S().RemoveRewardVideoListener(kVideoAdId);
    UIMgr::S().CloseUIDialog(UIDialogName::CoinShopDialog);
    // Only static calls follow the close, so nothing here depends on the dialog still existing.
    ShopParts::GiveCoins(ShopParts::WatchAdReward());
}

void CoinShopDialog::onClickLuckySpin() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::CoinShopDialog);
    UIMgr::S().OpenUIDialog(UIDialogName::FullScreenLuckySpinDialog);
}

// The test button also closes through here. The paid video and the spin close the dialog by name
// instead, and so skip the extra offer below.
void CoinShopDialog::onClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::CoinShopDialog);
    // A last offer of free coins, when a video could show now.
    if (ADMgr::S().AskForAVideo(kVideoAdId, false)) UIMgr::S().OpenUIDialog(UIDialogName::CoinShopDialogNoIAP);
}

engine::GameObject* CoinShopDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("CoinShopDialog");
    engine::GameObject* go = root->gameObject();
    auto* d = go->AddComponent<CoinShopDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {980, 1640});
    TemplateLabel(TemplateRect("Title", panel, {700, 110}, {0, 740}), Loc::Get("Coin Shop"), 60, kInk, true);
    d->m_buttonClose = TemplateCloseButton(panel, {430, 760});

    // Offer rows step down by 195 from 560 to -415; with cells 180 high that leaves a gap of 15
    // between neighbours.
    const engine::Vector2 cell{900, 180};
    const char* coinArt = "art/ui/icon_coin.png";
    // The order matches catalogue positions 0 to 2, which Layout and the click handlers use for
    // these packs.
    const ShopParts::Offer packs[] = {
        ShopParts::BuildOffer("Coin099", panel, cell, {0, 560}, coinArt, Loc::Get("Coins"), kGreen),
        ShopParts::BuildOffer("Coin199", panel, cell, {0, 365}, coinArt, Loc::Get("Coins"), kGreen),
        ShopParts::BuildOffer("Coin999", panel, cell, {0, 170}, coinArt, Loc::Get("Coins"), kGreen),
    };
    d->m_buttonBuyCoin099 = packs[0].button;
    d->m_buttonBuyCoin199 = packs[1].button;
    d->m_buttonBuyCoin999 = packs[2].button;
    d->m_textIAP099Price = packs[0].price;
    d->m_textIAP199Price = packs[1].price;
    d->m_textIAP999Price = packs[2].price;
    d->m_textIAP099Reward = packs[0].reward;
    d->m_textIAP199Reward = packs[1].reward;
    d->m_textIAP999Reward = packs[2].reward;

    const engine::Color orange{0.93f, 0.52f, 0.16f, 1};
    ShopParts::Offer noAd = ShopParts::BuildOffer("NoAD", panel, cell, {0, -25}, "art/ui/entry_sale.png", Loc::Get("Remove Ads"), orange);
    d->m_buttonNoAD = noAd.button;
    d->m_textIAPNoAdPrice = noAd.price;
    // The mark is built inside the offer's own cell, so it moves with the offer when the layout
    // changes.
    d->m_goIAPNoAdSoldOut = ShopParts::BuildSoldOut(noAd.cell);
    ShopParts::Offer bundle =
        ShopParts::BuildOffer("SaleBundle", panel, cell, {0, -220}, "art/ui/entry_sale.png", Loc::Get("Special Offer"), orange);
    d->m_buttonSaleBundle = bundle.button;
    d->m_textIAPSaleBundlePrice = bundle.price;
    d->m_textIAPSaleBundleReward = bundle.reward;
    d->m_goIAPSaleBundleSoldOut = ShopParts::BuildSoldOut(bundle.cell);

    // The video and the spin reach their handlers through these bindings.
    const engine::Color blue{0.20f, 0.45f, 0.80f, 1};
    ShopParts::Offer video = ShopParts::BuildOffer("WatchVideo", panel, cell, {0, -415}, "art/ui/icon_video.png", Loc::Get("Free Coins"), blue);
    // The offer's price caption serves as the action word here, as a video has no price; Layout
    // leaves both texts of this offer alone.
    video.price->set_text(Loc::Get("Watch"));
    video.reward->set_text("+" + std::to_string(ShopParts::WatchAdReward()));
    d->m_buttonWatchVideo = video.button;
    d->m_textWatchReward = video.reward;
    d->m_buttonWatchVideo->onClick.Add(d, &CoinShopDialog::onClickWatchVideo);
    d->m_buttonLuckySpin = TemplateCaptionButton("LuckySpin", panel, {560, 130}, {0, -595}, kGreen, Loc::Get("Lucky Spin"), 48);
    d->m_buttonLuckySpin->onClick.Add(d, &CoinShopDialog::onClickLuckySpin);

    // This group shares its height with the test buttons below, which is workable because Layout
    // hides it.
    engine::RectTransform* restore = TemplateRect("Restore", panel, {560, 90}, {0, -720});
    d->m_goRestore = restore->gameObject();
    d->m_buttonRestore = TemplateCaptionButton("ButtonRestore", restore, {560, 90}, {0, 0}, kGrey, Loc::Get("Restore Purchases"), 36);

    d->m_buttonTest[0] = TemplateCaptionButton("TestCoins", panel, {300, 80}, {-200, -720}, kGrey, "+100000", 32);
    d->m_buttonTest[1] = TemplateCaptionButton("TestClearNoAd", panel, {300, 80}, {200, -720}, kGrey, "Clear no ads", 32);
    // They stay hidden until Start decides by TestCoinsOn.
    for (const auto& b : d->m_buttonTest) b->gameObject()->SetActive(false);
    return go;
}
