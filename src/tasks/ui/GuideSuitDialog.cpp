/*
 * Shows one page of the suit guide and turns each answer into a guide step, a settings change or a
 * new game. The page is not kept here: Show reads it from TaskGuideSuit, so the step has to be set
 * before the dialog is reopened. The caller's callback waits in closeCallback; answers that lead
 * to the last page wrap it so that it runs on OK there, while "Try now" drops it.
 */
#include "tasks/ui/GuideSuitDialog.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/EventSystem.h"
#include "foundation/core/GameMessage.h"
#include "foundation/core/UICommonMessage.h"
#include "foundation/data/DataMgr.h"
#include "foundation/data/Settings.h"
#include "foundation/services/Loc.h"
#include "foundation/ui/PopupTemplate.h"
#include "foundation/ui/UIMgr.h"
#include "tasks/TaskGuideSuit.h"

namespace {

void SetGuideStep(int step) {
    if (TaskGuideSuit* task = TaskGuideSuit::S()) task->set_step(step);
}

int GuideStep() {
    TaskGuideSuit* task = TaskGuideSuit::S();
    // Without a task the step reads as -1, which Show treats as a finished guide.
    return task ? task->step() : -1;
}

void MarkSettingsNew() {
    // The flag is set before the event goes out, so a listener that reads it on the event finds
    // the new value.
    DataMgr::S().settings().set_settingNewTag(true);
    Tessel::EventSystem::S().Send(UICommonMessage::RefreshSettingNewTag);
}

void StartNewGame() { Tessel::EventSystem::S().Send(GameMessage::StartNewGame, Tessel::Args{-1}); }

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->gameObject()->SetActive(shown);
}

}  // namespace

void GuideSuitDialog::Show(CloseCallback callback) {
    // Stored before the page is checked, because OnClose takes it from this field: a caller whose
    // guide has no page left still gets its callback.
    closeCallback = std::move(callback);
    const int page = GuideStep();
    // Finished, or a step with no page (the guide moved on meanwhile).
    if (page < 0 || page > 2) {
        // Steps -1 and 3 both end here.
        OnClose();
        return;
    }
    // Each button is set either way, since pages 0 and 1 use the same two places.
    SetShown(m_buttonNotNow, page == 0);
    SetShown(m_buttonTryNow, page == 0);
    SetShown(m_buttonNo, page == 1);
    SetShown(m_buttonYes, page == 1);
    SetShown(m_buttonOk, page == 2);
    // The range check above keeps the page within 0 to 2, the bounds of the three-entry arrays
    // used here.
    if (engine::Text* title = m_textTitle.get()) title->set_text(Loc::Get(m_titleKey[page]));
    if (engine::Text* content = m_textContent.get()) content->set_text(Loc::Get(m_contentKey[page]));
    if (engine::Image* image = m_imageContent.get()) image->set_sprite(m_sprites[page]);
}

void GuideSuitDialog::OnClose() {
    // Moved out and cleared first, so a repeated close does not run the callback twice.
    CloseCallback callback = std::move(closeCallback);
    closeCallback = nullptr;
    if (callback) callback();
    UIMgr::S().CloseUIDialog(UIDialogName::GuideSuitDialog);
}

void GuideSuitDialog::Start() {
    // Wired here rather than in Show, which would add the listeners again if it ran twice on the
    // same object.
    if (engine::Button* b = m_buttonNotNow.get()) b->onClick.Add(this, &GuideSuitDialog::OnClickNotNow);
    if (engine::Button* b = m_buttonTryNow.get()) b->onClick.Add(this, &GuideSuitDialog::OnClickTryNow);
    if (engine::Button* b = m_buttonNo.get()) b->onClick.Add(this, &GuideSuitDialog::OnClickNo);
    if (engine::Button* b = m_buttonYes.get()) b->onClick.Add(this, &GuideSuitDialog::OnClickYes);
    if (engine::Button* b = m_buttonOk.get()) b->onClick.Add(this, &GuideSuitDialog::OnClose);
}

