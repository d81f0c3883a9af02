/*
 * Shows a short praise that plays one clip and then closes itself. Show opens the dialog and picks
 * the variant; Start then chooses between translated text and a built-in picture label and sets
 * two timers, one for the sound and one for closing. The variant has to be set before Start runs,
 * as Start reads it for the text.
 */
#include "shell/EncourageDialog.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

// The names registered here are the ones Start passes to Invoke, so both places must change
// together. PlaySound reads the variant when it fires, not when it is registered.
EncourageDialog::EncourageDialog() {
    RegisterMethod("Close", [](const std::string&) { UIMgr::S().CloseUIDialog(UIDialogName::EncourageDialog); });
    RegisterMethod("PlaySound", [this](const std::string&) {
        SFXMgr::S().Effect(m_bIsFirst ? EffectSound::Nice : EffectSound::Bravo);
    });
}

void EncourageDialog::Show(bool bIsFirst) {
    engine::GameObject* go = UIMgr::S().OpenUIDialog(UIDialogName::EncourageDialog);
    // Opening can yield no object, or one without this component; then nothing is set.
    if (EncourageDialog* dialog = go ? go->GetComponent<EncourageDialog>() : nullptr) dialog->m_bIsFirst = bIsFirst;
}

void EncourageDialog::Start() {
    const std::string text = Loc::Get(m_bIsFirst ? "FirstColumnDone" : "GoalHalfwayDone");
    // A translation takes precedence. With an empty one the text object is hidden and exactly one
    // of the two picture labels is shown, by variant.
    const bool hasText = !text.empty();
    if (engine::Text* t = m_text.get()) {
        t->set_text(text);
        t->gameObject()->SetActive(hasText);
    }
    if (engine::GameObject* first = m_goTextPicFirst.get()) first->SetActive(!hasText && m_bIsFirst);
    if (engine::GameObject* second = m_goTextPic.get()) second->SetActive(!hasText && !m_bIsFirst);
    // The toast lives as long as its clip, 1.9 s with the template's; without a clip the delay is
    // 0.
    Invoke("Close", m_aniClip ? m_aniClip->length() : 0);
    Invoke("PlaySound", 0.5f);
}

// Drops a pending close or sound when the toast goes before its timers fire.
void EncourageDialog::OnDestroy() { CancelInvoke(); }

engine::GameObject* EncourageDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("EncourageDialog");
    engine::GameObject* go = root->gameObject();
    auto* dialog = go->AddComponent<EncourageDialog>();
    // The clip's curves find this object by the name "Ani"; renaming it here alone would stop the
    // animation.
    engine::RectTransform* ani = TemplateRect("Ani", root, {760, 200}, {0, 200});
    dialog->m_trAni = ani;
    dialog->m_text = TemplateLabel(TemplateRect("Text", ani, {760, 160}, {0, 0}), "", 80, {1.0f, 0.86f, 0.30f, 1}, true);
    dialog->m_goTextPicFirst = TemplateLabel(TemplateRect("TextPicFirst", ani, {760, 160}, {0, 0}), "Nice!", 90, engine::Color::white(), true)->gameObject();
    dialog->m_goTextPic = TemplateLabel(TemplateRect("TextPic", ani, {760, 160}, {0, 0}), "Bravo!", 90, engine::Color::white(), true)->gameObject();
    engine::RectTransform* tap = TemplateRect("BtnTap", root, {0, 0}, {0, 0});
    tap->SetAnchors({0, 0}, {1, 1});
    dialog->m_btnTap = TemplateButton(tap, {0, 0, 0, 0});
    // The transparent tap area covers the whole screen, so it must not take taps meant for what
    // lies beneath.
    tap->gameObject()->GetComponent<engine::Image>()->raycastTarget = false;
    // The toast's clip: in with a pop, held, out; its length is the toast's life.
    auto clip = std::make_shared<engine::AnimationClip>("Encourage");
    clip->Curve("Ani", engine::ClipProperty::ScaleX, {{0, 0}, {0.25f, 1.15f}, {0.4f, 1}, {1.6f, 1}, {1.9f, 0}});
    clip->Curve("Ani", engine::ClipProperty::ScaleY, {{0, 0}, {0.25f, 1.15f}, {0.4f, 1}, {1.6f, 1}, {1.9f, 0}});
    clip->set_length(1.9f);
    dialog->m_aniClip = clip;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("Encourage", clip);
    go->AddComponent<engine::Animator>()->set_runtimeAnimatorController(controller);
    return go;
}
