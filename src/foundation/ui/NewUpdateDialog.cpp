/*
 * Show opens the dialog through UIMgr and fills in its data, Start turns that data into texts and
 * button listeners, and the two handlers pass taps on to the stored callbacks. BuildTemplate makes
 * the object tree and wires the parts that Start uses.
 */
#include "foundation/ui/NewUpdateDialog.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/services/BasicSound.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

bool NewUpdateDialog::Show(int bonusNum, bool forceUpdate, Action updateCallback, Action closeCallback) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::NewUpdateDialog);
    NewUpdateDialog* dialog = go ? go->GetComponent<NewUpdateDialog>() : nullptr;
    // On failure neither callback is stored or called, though the opening sound has already been
    // requested.
    if (!dialog) return false;
    // Start reads the bonus and the forced flag, so they must be set before it runs; changing them
    // later does not refresh the dialog.
    dialog->m_bonusNum = bonusNum;
    dialog->m_forceUpdate = forceUpdate;
    dialog->m_updateCallback = std::move(updateCallback);
    dialog->m_closeCallback = std::move(closeCallback);
    return true;
}

void NewUpdateDialog::Start() {
    if (engine::Button* b = m_updateButton.get()) b->onClick.Add(this, &NewUpdateDialog::OnUpdate);
    if (engine::Button* b = m_closeButton.get()) {
        b->onClick.Add(this, &NewUpdateDialog::OnClose);
        b->gameObject()->SetActive(!m_forceUpdate);
    }
    // The #coin# marker stands for the picture registered as "coin" in BuildTemplate, so the two
    // names must match. A bonus of 200 shows as the coin followed by +200.
    if (engine::InlineText* t = m_rewardValueText.get())
        t->set_text(Tessel::Format("#coin# <color=#E74551>+{0}</color>", m_bonusNum));
    if (engine::Text* t = m_rewardDescriptionText.get())
        t->set_text(Tessel::Format(Loc::Get("Update now and you will get 200 coins"),
                                   "<color=#ff0000>" + std::to_string(m_bonusNum) + "</color>"));
}

void NewUpdateDialog::OnUpdate() {
    if (m_updateCallback) m_updateCallback();
}

void NewUpdateDialog::OnClose() {
    // The copy keeps the function alive while it runs, even if the callback replaces the member or
    // destroys the dialog. Closing goes by dialog name for the same reason: it needs nothing from
    // this object.
    Action callback = m_closeCallback;
    if (callback) callback();
    UIMgr::S().CloseUIDialog(UIDialogName::NewUpdateDialog);
}

engine::GameObject* NewUpdateDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("NewUpdateDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {860, 820});
    auto* dialog = go->AddComponent<NewUpdateDialog>();
    TemplateLabel(TemplateRect("Title", panel, {700, 100}, {0, 320}), Loc::Get("New version"), 56, kInk, true);
    engine::RectTransform* preview = TemplateRect("BonusPreview", panel, {150, 150}, {0, 170});
    auto* previewImage = preview->gameObject()->AddComponent<engine::Image>();
    previewImage->set_sprite(engine::Sprite::Load("art/ui/icon_coin.png"));
    previewImage->raycastTarget = false;
    dialog->m_bonusPreviewImage = previewImage;
    // The value and description start empty because the bonus is known only once Show has run.
    auto* value = TemplateLabel<engine::InlineText>(TemplateRect("RewardValue", panel, {600, 100}, {0, 30}), "", 60, kInk, true);
    value->SetPicture("coin", engine::Sprite::Load("art/ui/icon_coin.png"));
    dialog->m_rewardValueText = value;
    dialog->m_rewardDescriptionText = TemplateLabel(TemplateRect("Description", panel, {740, 150}, {0, -110}), "", 40, kInk, false);
    dialog->m_updateButton = TemplateCaptionButton("ButtonUpdate", panel, {420, 130}, {0, -300}, kGreen, Loc::Get("Update"), 48);
    dialog->m_closeButton = TemplateCloseButton(panel, {380, 360});
    return go;
}