void GuideSuitDialog::ReopenOnLastPage(std::function<void()> onOk) {
    // Set before reopening, because Show picks the page from the step.
    SetGuideStep(2);
    CloseCallback first = std::move(closeCallback);
    closeCallback = nullptr;
    UIMgr::S().CloseUIDialog(UIDialogName::GuideSuitDialog);
    // Captures copies and not this dialog, which may be gone when OK is tapped. The step becomes
    // -1 first, so the guide already counts as finished when onOk and the first callback run.
    CloseCallback next = [first, onOk] {
        SetGuideStep(-1);
        if (onOk) onOk();
        if (first) first();
    };
    UIMgr::S().OpenUIDialog(UIDialogName::GuideSuitDialog, [next](engine::GameObject* go) {
        if (auto* dialog = go->GetComponent<GuideSuitDialog>()) dialog->Show(next);
    });
}

// The new-settings mark waits for OK on the last page.
void GuideSuitDialog::OnClickNotNow() { ReopenOnLastPage(&MarkSettingsNew); }

void GuideSuitDialog::OnClickTryNow() {
    SetGuideStep(3);
    // The flow waits: the two-suit game it starts is the player's answer.
    closeCallback = nullptr;
    UIMgr::S().CloseUIDialog(UIDialogName::GuideSuitDialog);
    // The suit is stored before StartNewGame is sent, so whoever handles that message already
    // finds it set.
    DataMgr::S().settings().set_suit(1);
    MarkSettingsNew();
    StartNewGame();
}

void GuideSuitDialog::OnClickNo() {
    // The suit changes back and the new game starts only on the last page's OK, ahead of the first
    // dialog's callback.
    ReopenOnLastPage([] {
        DataMgr::S().settings().set_suit(0);
        StartNewGame();
    });
}

// With no onOk, the suit and the running game are left as they are.
void GuideSuitDialog::OnClickYes() { ReopenOnLastPage(nullptr); }

engine::GameObject* GuideSuitDialog::BuildTemplate() {
    using namespace PopupColors;
    engine::RectTransform* root = PopupTemplateRoot("GuideSuitDialog");
    engine::GameObject* go = root->gameObject();
    engine::RectTransform* panel = TemplatePanel(root, {920, 1120});
    auto* dialog = go->AddComponent<GuideSuitDialog>();
    dialog->m_textTitle = TemplateLabel(TemplateRect("Title", panel, {800, 110}, {0, 460}), "", 56, kInk, true);
    engine::RectTransform* picture = TemplateRect("ImageContent", panel, {640, 420}, {0, 170});
    auto* image = picture->gameObject()->AddComponent<engine::Image>();
    // The picture lets taps through, as it is only decoration.
    image->raycastTarget = false;
    image->set_preserveAspect(true);
    dialog->m_imageContent = image;
    for (int i = 0; i < 3; ++i)
        dialog->m_sprites[static_cast<size_t>(i)] = engine::Sprite::Load("art/ui/guide_suit_" + std::to_string(i) + ".png");
    engine::Text* content = TemplateLabel(TemplateRect("Content", panel, {800, 200}, {0, -170}), "", 40, kInk, false);
    dialog->m_textContent = content;
    const engine::Vector2 wide{380, 130};
    // Pages 0 and 1 share these places. Buttons 380 wide centred at -210 and 210 span -400 to -20
    // and 20 to 400, leaving a gap of 40 inside the 920 wide panel.
    dialog->m_buttonNotNow = TemplateCaptionButton("ButtonNotNow", panel, wide, {-210, -410}, kGrey, Loc::Get("Not now"), 44);
    dialog->m_buttonTryNow = TemplateCaptionButton("ButtonTryNow", panel, wide, {210, -410}, kGreen, Loc::Get("Try now"), 44);
    dialog->m_buttonNo = TemplateCaptionButton("ButtonNo", panel, wide, {-210, -410}, kGrey, Loc::Get("No"), 44);
    dialog->m_buttonYes = TemplateCaptionButton("ButtonYes", panel, wide, {210, -410}, kGreen, Loc::Get("Yes"), 44);
    dialog->m_buttonOk = TemplateCaptionButton("ButtonOk", panel, wide, {0, -410}, kGreen, Loc::Get("OK"), 44);
    return go;
}
