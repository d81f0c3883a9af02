/*
 * Puts up the pause popup and gives its buttons one shared pattern: close the dialog, then run the
 * callback that the caller handed in. Show stores the flag and the callbacks on the component once
 * the dialog has been opened; Start reads the flag a single time, while the callbacks are read at
 * the moment of a tap. BuildTemplate makes the object tree and fills the button references that
 * Start wires up.
 */
#include "shell/PauseDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

void PauseDialog::Show(bool isRandom, std::function<void()> newDealCallback, std::function<void()> restartCallback,
                       std::function<void()> giveUpCallback) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::PauseDialog);
    if (PauseDialog* dialog = go ? go->GetComponent<PauseDialog>() : nullptr) {
        dialog->m_isRandom = isRandom;
        dialog->m_newDealCallback = std::move(newDealCallback);
        dialog->m_restartCallback = std::move(restartCallback);
        dialog->m_giveupCallback = std::move(giveUpCallback);
    }
}

void PauseDialog::Start() {
    const bool won = DataMgr::S().player().totalWinCount() > 0;
    if (auto* b = m_buttonNewGame.get()) {
        // A new deal needs both a random game and at least one win, while Home below needs just
        // the win. Restart and Close keep the visibility they have from the template.
        b->gameObject()->SetActive(m_isRandom && won);
        b->onClick.Add([this] { CloseThen(m_newDealCallback); });
    }
    if (auto* b = m_buttonHomePage.get()) {
        b->gameObject()->SetActive(won);
        b->onClick.Add([this] { CloseThen(m_giveupCallback); });
    }
    if (auto* b = m_buttonRestart.get()) b->onClick.Add([this] { CloseThen(m_restartCallback); });
    if (auto* b = m_buttonClose.get()) b->onClick.Add([this] { CloseThen(nullptr); });
}

// The argument refers to a member of this same dialog, so it is copied before the close, and the
// copy is what runs. An empty callback, as the close button passes, simply closes.
void PauseDialog::CloseThen(const std::function<void()>& callback) {
    const std::function<void()> run = callback;  // the dialog goes with the close
    SFXMgr::S().Basic(BasicSound::Tap);
    UIMgr::S().CloseUIDialog(UIDialogName::PauseDialog);
    if (run) run();
}

engine::GameObject* PauseDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("PauseDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<PauseDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {800, 820});
    TemplateLabel(TemplateRect("Title", panel, {700, 100}, {0, 320}), Loc::Get("Paused"), 56, kInk, true);
    dialog->m_buttonNewGame = TemplateCaptionButton("ButtonNewGame", panel, {500, 130}, {0, 150}, kGreen, Loc::Get("New Game"), 48);
    dialog->m_buttonRestart = TemplateCaptionButton("ButtonRestart", panel, {500, 130}, {0, 0}, kGreen, Loc::Get("Restart"), 48);
    dialog->m_buttonHomePage = TemplateCaptionButton("ButtonHome", panel, {500, 130}, {0, -150}, kGrey, Loc::Get("Home"), 48);
    dialog->m_buttonClose = TemplateCloseButton(panel, {350, 360});
    return go;
}
