/*
 * Opens the shared alert, fills it and answers its two buttons. Show asks UIMgr for the dialog and
 * passes a lambda that hands the texts to SetData; ShowWarning and ShowCoinsReward call Show with
 * fixed titles. Either button closes the dialog through UIMgr, but only the done button runs the
 * caller's callback. BuildTemplate creates the object tree and sets the references that SetData
 * later writes through.
 */
#include "foundation/ui/CommonAlertDialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/Format.h"
#include "foundation/services/Loc.h"
#include "foundation/services/SFXMgr.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"

void CommonAlertDialog::Show(const std::string& titleText, const std::string& contentText,
                             const std::string& doneButtonText, std::function<void()> doneCallBack, bool hideClose) {
    SFXMgr::S().Basic(BasicSound::OpenDialog);
    // The lambda captures by reference, so it has to run before Show returns. Without an object or
    // its component the alert is left unfilled.
    UIMgr::S().OpenUIDialog(UIDialogName::CommonAlert, [&](engine::GameObject* go) {
        if (auto* alert = go ? go->GetComponent<CommonAlertDialog>() : nullptr)
            alert->SetData(titleText, contentText, doneButtonText, doneCallBack, true, hideClose);
    });
}

void CommonAlertDialog::ShowWarning(const std::string& contentText, std::function<void()> doneCallBack) {
    Show("Warning", contentText, "", std::move(doneCallBack), false);
}

void CommonAlertDialog::ShowCoinsReward(int coins, std::function<void()> doneCallBack) {
    // With 50 coins the last line reads "#coin# +50". hideClose is true, which leaves the Claim
    // button to close the alert.
    Show("Congratulations", Tessel::Format("Thanks for your watching\n\n#coin# +{0}", coins), "Claim",
         std::move(doneCallBack), true);
}

void CommonAlertDialog::SetData(const std::string& titleText, const std::string& contentText,
                                const std::string& doneButtonText, std::function<void()> doneCallBack,
                                bool bHideBbanner, bool bHideClose) {
    // Replaces a callback still held from an earlier fill without calling it.
    m_clickDoneCallBack = std::move(doneCallBack);
    m_bHideBbanner = bHideBbanner;
    m_bHideCloseButton = bHideClose;
    // Adding the same listener again is refused, so a refilled alert answers each tap once.
    if (engine::Button* close = m_buttonClose.get()) close->onClick.Add(this, &CommonAlertDialog::onClickClose);
    if (engine::Button* done = m_buttonDone.get()) done->onClick.Add(this, &CommonAlertDialog::onClickDone);
    if (engine::InlineText* content = m_textContent.get()) content->set_text(contentText);
    // Only the title is looked up through Loc here; content and button text are shown as given.
    if (engine::Text* title = m_textTitle.get()) title->set_text(titleText.empty() ? std::string() : Loc::Get(titleText));
    // An empty button text keeps the caption already there, which is "OK" from the template until
    // a call sets another.
    if (engine::Text* buttonTitle = m_textButtonTitle.get(); buttonTitle && !doneButtonText.empty())
        buttonTitle->set_text(doneButtonText);
    // Hiding the close button is only safe while the done button can still close the alert.
    engine::Button* done = m_buttonDone.get();
    const bool canCloseByDone = done && done->gameObject()->activeSelf();
    // Set both ways on each fill, so an alert that hid its close button shows it again when
    // refilled with bHideClose false.
    if (engine::Button* close = m_buttonClose.get()) close->gameObject()->SetActive(!(bHideClose && canCloseByDone));
}

void CommonAlertDialog::onClickClose() {
    SFXMgr::S().Basic(BasicSound::CloseDialog);
    UIMgr::S().CloseUIDialog(UIDialogName::CommonAlert);
}

void CommonAlertDialog::onClickDone() {
    SFXMgr::S().Basic(BasicSound::Tap);
    UIMgr::S().CloseUIDialog(UIDialogName::CommonAlert);
    // Taken, so a second tap before the alert is gone calls nothing.
    auto callback = std::move(m_clickDoneCallBack);
    m_clickDoneCallBack = nullptr;
    // Runs last and from a local, so the callback may call Show again: this close has already been
    // issued, and the new callback is not wiped by the reset above.
    if (callback) callback();
}

// ---- template (1080 x 1920 reference units)


engine::GameObject* CommonAlertDialog::BuildTemplate() {
    engine::RectTransform* root = PopupTemplateRoot("CommonAlert");
    engine::GameObject* go = root->gameObject();
    auto* alert = go->AddComponent<CommonAlertDialog>();

    engine::RectTransform* panel = TemplatePanel(root, {860, 640});
    using namespace PopupColors;

    alert->m_textTitle = TemplateLabel(TemplateRect("Title", panel, {700, 90}, {0, 240}), "", 56, kInk, true);
    auto* content = TemplateLabel<engine::InlineText>(TemplateRect("Content", panel, {760, 300}, {0, 20}), "", 44, kInk, false);
    alert->m_textContent = content;

    engine::Text* doneTitle = nullptr;
    // The caption label comes back through doneTitle; SetData needs it to change the button's
    // text.
    alert->m_buttonDone = TemplateCaptionButton("ButtonDone", panel, {420, 130}, {0, -220}, kGreen, "OK", 50, &doneTitle);
    alert->m_textButtonTitle = doneTitle;
    alert->m_buttonClose = TemplateCloseButton(panel, {370, 262});
    return go;
}
