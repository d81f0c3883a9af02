/*
 * Sells one use of the shuffle booster and reports that use through the callback given to Show.
 * Start binds the buttons and lets BoosterOffer set up the choice from the saved first-use flag; a
 * rewarded video and a coin payment both end in PaidShowUse. OnClickUse alone runs the callback,
 * so closing the dialog reports nothing. Use and close share m_closed, and whichever comes first
 * wins.
 */
#include "shell/ShuffleDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/ad/ADMgr.h"
#include "platform/ad/AdInfo.h"
#include "shell/BoosterOffer.h"
#include "rewards/iap/CoinShopDialog.h"

void ShuffleDialog::Show(std::function<void()> usedCallback) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::ShuffleDialog);
    // If no dialog opens or it lacks this component, the callback is dropped and never runs.
    if (ShuffleDialog* dialog = go ? go->GetComponent<ShuffleDialog>() : nullptr) dialog->m_usedCallback = std::move(usedCallback);
}

void ShuffleDialog::Start() {
    if (auto* b = m_buttonVideo.get()) b->onClick.Add(this, &ShuffleDialog::OnClickVideo);
    if (auto* b = m_buttonCoin.get()) b->onClick.Add(this, &ShuffleDialog::OnClickCoin);
    if (auto* b = m_buttonUse.get()) b->onClick.Add(this, &ShuffleDialog::OnClickUse);
    if (auto* b = m_buttonClose.get()) b->onClick.Add(this, &ShuffleDialog::OnClickClose);
    BoosterOffer::ShowChoice(DataMgr::S().adInfo().firstOfShuffle(), kVideoAdId, m_buttonUse, m_buttonVideo, m_buttonCoin);
    if (engine::Text* t = m_coinNumText.get()) t->set_text(std::to_string(kPirce));
}

void ShuffleDialog::OnDestroy() { ADMgr::S().RemoveRewardVideoListener(kVideoAdId); }

void ShuffleDialog::OnClickVideo() {
    SFXMgr::S().Basic(BasicSound::Tap);
    ADMgr& ads = ADMgr::S();
    if (!ads.ShowVideoAD(kVideoAdId, true)) return;
    // The listener outlives this call, so it checks a Ref: a result after the dialog is gone does
    // nothing, and a failed one leaves the offer as it is.
    const engine::Ref<ShuffleDialog> self(this);
    ads.AddRewardVideoListener(kVideoAdId, this, [self](bool result, ADMgr::AdType) {
        if (ShuffleDialog* d = self.get(); d && result) d->PaidShowUse();
    });
}

void ShuffleDialog::OnClickCoin() {
    SFXMgr::S().Basic(BasicSound::Tap);
    Player& player = DataMgr::S().player();
    // Exactly 100 coins is enough and leaves 0; with 99 the coin shop opens and nothing is taken.
    if (player.coins() < kPirce) {
        CoinShopDialog::Show();
        return;
    }
    player.set_coins(player.coins() - kPirce);
    UIMgr::S().AddCoins(-kPirce, {0, 0, 0}, nullptr, true);
    PaidShowUse();
}

void ShuffleDialog::PaidShowUse() { BoosterOffer::ShowUseOnly(m_buttonUse, m_buttonVideo, m_buttonCoin, m_buttonClose); }

void ShuffleDialog::OnClickUse() {
    if (m_closed) return;
    m_closed = true;
    // The free use is spent here, not on opening, so a player who closes the dialog instead keeps
    // it.
    DataMgr::S().adInfo().set_firstOfShuffle(false);
    SFXMgr::S().Basic(BasicSound::Tap);
    UIMgr::S().CloseUIDialog(UIDialogName::ShuffleDialog);
    // Moved to a local first, so the call doesn't depend on the dialog's member and the same
    // callback can't run twice.
    std::function<void()> callback = std::move(m_usedCallback);
    m_usedCallback = nullptr;
    if (callback) callback();
}

void ShuffleDialog::OnClickClose() {
    if (m_closed) return;
    m_closed = true;
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::ShuffleDialog);
    // The coin and video handlers don't look at m_closed, so disabling their buttons is what stops
    // a purchase after closing.
    for (auto* b : {m_buttonCoin.get(), m_buttonVideo.get(), m_buttonClose.get()})
        if (b) b->set_interactable(false);
}

engine::GameObject* ShuffleDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("ShuffleDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<ShuffleDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {900, 700});
    TemplateLabel(TemplateRect("Title", panel, {800, 110}, {0, 250}), Loc::Get("Shuffle"), 56, kInk, true);
    const BoosterOffer::Buttons buttons = BoosterOffer::Build(panel, {0, -200}, kPirce);
    dialog->m_buttonUse = buttons.use;
    dialog->m_buttonVideo = buttons.video;
    dialog->m_buttonCoin = buttons.coin;
    dialog->m_coinNumText = buttons.price;
    dialog->m_buttonClose = TemplateCloseButton(panel, {390, 290});
    return go;
}
