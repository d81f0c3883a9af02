/*
 * Opens the dialog, writes the star count into its hint and gives its two buttons their actions.
 * BuildTemplate creates the parts and stores them in the dialog's fields; Start then fills the
 * hint and connects the buttons, and OnDestroy disconnects them. Both buttons close the dialog,
 * but Play also closes HomeDialog and sends StartNewGame.
 */
#include "rewards/starchest/StarChestWarningDialog.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/GameMessage.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "rewards/starchest/TaskStarChest.h"

void StarChestWarningDialog::Show() { UIMgr::S().OpenUIDialog(UIDialogName::StarChestWarningDialog); }

std::string StarChestWarningDialog::HintText(int targetStars) {
    std::string text = Loc::Get("CollectStars");
    const std::string count = "<color=#ff0000><size=70>" + std::to_string(targetStars) + "</size></color>";
    // The 3 is the length of "{0}", and only its first occurrence is replaced. For 5 stars the
    // marker becomes a red 5; a text without the marker is returned unchanged, so it shows no
    // count.
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, count);
    return text;
}

void StarChestWarningDialog::Start() {
    TaskStarChest* task = TaskStarChest::S();
    // Without a task the hint falls back to the first chest's requirement, 2 stars.
    if (engine::Text* hint = m_textHint.get()) hint->set_text(HintText(task ? task->targetStars() : TaskStarChest::kStarChestOpenRequires[0]));
    if (engine::Button* b = m_buttonPlay.get()) b->onClick.Add(this, &StarChestWarningDialog::OnClickPlay);
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Add(this, &StarChestWarningDialog::OnClickClose);
}

void StarChestWarningDialog::OnDestroy() {
    // Each Remove names the same object and method as its Add in Start, so no handler keeps
    // pointing at a destroyed dialog.
    if (engine::Button* b = m_buttonPlay.get()) b->onClick.Remove(this, &StarChestWarningDialog::OnClickPlay);
    if (engine::Button* b = m_buttonClose.get()) b->onClick.Remove(this, &StarChestWarningDialog::OnClickClose);
}

void StarChestWarningDialog::OnClickPlay() {
    SFXMgr::S().Basic(BasicSound::Tap);
    // Both close calls come before the message, so the receivers of StartNewGame run after them.
    UIMgr::S().CloseUIDialog(UIDialogName::HomeDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::StarChestWarningDialog);
    Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1});
}

void StarChestWarningDialog::OnClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::StarChestWarningDialog);
}

engine::GameObject* StarChestWarningDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("StarChestWarningDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<StarChestWarningDialog>();
    engine::RectTransform* panel = TemplatePanel(root, {860, 700});
    engine::RectTransform* chest = TemplateRect("Chest", panel, {300, 300}, {0, 150});
    auto* chestImage = chest->gameObject()->AddComponent<engine::Image>();
    chestImage->set_sprite(engine::Sprite::Load("art/ui/result_chest.png"));
    chestImage->raycastTarget = false;
    // Built empty, since the count is only looked up in Start.
    dialog->m_textHint = TemplateLabel(TemplateRect("TextHint", panel, {760, 180}, {0, -90}), "", 46, kInk, false);
    dialog->m_buttonPlay = TemplateCaptionButton("ButtonPlay", panel, {360, 110}, {0, -260}, kGreen, Loc::Get("Play"), 48);
    dialog->m_buttonClose = TemplateCloseButton(panel, {380, 300});
    return go;
}
