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
    UIMgr::S().OpenUIDialog(UIDialogName::CommonAlert, [&](engine::GameObject* go) {
        if (auto* alert = go ? go->GetComponent<CommonAlertDialog>() : nullptr)
            alert->SetData(titleText, contentText, doneButtonText, doneCallBack, true, hideClose);
    });
}

void CommonAlertDialog::ShowWarning(const std::string& contentText, std::function<void()> doneCallBack) {
    Show("Warning", contentText, "", std::move(doneCallBack), false);
}

void CommonAlertDialog::ShowCoinsReward(int coins, std::function<void()> doneCallBack) {
    Show("Congratulations", Tessel::Format("Thanks for your watching\n\n#coin# +{0}", coins), "Claim",
         std::move(doneCallBack), true);
}

void CommonAlertDialog::SetData(const std::string& titleText, const std::string& contentText,
                                const std::string& doneButtonText, std::function<void()> doneCallBack,
                                bool bHideBbanner, bool bHideClose) {
    m_clickDoneCallBack = std::move(doneCallBack);
    m_bHideBbanner = bHideBbanner;
    m_bHideCloseButton = bHideClose;
    // Adding the same listener again is refused, so a refilled alert answers each tap once.
    if (engine::Button* close = m_buttonClose.get()) close->onClick.Add(this, &CommonAlertDialog::onClickClose);
    if (engine::Button* done = m_buttonDone.get()) done->onClick.Add(this, &CommonAlertDialog::onClickDone);
    if (engine::InlineText* content = m_textContent.get()) content->set_text(contentText);
    if (engine::Text* title = m_textTitle.get()) title->set_text(titleText.empty() ? std::string() : Loc::Get(titleText));
    if (engine::Text* buttonTitle = m_textButtonTitle.get(); buttonTitle && !doneButtonText.empty())
        buttonTitle->set_text(doneButtonText);
    // Hiding the close button is only safe while the done button can still close the alert.
    engine::Button* done = m_buttonDone.get();
    const bool canCloseByDone = done && done->gameObject()->activeSelf();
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
    if (callback) callback();
}

// ---- template (1080 x 1920 reference units)

namespace {

const engine::Color kDim{0, 0, 0, 0.6f};
const engine::Color kPanel{0.97f, 0.95f, 0.90f, 1};
const engine::Color kInk{0.18f, 0.20f, 0.24f, 1};
const engine::Color kDoneGreen{0.16f, 0.58f, 0.32f, 1};
const engine::Color kCloseGrey{0.55f, 0.55f, 0.58f, 1};

template <class T>
T* Label(engine::RectTransform* rt, const std::string& text, int size, engine::Color color, bool bold) {
    auto* t = rt->gameObject()->AddComponent<T>();
    t->set_text(text);
    t->set_fontSize(size);
    t->set_color(color);
    t->set_alignment(engine::TextAnchor::MiddleCenter);
    if (bold) t->set_fontStyle(engine::FontStyle::Bold);
    t->raycastTarget = false;
    return t;
}

engine::Button* ButtonOn(engine::RectTransform* rt, engine::Color color) {
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    image->set_color(color);
    auto* button = rt->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
}

}  // namespace

engine::GameObject* CommonAlertDialog::BuildTemplate() {
    engine::RectTransform* root = PopupTemplateRoot("CommonAlert");
    engine::GameObject* go = root->gameObject();
    auto* alert = go->AddComponent<CommonAlertDialog>();

    // The dimming mask also keeps taps from reaching what lies beneath.
    engine::RectTransform* mask = TemplateRect("Mask", root, {0, 0}, {0, 0});
    mask->SetAnchors({0, 0}, {1, 1});
    mask->gameObject()->AddComponent<engine::Image>()->set_color(kDim);

    engine::RectTransform* panel = TemplateRect("Panel", root, {860, 640}, {0, 0});
    panel->gameObject()->AddComponent<engine::Image>()->set_color(kPanel);

    alert->m_textTitle = Label<engine::Text>(TemplateRect("Title", panel, {700, 90}, {0, 240}), "", 56, kInk, true);
    auto* content = Label<engine::InlineText>(TemplateRect("Content", panel, {760, 300}, {0, 20}), "", 44, kInk, false);
    alert->m_textContent = content;

    engine::RectTransform* done = TemplateRect("ButtonDone", panel, {420, 130}, {0, -220});
    alert->m_buttonDone = ButtonOn(done, kDoneGreen);
    engine::RectTransform* doneText = TemplateRect("Text", done, {0, 0}, {0, 0});
    doneText->SetAnchors({0, 0}, {1, 1});
    alert->m_textButtonTitle = Label<engine::Text>(doneText, "OK", 50, engine::Color::white(), true);

    engine::RectTransform* close = TemplateRect("ButtonClose", panel, {96, 96}, {370, 262});
    alert->m_buttonClose = ButtonOn(close, kCloseGrey);
    engine::RectTransform* closeText = TemplateRect("Text", close, {0, 0}, {0, 0});
    closeText->SetAnchors({0, 0}, {1, 1});
    Label<engine::Text>(closeText, "X", 52, engine::Color::white(), true);
    return go;
}
