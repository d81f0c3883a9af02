/*
 * Shares the game through Messenger, with or without a coin reward. Show decides: if a reward is
 * due it opens the dialog, whose share button starts the share and pays on success; otherwise it
 * shares at once and pays nothing. Both ways listen to the same share event for one answer, the
 * dialog with a member handler and the direct share with a static one. A success marks the day as
 * shared, except for a direct share from the result.
 */
#include "platform/facebook/UIFBMessengerInviteDialog.h"

#include <atomic>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/core/Saturating.h"
#include "foundation/core/UnsetHook.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/GameInfo.h"
#include "foundation/data/Player.h"
#include "foundation/services/GameDefines.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "platform/PnJni.h"
#include "platform/config/Q5Config.h"
#include "platform/sdk/ZuUI.h"
#include "platform/share/ZuShare.h"

namespace {

// The text in Start and the payout both read the amount here; 50 stands in while there is no
// GameDefines.
int Reward() {
    const GameDefines* defines = GameDefines::S();
    return defines ? defines->kMessengerShareReward : 50;
}

engine::RectTransform* RectOf(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.get();
    return b ? b->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.get()) t->set_text(text);
}

}  // namespace

// All conditions must hold: sharing rewards switched on, at least one day, more than 9 wins in
// total and not coming from the result. With 9 wins there is no reward, with 10 there is.
bool UIFBMessengerInviteDialog::HasReward(bool bResult) {
    DataMgr& data = DataMgr::S();
    return data.q5Config().GetShareHasReward() && data.player().days() >= 1 && data.player().totalWinCount() > 9 &&
           !bResult;
}

void UIFBMessengerInviteDialog::Show(engine::RectTransform* shareButton, bool bResult) {
    const bool hasReward = HasReward(bResult);
    // Kept in a static because the share's answer comes later and carries only its success.
    s_bResult = bResult;
    if (hasReward) {
        SFXMgr::S().Basic(BasicSound::OpenDialog);
        UIMgr::S().OpenUIDialog(UIDialogName::FBMessengerInviteDialog);
        return;
    }
    ZuShare::Share2Messenger(ZuUI::ToScreenRect(shareButton));
    PnJni::sIsPausedByApp = true;
    // Removing first keeps one registration, however often the player shares before an answer
    // comes.
    ZuShare::eventMessengerShare.Remove(&UIFBMessengerInviteDialog::OnShareDidFinishedStatic);
    ZuShare::eventMessengerShare.Add(&UIFBMessengerInviteDialog::OnShareDidFinishedStatic);
}

void UIFBMessengerInviteDialog::OnShareDidFinishedStatic(bool succeed) {
    ZuShare::eventMessengerShare.Remove(&UIFBMessengerInviteDialog::OnShareDidFinishedStatic);
    if (succeed && !s_bResult) MarkSharedToday();
}

void UIFBMessengerInviteDialog::MarkSharedToday() {
    DataMgr::S().gameInfo().set_isSharedToday(true);
    // Shared by all calls, so a hook left unset is logged once rather than after every share.
    static std::atomic_flag told = ATOMIC_FLAG_INIT;
    if (refreshShareButton)
        refreshShareButton();
    else
        Tessel::LogUnsetHookOnce(told, "UIFBMessengerInviteDialog::refreshShareButton is not set");
}

void UIFBMessengerInviteDialog::Start() {
    if (engine::Button* b = m_shareButton.get()) b->onClick.Add(this, &UIFBMessengerInviteDialog::OnShare);
    if (engine::Button* b = m_closeButton.get()) b->onClick.Add(this, &UIFBMessengerInviteDialog::OnClose);
    const std::string reward = std::to_string(Reward());
    // The amount is put into the translated sentence in red; a reward of 50 also shows as +50 on
    // the coin line.
    SetText(m_textCon, Tessel::Format(Loc::Get("ShareThisGame"), "<color=#ff0000>" + reward + "</color>"));
    SetText(m_textCoins, "+" + reward);
}

void UIFBMessengerInviteDialog::OnDestroy() {
    // A result after the dialog is gone pays nothing.
    ZuShare::eventMessengerShare.Remove(this, &UIFBMessengerInviteDialog::OnShareDidFinished);
}

void UIFBMessengerInviteDialog::OnShare() {
    SFXMgr::S().Basic(BasicSound::Tap);
    const engine::Rect rect = ZuUI::ToScreenRect(RectOf(m_shareButton));
    ZuShare::eventMessengerShare.Remove(this, &UIFBMessengerInviteDialog::OnShareDidFinished);
    // Registered before the share starts, so an answer that comes during the call is not missed.
    ZuShare::eventMessengerShare.Add(this, &UIFBMessengerInviteDialog::OnShareDidFinished);
    ZuShare::Share2Messenger(rect);
    PnJni::sIsPausedByApp = true;
}

void UIFBMessengerInviteDialog::OnShareDidFinished(bool succeed) {
    // One answer per tap: with the handler gone, a repeated result cannot pay twice.
    ZuShare::eventMessengerShare.Remove(this, &UIFBMessengerInviteDialog::OnShareDidFinished);
    if (!succeed) return;  // cancelled: the player may share again or close
    const int reward = Reward();
    // Closing may end this dialog, so what follows uses only the local amount and shared objects.
    Leave();
    Player& player = DataMgr::S().player();
    // The player's balance is raised first, then the UI is told the same amount.
    player.AddCoins(reward);
    UIMgr::S().AddCoins(reward, engine::Vector3{0, 0, 0}, nullptr, true);
    MarkSharedToday();
}

void UIFBMessengerInviteDialog::OnClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    Leave();
}

void UIFBMessengerInviteDialog::Leave() {
    // Both buttons go dead first, so a further tap while the dialog closes cannot start another
    // share or close it twice.
    if (engine::Button* b = m_shareButton.get()) b->set_interactable(false);
    if (engine::Button* b = m_closeButton.get()) b->set_interactable(false);
    // Copied before closing, so the call below does not depend on this object still being there.
    std::function<void()> callback = closeCallback;
    UIMgr::S().CloseUIDialog(UIDialogName::FBMessengerInviteDialog);
    if (callback) callback();
}

engine::GameObject* UIFBMessengerInviteDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("FBMessengerInviteDialog");
    auto* dialog = root->gameObject()->AddComponent<UIFBMessengerInviteDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {900, 760});
    TemplateLabel(TemplateRect("Title", panel, {760, 100}, {0, 290}), Loc::Get("Share"), 58, kInk, true);
    // This label and the coin line are left empty here; Start fills them with the current reward.
    dialog->m_textCon = TemplateLabel(TemplateRect("Content", panel, {780, 200}, {0, 120}), "", 42, kInk, false);
    engine::RectTransform* coins = TemplateRect("Coins", panel, {400, 110}, {0, -60});
    dialog->m_textCoins = TemplateLabel(coins, "", 64, kInk, true);
    dialog->m_shareButton =
        TemplateCaptionButton("ButtonShare", panel, {560, 140}, {0, -240}, kGreen, Loc::Get("Share"), 54);
    dialog->m_closeButton = TemplateCloseButton(panel, {390, 320});
    return root->gameObject();
}
