/*
 * Offers the wand and answers the caller with true when it is used or false when it is turned
 * down. Show opens the dialog and stores the mode and callback; Start hooks the buttons, has
 * BoosterOffer present the choice and, for an automatic dialog, goes straight to the video. A
 * rewarded video or enough coins leads to PaidShowUse, and OnClickUse and OnClickClose both end in
 * Answer. Those two share m_answered, so the first of them to run decides the answer.
 * BuildTemplate fills the references through which the handlers reach buttons and texts.
 */
#include "shell/MagicWandDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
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
#include "tasks/TaskGuide.h"
#include "tasks/ui/GuideButton.h"

namespace {
using BoosterOffer::SetShown;
void Lock(const engine::Ref<engine::Button>& b) {
    if (engine::Button* button = b.get()) button->set_interactable(false);
}
}  // namespace

void MagicWandDialog::Show(bool isFailed, CloseCallback closeCallback, bool bAuto) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::MagicWandDialog);
    MagicWandDialog* dialog = go ? go->GetComponent<MagicWandDialog>() : nullptr;
    if (!dialog) {
        // No dialog, no wand: the caller goes on as after a refusal.
        if (closeCallback) closeCallback(false);
        return;
    }
    // Start branches on these fields, so it has to run after Show has stored them.
    dialog->m_isFailed = isFailed;
    dialog->m_closeCallback = std::move(closeCallback);
    dialog->m_bAuto = bAuto;
}

void MagicWandDialog::Start() {
    if (auto* b = m_buttonVideo.get()) b->onClick.Add(this, &MagicWandDialog::OnClickVideo);
    if (auto* b = m_buttonCoin.get()) b->onClick.Add(this, &MagicWandDialog::OnClickCoin);
    if (auto* b = m_buttonUse.get()) b->onClick.Add(this, &MagicWandDialog::OnClickUse);
    if (auto* b = m_buttonClose.get()) b->onClick.Add(this, &MagicWandDialog::OnClickClose);

    AdInfo& info = DataMgr::S().adInfo();
    // Each way of opening has its own first-use flag, so the stuck offer can still be free after
    // the tool bar's wand was used.
    const bool free = m_isFailed ? info.firstOfMagicDead() : info.firstOfMagicNormal();
    BoosterOffer::ShowChoice(free, kVideoAdId, m_buttonUse, m_buttonVideo, m_buttonCoin);
    // The same constant that OnClickCoin checks, so the price shown is the price recorded.
    if (engine::Text* t = m_coinNumText.get()) t->set_text(std::to_string(kPirce));
    if (engine::Text* t = m_textTitle.get()) t->set_text(Loc::Get(m_isFailed ? "No useful moves detected" : "Magic Wand"));
    // One of the two texts shows: with m_isFailed true, [0] is hidden and [1] is shown.
    if (engine::GameObject* go = m_goFail[0].get()) go->SetActive(!m_isFailed);
    if (engine::GameObject* go = m_goFail[1].get()) go->SetActive(m_isFailed);
    if (TaskGuide* guide = TaskGuide::S()) guide->CheckAndShowSingleTimeGuide("Magic", 0, false);
    // Done last, because OnClickVideo may fail at once and show the content again; the buttons and
    // texts must be ready by then.
    if (m_bAuto) {
        if (engine::GameObject* content = m_goContent.get()) content->SetActive(false);
        OnClickVideo();
    }
}

void MagicWandDialog::OnDestroy() {
    // The listener is keyed by the ad id and is dropped with the dialog that registered it.
    ADMgr::S().RemoveRewardVideoListener(kVideoAdId);
}

bool MagicWandDialog::isShown() const {
    engine::GameObject* content = m_goContent.get();
    // A dialog without a content object counts as shown.
    return !content || content->activeSelf();
}

void MagicWandDialog::ShowSelf() {
    if (engine::GameObject* content = m_goContent.get()) content->SetActive(true);
}

void MagicWandDialog::OnClickVideo() {
    SFXMgr::S().Basic(BasicSound::Tap);
    ADMgr& ads = ADMgr::S();
    if (ads.ShowVideoAD(kVideoAdId, true)) {
        // The result can arrive after the dialog is gone, so the callback holds a Ref and does
        // nothing when that is empty.
        const engine::Ref<MagicWandDialog> self(this);
        ads.AddRewardVideoListener(kVideoAdId, this, [self](bool result, ADMgr::AdType) {
            if (MagicWandDialog* d = self.get()) d->OnVideoResult(result);
        });
        return;
    }
    // No video to show: coins are offered in its place, and a hidden automatic dialog has to
    // appear so the player can choose.
    SetShown(m_buttonVideo, false);
    SetShown(m_buttonCoin, true);
    if (m_bAuto) ShowSelf();
}

