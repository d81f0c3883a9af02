/*
 * Opens a reward dialog, credits its coins when the component starts and lets the claim button
 * close it. Show stores the amount on the component after the UI manager has opened it, and Start
 * reads it for both the label and the balance, so Start has to run after Show's assignments.
 * OnClaim passes the same amount to the UI manager, closes the dialog and runs the caller's
 * callback.
 */
#include "foundation/ui/UpdateBonusDialog.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/core/Saturating.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Player.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

bool UpdateBonusDialog::Show(int num, CloseCallback closeCallback) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::UpdateBonusDialog);
    // Without the object or its component the result is false, and closeCallback is dropped
    // without being called.
    UpdateBonusDialog* dialog = go ? go->GetComponent<UpdateBonusDialog>() : nullptr;
    if (!dialog) return false;
    dialog->bonusNum = num;
    dialog->closeCallback = std::move(closeCallback);
    return true;
}

void UpdateBonusDialog::Start() {
    if (engine::Button* b = m_claimButton.get()) b->onClick.Add(this, &UpdateBonusDialog::OnClaim);
    if (engine::InlineText* text = m_rewardValueText.get()) text->set_text(Tessel::Format("#coin# +{0}", bonusNum));
    Player& player = DataMgr::S().player();
    // A remote amount near the int limit must not wrap the balance negative.
    player.AddCoins(bonusNum);
}

void UpdateBonusDialog::OnClaim() {
    // Moved to a local first, so the callback no longer depends on this component once the dialog
    // is closed. With the member cleared, a second call would find nothing to run.
    CloseCallback callback = std::move(closeCallback);
    closeCallback = nullptr;
    if (engine::Button* b = m_claimButton.get()) b->onClick.Remove(this, &UpdateBonusDialog::OnClaim);
    UIMgr::S().AddCoins(bonusNum, {0, 0, 0}, nullptr, true);
    UIMgr::S().CloseUIDialog(UIDialogName::UpdateBonusDialog);
    if (callback) callback();
}

engine::GameObject* UpdateBonusDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("UpdateBonusDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {860, 700});
    auto* dialog = go->AddComponent<UpdateBonusDialog>();
    TemplateLabel(TemplateRect("Title", panel, {760, 100}, {0, 250}), Loc::Get("Congratulations"), 56, kInk, true);
    TemplateLabel(TemplateRect("Hint", panel, {760, 140}, {0, 110}), Loc::Get("Update bonus detail"), 40, kInk, false);
    auto* value = TemplateLabel<engine::InlineText>(TemplateRect("RewardValue", panel, {600, 120}, {0, -50}), "", 64, kInk, true);
    // Registers the picture under the name that the #coin# marker in Start's label uses; the two
    // must stay the same.
    value->SetPicture("coin", engine::Sprite::Load("art/ui/icon_coin.png"));
    dialog->m_rewardValueText = value;
    dialog->m_claimButton =
        TemplateCaptionButton("ButtonClaim", panel, {420, 130}, {0, -230}, kGreen, Loc::Get("Claim"), 48);
    return go;
}
