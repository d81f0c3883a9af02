/*
 * Announces a new level in a popup and hands control back to the caller once the player taps the
 * button. Show opens the dialog and stores the levels and the callback on the opened component;
 * Start then writes the label, hooks the button and schedules the sound. OnClickDone closes the
 * dialog and runs the callback, while OnDestroy undoes what Start set up. BuildTemplate makes the
 * object tree and fills the references the other methods read.
 */
#include "shell/LevelUpDialog.h"

#include "engine/core/GameObject.h"
#include "engine/loc/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

// Invoke in Start finds the sound by this name, so the two strings must match.
LevelUpDialog::LevelUpDialog() {
    RegisterMethod("PlayLevelUpSound", [](const std::string&) { SFXMgr::S().Effect(EffectSound::LevelUp); });
}

void LevelUpDialog::Show(int from, int to, std::function<void()> finishedCallback) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::LevelUpDialog);
    LevelUpDialog* dialog = go ? go->GetComponent<LevelUpDialog>() : nullptr;
    // If the dialog can't open, the callback runs at once, so the caller's chain still goes on.
    if (!dialog) {
        if (finishedCallback) finishedCallback();
        return;
    }
    // Set after the open call, so Start, which reads m_toLevel, has to run later than this.
    dialog->m_fromLevel = from;
    dialog->m_toLevel = to;
    dialog->m_closeCallback = std::move(finishedCallback);
}

void LevelUpDialog::Start() {
    if (engine::Text* text = m_textLevels.get())
        text->set_text(engine::Localization::GetTranslation("Level") + " " + std::to_string(m_toLevel));
    if (engine::Button* done = m_buttonDone.get()) done->onClick.Add(this, &LevelUpDialog::OnClickDone);
    Invoke("PlayLevelUpSound", 0.35f);
}

void LevelUpDialog::OnDestroy() {
    // Drops the pending sound if the dialog goes within its first 0.35 seconds.
    CancelInvoke();
    if (engine::Button* done = m_buttonDone.get()) done->onClick.Remove(this, &LevelUpDialog::OnClickDone);
}

void LevelUpDialog::OnClickDone() {
    SFXMgr::S().Basic(BasicSound::Tap);
    // Taken first: a second tap before the dialog is gone calls nothing.
    std::function<void()> callback = std::move(m_closeCallback);
    m_closeCallback = nullptr;
    UIMgr::S().CloseUIDialog(UIDialogName::LevelUpDialog);
    if (callback) callback();
}

engine::GameObject* LevelUpDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("LevelUpDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {860, 820});
    auto* dialog = go->AddComponent<LevelUpDialog>();
    TemplateLabel(TemplateRect("Title", panel, {760, 110}, {0, 310}), Loc::Get("Level Up!"), 66, kInk, true);
    auto trophy = [&](const char* name, engine::Vector2 pos, float size, float alpha) {
        engine::RectTransform* rt = TemplateRect(name, panel, {size, size}, pos);
        auto* image = rt->gameObject()->AddComponent<engine::Image>();
        image->set_sprite(engine::Sprite::Load("art/ui/icon_star.png"));
        image->set_color({1, 1, 1, alpha});
        image->raycastTarget = false;
        return image;
    };
    // The two side by side, 75 apart, the pair in the middle of the panel.
    dialog->m_imageLastTrophy = trophy("ImageLastTrophy", {-167.5f, 90}, 150, 0.5f);
    // With centred rects the small star spans -242.5 to -92.5 and the large one -17.5 to 242.5,
    // which gives the gap of 75 and equal margins.
    dialog->m_imageCurrentTrophy = trophy("ImageCurrentTrophy", {112.5f, 90}, 260, 1);
    dialog->m_textLevels = TemplateLabel(TemplateRect("TextLevels", panel, {760, 100}, {0, -120}), "", 64, kInk, true);
    dialog->m_buttonDone = TemplateCaptionButton("ButtonDone", panel, {420, 130}, {0, -290}, kGreen, Loc::Get("Done"), 50);
    return go;
}