// An automatic dialog appears after either result: ready to use after a success, with the earlier
// choice after a failure.
void MagicWandDialog::OnVideoResult(bool result) {
    if (result) PaidShowUse();
    if (m_bAuto) ShowSelf();
}

void MagicWandDialog::OnClickCoin() {
    SFXMgr::S().Basic(BasicSound::Tap);
    Player& player = DataMgr::S().player();
    // With a price of 100, a balance of 99 opens the shop and leaves this dialog open, while
    // exactly 100 is enough.
    if (player.coins() < kPirce) {
        CoinShopDialog::Show();
        return;
    }
    player.useCoinMagic = kPirce;
    PaidShowUse();
}

// Paid: the player can only use the wand now.
void MagicWandDialog::PaidShowUse() { BoosterOffer::ShowUseOnly(m_buttonUse, m_buttonVideo, m_buttonCoin, m_buttonClose); }

void MagicWandDialog::OnClickUse() {
    if (m_answered) return;
    AdInfo& info = DataMgr::S().adInfo();
    // A stuck-round use clears both flags; a tool bar use clears the normal one and keeps the
    // stuck offer's.
    if (m_isFailed) info.set_firstOfMagicDead(false);
    info.set_firstOfMagicNormal(false);
    SFXMgr::S().Basic(BasicSound::Tap);
    Lock(m_buttonUse);
    UIMgr::S().CloseUIDialog(UIDialogName::MagicWandDialog);
    Answer(true);
}

void MagicWandDialog::OnClickClose() {
    if (m_answered) return;
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::MagicWandDialog);
    Lock(m_buttonCoin);
    Lock(m_buttonVideo);
    Lock(m_buttonClose);
    Lock(m_buttonUse);
    Answer(false);
}

// The flag is set before the callback runs, so a use or close tap during or after it is ignored;
// moving the callback out first means it is called at most once.
void MagicWandDialog::Answer(bool use) {
    m_answered = true;
    CloseCallback callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    if (callback) callback(use);
}

engine::GameObject* MagicWandDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("MagicWandDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<MagicWandDialog>();
    // The panel hangs under Content, so hiding Content leaves the root active with its component
    // still working.
    engine::RectTransform* content = TemplateFill("Content", root);
    dialog->m_goContent = content->gameObject();
    engine::RectTransform* panel = TemplatePanel(content, {900, 900});
    // Clear of the close button; the stuck title is longer than one line at full size, so it shrinks.
    dialog->m_textTitle = TemplateLabel(TemplateRect("Title", panel, {680, 110}, {0, 350}), Loc::Get("Magic Wand"), 56, kInk, true);
    dialog->m_textTitle->set_resizeTextForBestFit(true);
    dialog->m_textTitle->resizeTextMinSize = 28;

    // The wand drawn large.
    engine::RectTransform* art = TemplateRect("WandArt", panel, {300, 300}, {0, 120});
    auto* wandImage = art->gameObject()->AddComponent<engine::Image>();
    wandImage->set_sprite(engine::Sprite::Load("art/ui/wand_large.png"));
    wandImage->set_preserveAspect(true);
    wandImage->raycastTarget = false;

    // What the wand does, told for either way the dialog opens.
    dialog->m_goFail[0] = TemplateLabel(TemplateRect("NormalText", panel, {780, 120}, {0, -80}), Loc::Get("MagicWandTip"), 38, kInk, false)->gameObject();
    dialog->m_goFail[1] = TemplateLabel(TemplateRect("FailText", panel, {780, 120}, {0, -80}), Loc::Get("MagicWandFailTip"), 38, kInk, false)->gameObject();

    const BoosterOffer::Buttons buttons = BoosterOffer::Build(panel, {0, -300}, kPirce);
    dialog->m_buttonUse = buttons.use;
    // The first free wand points its guide's finger here.
    auto* guide = dialog->m_buttonUse->gameObject()->AddComponent<GuideButton>();
    // The same tag as the guide that Start asks for.
    guide->guideTag = "Magic";
    guide->maskColor = GuideButton::kSeeThroughMask;
    // The finger and its ring to the right of "Use", so the label stays readable.
    guide->fingerOffset = {140, -10};
    dialog->m_buttonVideo = buttons.video;
    dialog->m_buttonCoin = buttons.coin;
    dialog->m_coinNumText = buttons.price;
    engine::RectTransform* coinIcon = TemplateRect("CoinIcon", buttons.coin->transform(), {64, 64}, {-150, 0});
    auto* coinImage = coinIcon->gameObject()->AddComponent<engine::Image>();
    coinImage->set_sprite(engine::Sprite::Load("art/ui/icon_coin.png"));
    coinImage->raycastTarget = false;
    dialog->m_buttonClose = TemplateCloseButton(panel, {390, 390});
    return go;
}
