/*
 * Asks how a new mode should take effect and reduces three buttons to one bool for the caller:
 * true for New Deal and OK, false for Cancel. Show hands the callback to the opened dialog, Start
 * wires the buttons, and each handler passes through Answer, whose flag makes later clicks do
 * nothing. The callback runs before the dialog is closed.
 */
#include "shell/InGameModeDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/GameMessage.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

void InGameModeDialog::Show(std::function<void(bool)> callBack) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::InGameModeDialog);
    // If the dialog can't be opened, the callback is dropped without being called, so the caller
    // gets no answer.
    if (InGameModeDialog* dialog = go ? go->GetComponent<InGameModeDialog>() : nullptr) dialog->m_callBack = std::move(callBack);
}

void InGameModeDialog::Start() {
    if (auto* b = m_newDealButton.get()) b->onClick.Add(this, &InGameModeDialog::OnNewDeal);
    if (auto* b = m_okButton.get()) b->onClick.Add(this, &InGameModeDialog::OnOK);
    if (auto* b = m_cancelButton.get()) b->onClick.Add(this, &InGameModeDialog::OnCancel);
}

void InGameModeDialog::Answer(bool b) {
    // Set before the callback runs, so a click arriving from inside it is already ignored.
    m_answered = true;
    // Moved to a local and cleared first, so the callback runs at most once and what it captured
    // is released when this returns.
    std::function<void(bool)> callback = std::move(m_callBack);
    m_callBack = nullptr;
    if (callback) callback(b);
}

void InGameModeDialog::OnNewDeal() {
    if (m_answered) return;
    // Answer comes before the message, so whatever the caller stores on true is in place when the
    // new game is requested.
    Answer(true);
    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
    SFXMgr::S().Basic(BasicSound::Tap);
    UIMgr::S().CloseUIDialog(UIDialogName::InGameModeDialog);
    // Only New Deal also closes the settings behind this dialog; OK and Cancel leave them alone.
    UIMgr::S().CloseUIDialog(UIDialogName::SettingDialog);
}

void InGameModeDialog::OnOK() {
    if (m_answered) return;
    Answer(true);
    SFXMgr::S().Basic(BasicSound::Tap);
    UIMgr::S().CloseUIDialog(UIDialogName::InGameModeDialog);
}

void InGameModeDialog::OnCancel() {
    if (m_answered) return;
    Answer(false);
    SFXMgr::S().Basic(BasicSound::Tap);
    UIMgr::S().CloseUIDialog(UIDialogName::InGameModeDialog);
}

engine::GameObject* InGameModeDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("InGameModeDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<InGameModeDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {860, 680});
    TemplateLabel(TemplateRect("Title", panel, {760, 100}, {0, 250}), Loc::Get("Game Mode"), 56, kInk, true);
    TemplateLabel(TemplateRect("Text", panel, {760, 200}, {0, 80}), Loc::Get("ModeChangeTip"), 38, kInk, false);
    dialog->m_newDealButton = TemplateCaptionButton("ButtonNewDeal", panel, {360, 130}, {-195, -180}, kGreen, Loc::Get("New Deal"), 44);
    dialog->m_okButton = TemplateCaptionButton("ButtonOK", panel, {360, 130}, {195, -180}, {0.20f, 0.45f, 0.75f, 1}, Loc::Get("OK"), 44);
    dialog->m_cancelButton = TemplateCloseButton(panel, {380, 290});
    return go;
}
