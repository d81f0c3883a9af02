/*
 * Offers free coins without the store: a rewarded video and a way to the lucky spin. BuildTemplate
 * creates the controls and binds the spin, while Start binds the rest and writes the reward text.
 * A watched video comes back through a listener under kVideoAdId to videoDismiss, which closes the
 * dialog and gives the coins; OnDestroy drops that listener.
 */
#include "rewards/iap/CoinShopNoIAPDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/iap/ShopParts.h"

void CoinShopNoIAPDialog::Start() {
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &CoinShopNoIAPDialog::onClickClose);
    if (engine::Button* b = m_buttonWatchVideo.get()) b->onClick.Add(this, &CoinShopNoIAPDialog::onClickWatchVideo);
    if (engine::Button* b = m_buttonTest.get()) {
        const bool test = ShopParts::TestCoinsOn();
        // The template hides this button, so it appears only when test coins are on, and only then
        // does it get a handler.
        b->gameObject()->SetActive(test);
        if (test) b->onClick.Add([] { ShopParts::GiveCoins(10000); });
    }
    // The text uses the same WatchAdReward that videoDismiss pays, so the promise and the payment
    // agree.
    if (engine::Text* t = m_textWatchReward.get()) t->set_text("+" + std::to_string(ShopParts::WatchAdReward()));
}

// The listener is held by the ad manager, which outlives the dialog; it is removed even if no
// video was ever started.
void CoinShopNoIAPDialog::OnDestroy() { ADMgr::S().RemoveRewardVideoListener(kVideoAdId); }

void CoinShopNoIAPDialog::onClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::CoinShopDialogNoIAP);
}

void CoinShopNoIAPDialog::onClickWatchVideo() {
    SFXMgr::S().Basic(BasicSound::Tap);
    ADMgr& ads = ADMgr::S();
    // A video that does not start leaves no listener behind.
    if (!ads.ShowVideoAD(kVideoAdId, true)) return;
    // The video may end after the dialog is gone; the reference then yields null and the answer is
    // dropped.
    const engine::Ref<CoinShopNoIAPDialog> self(this);
    ads.AddRewardVideoListener(kVideoAdId, this, [self](bool result, ADMgr::AdType type) {
        if (CoinShopNoIAPDialog* d = self.get()) d->videoDismiss(result, type);
    });
}

void CoinShopNoIAPDialog::videoDismiss(bool result, ADMgr::AdType) {
    // Without a reward the dialog stays open, so the player can try again.
    if (!result) return;
    // Unregistering comes before the payment, so one video is paid once even if its answer is
    // repeated.
    ADMgr::S().RemoveRewardVideoListener(kVideoAdId);
    UIMgr::S().CloseUIDialog(UIDialogName::CoinShopDialogNoIAP);
    ShopParts::GiveCoins(ShopParts::WatchAdReward());
}

void CoinShopNoIAPDialog::onClickLuckySpin() {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    // This dialog closes first, so the spin does not open on top of it.
    UIMgr::S().CloseUIDialog(UIDialogName::CoinShopDialogNoIAP);
    UIMgr::S().OpenUIDialog(UIDialogName::FullScreenLuckySpinDialog);
}

engine::GameObject* CoinShopNoIAPDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("CoinShopDialogNoIAP");
    engine::GameObject* go = root->gameObject();
    auto* d = go->AddComponent<CoinShopNoIAPDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {900, 820});
    TemplateLabel(TemplateRect("Title", panel, {640, 110}, {0, 330}), Loc::Get("Free Coins"), 60, kInk, true);
    d->m_buttonClose = TemplateCloseButton(panel, {390, 350});
    const engine::Color blue{0.20f, 0.45f, 0.80f, 1};
    ShopParts::Offer video =
        ShopParts::BuildOffer("WatchVideo", panel, {820, 200}, {0, 120}, "art/ui/icon_video.png", Loc::Get("Free Coins"), blue);
    // The price caption holds the action word, since a video costs nothing.
    video.price->set_text(Loc::Get("Watch"));
    d->m_buttonWatchVideo = video.button;
    d->m_textWatchReward = video.reward;
    // The spin reaches its handler through this binding.
    d->m_buttonLuckySpin = TemplateCaptionButton("LuckySpin", panel, {560, 130}, {0, -120}, kGreen, Loc::Get("Lucky Spin"), 48);
    d->m_buttonLuckySpin->onClick.Add(d, &CoinShopNoIAPDialog::onClickLuckySpin);
    d->m_buttonTest = TemplateCaptionButton("TestCoins", panel, {300, 80}, {0, -300}, kGrey, "+10000", 32);
    d->m_buttonTest->gameObject()->SetActive(false);
    return go;
}
